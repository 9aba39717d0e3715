/*
 * Names the game's pictures, loads them from SVG files and finds them again for the panels. The
 * path helpers turn a game kind into a "group/name" path; RegisterGameIcons walks the full list of
 * such paths at start-up and stores each good picture in the context's sprite library, where
 * GameIcon looks it up. Registration has to come first, since GameIcon never loads a file itself
 * and returns null for a picture that is not there.
 */
#include "ui/game_icons.h"

#include <array>
#include <utility>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "engine/graphics/sdl/svg_file.h"
#include "engine/widgets/sprite.h"
#include "engine/widgets/svg_icon.h"
#include "engine/widgets/ui_image.h"
#include "ui/language_files.h"

namespace pellmire {

namespace {

// Only the skills listed here are loaded, so a new pictured skill must be added and the count
// raised with it. A count larger than the list would compile and fill the rest with the zero value
// of SkillType.
constexpr std::array<SkillType, 14> kPicturedSkillTypes = {
    SkillType::AlwaysDamageBlackBricks,
    SkillType::RetainBlackBricksAfterPrestige,
    SkillType::Retain2BallAfterClaim,
    SkillType::BasicBallsPowerMultiplies,
    SkillType::SplashDamage4x,
    SkillType::BossBricksLoseLaserProtection,
    SkillType::OfflineCash10x,
    SkillType::SpeedLimit,
    SkillType::ExtraBallDamage2x,
    SkillType::PowerUpsTime2x,
    SkillType::LasersAlwaysDamageBlackBrick,
    SkillType::HoldClickDamage,
    SkillType::PoisonedBricksTakeDamageOverTime,
    SkillType::PoisonedBricksInfectNearbyBricks};

// As with the skills, an achievement left out of this list gets no picture registered.
constexpr std::array<AchievementType, 8> kAchievementTypes = {
    AchievementType::BallDamage,
    AchievementType::PowerUps,
    AchievementType::PrestigeTimes,
    AchievementType::EachBallHaveCount,
    AchievementType::BreakBlackBricksCount,
    AchievementType::BreakBricksCount,
    AchievementType::ReachLevel,
    AchievementType::UnlockLasersCount};

// Pictures named by what they stand for rather than by a game enumeration.
constexpr std::array<std::pair<std::string_view, std::string_view>, 27> kNamedIcons = {{
    {"currencies", "Money"},
    {"currencies", "Gold"},
    {"currencies", "BlackBrick"},
    {"currencies", "SkillPoint"},
    {"currencies", "PowerUpCharge"},
    {"offers", "Video"},
    {"offers", "Money10X"},
    {"offers", "MoreGold"},
    {"offers", "KeepABall"},
    {"system", "Close"},
    {"system", "Check"},
    {"system", "Lock"},
    {"system", "Settings"},
    {"system", "Sound"},
    {"system", "Mute"},
    {"system", "Language"},
    {"system", "Info"},
    {"system", "Trophy"},
    {"system", "Boss"},
    {"system", "Upgrade"},
    {"system", "Music"},
    {"system", "Trail"},
    {"system", "Star"},
    {"system", "Heart"},
    {"system", "Gift"},
    {"system", "Trash"},
    {"system", "Link"},
}};

// Put before the path both when registering and when finding, so the two must share it:
// "system/Lock" is stored as "icons/system/Lock".
constexpr std::string_view kLibraryPrefix = "icons/";

}  // namespace

std::string IconPath(std::string_view group, std::string_view name) {
  std::string path(group);
  path += '/';
  path += name;
  return path;
}

std::string PowerUpIconPath(PowerUpType kind) {
  return IconPath("powerups", Name(kind));
}

// Kinds the shop does not sell give an empty path, which GameIcon answers with null rather than a
// search.
std::string BallIconPath(BallType kind) {
  return IsShopBallType(kind) ? IconPath("balls", Name(kind)) : std::string{};
}

std::string BossIconPath(BossType kind) {
  return IconPath("bosses", Name(kind));
}

std::string SkillIconPath(SkillType kind) {
  return kind == SkillType::None ? std::string{} : IconPath("skills", Name(kind));
}

std::string BossSkillIconPath(BossSkillType kind) {
  return IconPath("bossskills", Name(kind));
}

std::string AchievementIconPath(AchievementType kind) {
  return IconPath("achievements", Name(kind));
}

// Rewards share the currency pictures, so a reward's name has to match a "currencies" entry of
// kNamedIcons to be found.
std::string RewardIconPath(AdRewardType kind) {
  return kind == AdRewardType::None ? std::string{} : IconPath("currencies", Name(kind));
}

// The paths come from the same helpers the panels use, so what is loaded and what is asked for
// cannot drift apart in spelling.
std::vector<std::string> AllGameIconPaths() {
  std::vector<std::string> paths;
  for (const PowerUpType kind : kAllPowerUpTypes)
    paths.push_back(PowerUpIconPath(kind));
  for (const BallType kind : kShopBallTypes)
    paths.push_back(BallIconPath(kind));
  // The cast relies on the boss types being numbered from 0 to kBossTypeCount - 1 without gaps.
  for (int i = 0; i < kBossTypeCount; ++i)
    paths.push_back(BossIconPath(static_cast<BossType>(i)));
  for (const SkillType kind : kPicturedSkillTypes)
    paths.push_back(SkillIconPath(kind));
  for (const BossSkillType kind : kAllBossSkillTypes)
    paths.push_back(BossSkillIconPath(kind));
  for (const AchievementType kind : kAchievementTypes)
    paths.push_back(AchievementIconPath(kind));
  for (const auto& [group, name] : kNamedIcons)
    paths.push_back(IconPath(group, name));
  return paths;
}

// The icon folder is a sibling of the language folder: data/lang leads to data/icons. When no
// language folder is found the result is empty too.
std::filesystem::path FindIconDir() {
  const std::filesystem::path lang = FindLanguageDir();
  return lang.empty() ? std::filesystem::path{} : lang.parent_path() / "icons";
}

// Returns one line per picture that failed, and an empty list when none did. A bad file is skipped
// and the rest still load.
std::vector<std::string> RegisterGameIcons(engine::Context& ctx, const std::filesystem::path& dir) {
  engine::SpriteLibrary& library = engine::SpriteLibrary::Of(ctx);
  std::vector<std::string> problems;
  for (const std::string& path : AllGameIconPaths()) {
    const std::string key = std::string(kLibraryPrefix) + path;
    // Makes a second call cheap: pictures already stored are kept, while those that failed before
    // are tried again.
    if (library.Find(key) != nullptr) continue;
    std::string why;
    std::string text = engine::ReadSvgFile((dir / (path + ".svg")).string(), &why);
    // The icon is built even when reading failed, but the check below then skips the trial
    // drawing, so the read error is the one reported.
    auto icon = std::make_shared<engine::SvgIcon>(std::move(text));
    // Drawn once small here, so that a broken file is reported as the game
    // starts rather than shown as a hole in a panel.
    if (why.empty() && icon->Rasterise(16, &why).Empty() && why.empty()) why = "draws nothing";
    if (!why.empty()) {
      problems.push_back(path + ": " + why);
      continue;
    }
    // The library key carries the prefix, while the sprite's own name is the bare path.
    library.Register(key, engine::MakeSvgSprite(path, std::move(icon)));
  }
  return problems;
}

// Null means an empty path or a picture that was not registered, so callers have to be ready to
// hide the image.
std::shared_ptr<const engine::Sprite> GameIcon(engine::Context& ctx, std::string_view path) {
  if (path.empty()) return nullptr;
  std::string key(kLibraryPrefix);
  key += path;
  return engine::SpriteLibrary::Of(ctx).Find(key);
}

}  // namespace pellmire

namespace pellmire {

// Sets the node's visibility both ways, so an image hidden earlier comes back once the picture can
// be found.
void ShowVideoMark(engine::Context& ctx, engine::UIImage& image) {
  image.sprite = GameIcon(ctx, IconPath("offers", "Video"));
  image.GetNode().SetActive(image.sprite != nullptr);
}

}  // namespace pellmire
