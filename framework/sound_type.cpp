/*
 * Turns a sound type into the text PlayAudio takes as its clip name, so changing a string here
 * changes which clip is asked for.
 */
#include "framework/sound_type.h"

namespace pellmire {

std::string_view Name(SoundType type) {
  switch (type) {
    case SoundType::None:
      return "None";
    case SoundType::Click:
      return "Click";
    case SoundType::Upgrade1:
      return "Upgrade1";
    case SoundType::NewBall:
      return "NewBall";
    case SoundType::Error1:
      return "Error1";
    case SoundType::Error2:
      return "Error2";
    case SoundType::Laser1:
      return "Laser1";
    case SoundType::Laser2:
      return "Laser2";
    case SoundType::Laser3:
      return "Laser3";
    case SoundType::Tap1:
      return "Tap1";
    case SoundType::Tap2:
      return "Tap2";
    case SoundType::TapNewBall:
      return "TapNewBall";
    case SoundType::Delete:
      return "Delete";
    case SoundType::CashedUp:
      return "CashedUp";
    case SoundType::DemonCore2:
      return "DemonCore2";
  }
  // Reached only by a value outside the enumeration, such as a cast 99. The switch has no default,
  // which lets a compiler warn about an enumerator left out.
  return "";
}

}  // namespace pellmire
