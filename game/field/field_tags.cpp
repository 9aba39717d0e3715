/*
 * Translates between main ball kinds and their tags by searching one shared table, so both
 * directions agree.
 */
#include "game/field/field_tags.h"

#include <array>

namespace pellmire {

namespace {
constexpr std::array<std::pair<std::string_view, BallType>, 6> kMainBallTags = {{
    {"BASIC", BallType::BASIC},
    {"PLASMA", BallType::PLASMA},
    {"SNIPER", BallType::SNIPER},
    {"SCATTER", BallType::SCATTER},
    {"CANNON", BallType::CANNON},
    {"POISON", BallType::POISON},
}};
}  // namespace

std::string_view GetBallTagText(BallType kind) {
  for (const auto& [tag, type] : kMainBallTags) {
    if (type == kind) return tag;
  }
  return {};
}

BallType BallTypeOfTag(std::string_view tag) {
  // The cannon trigger's tag equals the CANNON entry, so it resolves to that kind too; the snow
  // tag matches nothing.
  for (const auto& [name, type] : kMainBallTags) {
    if (name == tag) return type;
  }
  return BallType::None;
}

}  // namespace pellmire
