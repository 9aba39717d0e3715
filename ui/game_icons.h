#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/boss_data.h"
#include "game/state/game_types.h"

namespace engine {
class Context;
struct Sprite;
class UIImage;
}  // namespace engine

namespace pellmire {

// The game's pictures are SVG files under assets/icons/<group>/<name>.svg,
// registered in the sprite library as "icons/<group>/<name>".
std::string PowerUpIconPath(PowerUpType kind);
// Empty for no kind and for the snow ball, which has no picture of its own.
std::string BallIconPath(BallType kind);
std::string BossIconPath(BossType kind);
// Empty for SkillType::None. Skills of the same type share a picture; the
// tile around it says which tree it belongs to.
std::string SkillIconPath(SkillType kind);
std::string BossSkillIconPath(BossSkillType kind);
std::string AchievementIconPath(AchievementType kind);
std::string RewardIconPath(AdRewardType kind);
// "currencies/Money", "system/Close", ...: any picture by group and name.
std::string IconPath(std::string_view group, std::string_view name);

// Every picture the game names, in groups.
std::vector<std::string> AllGameIconPaths();

// assets/icons, found beside the string tables.
std::filesystem::path FindIconDir();

// Reads every picture the game names from `dir` into the context's sprite
// library (once per context: a second call finds them there). Returns one
// line per picture that is missing or cannot be drawn.
std::vector<std::string> RegisterGameIcons(engine::Context& ctx,
                                           const std::filesystem::path& dir = FindIconDir());

// The picture at `path` from the context's library; null when there is none.
std::shared_ptr<const engine::Sprite> GameIcon(engine::Context& ctx, std::string_view path);

// Puts the video mark on `image`, the mark on every button that plays a
// video. A mark that failed to load hides the image rather than leaving a
// plain square.
void ShowVideoMark(engine::Context& ctx, engine::UIImage& image);

}  // namespace pellmire
