#pragma once

#include <functional>

namespace engine {

// The page's script must not call into the game while its loop waits for the
// next animation frame (the game's stack is parked then); what it asks of
// the game is answered here instead, in the loop itself, once a frame, right
// after the wait. One call; an empty one does nothing.
void SetBetweenFramesCall(std::function<void()> call);

}  // namespace engine
