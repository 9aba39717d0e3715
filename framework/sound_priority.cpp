/*
 * Sorts effects with one switch; a name is first searched for among the sound types.
 */
#include "framework/sound_priority.h"

namespace pellmire {

SoundPriority PriorityOf(SoundType type) {
  switch (type) {
    case SoundType::Laser1:
    case SoundType::Laser2:
    case SoundType::Laser3:
    case SoundType::Tap1:
    case SoundType::Tap2:
    case SoundType::TapNewBall:
      return SoundPriority::Hit;
    // A new sound type counts as an event until listed above.
    default:
      return SoundPriority::Event;
  }
}

SoundPriority PriorityOf(std::string_view name) {
  for (const SoundType type : kAllSoundTypes) {
    if (type != SoundType::None && Name(type) == name) return PriorityOf(type);
  }
  return SoundPriority::Event;
}

}  // namespace pellmire
