#pragma once

#include <array>
#include <string_view>

namespace pellmire {

// The game's sound effects; the clip of each is "Sound/" + its name.
enum class SoundType {
  None,
  Click,
  Upgrade1,
  NewBall,
  Error1,
  Error2,
  Laser1,
  Laser2,
  Laser3,
  Tap1,
  Tap2,
  TapNewBall,
  Delete,
  CashedUp,
  DemonCore2,
};

inline constexpr std::array<SoundType, 15> kAllSoundTypes = {
    SoundType::None,   SoundType::Click,    SoundType::Upgrade1,   SoundType::NewBall,
    SoundType::Error1, SoundType::Error2,   SoundType::Laser1,     SoundType::Laser2,
    SoundType::Laser3, SoundType::Tap1,     SoundType::Tap2,       SoundType::TapNewBall,
    SoundType::Delete, SoundType::CashedUp, SoundType::DemonCore2,
};

// The value's name exactly as written ("TapNewBall"); "" for a value outside the enumeration.
std::string_view Name(SoundType type);

}  // namespace pellmire
