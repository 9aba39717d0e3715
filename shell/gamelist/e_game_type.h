#pragma once

#include <string_view>

namespace pellmire {

// The studio's games. Pellmire is this one; None is no game.
enum class EGameType {
  None,
  Pellmire,
  LanternCrossing,
  TinyOrchard,
  DeepSeaSorter,
  StackBakery,
};

std::string_view GameTypeName(EGameType type);

}  // namespace pellmire
