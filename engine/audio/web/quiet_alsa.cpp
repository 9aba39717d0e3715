#include "engine/audio/sdl/quiet_alsa.h"

namespace engine {

// A page's sound goes through SDL's Web Audio backend: no ALSA to quiet.
void QuietAlsaMessages() {}

}  // namespace engine
