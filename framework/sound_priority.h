#pragma once

#include <string_view>

#include "framework/sound_type.h"

namespace pellmire {

// How much an effect matters when the channels are full. Hits (a brick
// knocked, a frenzy tap, a laser) come by the dozen in a busy frame and one
// more or less goes unheard: they vary a little in pitch and level, and are
// the ones dropped. Everything else (a purchase, a power-up, a refusal, a
// press of a button) answers something the player did or waits for, and is
// never dropped for a hit.
enum class SoundPriority { Hit, Event };

SoundPriority PriorityOf(SoundType type);
// By the effect's name; a name that is no sound type counts as an event.
SoundPriority PriorityOf(std::string_view name);

}  // namespace pellmire
