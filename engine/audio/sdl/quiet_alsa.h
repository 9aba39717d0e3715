#pragma once

namespace engine {

// Sends the ALSA library's own error lines ("cannot find card '0'" and seven
// more on a machine without a sound card) to the debug log instead of the
// terminal, where they would come before the game's one-line notice. SDL
// loads ALSA by name; loading the same library first and setting its error
// handler reaches the copy SDL then uses. Does nothing where ALSA is absent.
void QuietAlsaMessages();

}  // namespace engine
