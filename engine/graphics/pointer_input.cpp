#include "engine/graphics/pointer_input.h"

namespace engine {

void PointerInput::PollInput() {
  wentDown_ = false;
  wentUp_ = false;
  frameEvents_.clear();
  // Events pushed while handling these (there should be none) wait a frame.
  std::vector<PointerEvent> events;
  events.swap(queued_);
  for (const PointerEvent& event : events) {
    switch (event.phase) {
      case PointerEvent::Phase::Down:
        if (held_) continue;  // a second finger while one is followed
        held_ = true;
        wentDown_ = true;
        followed_ = event.pointerId;
        pressPosition_ = event.position;
        break;
      case PointerEvent::Phase::Move:
        if (held_ && event.pointerId != followed_) continue;
        break;
      case PointerEvent::Phase::Up:
        if (!held_ || event.pointerId != followed_) continue;
        held_ = false;
        wentUp_ = true;
        break;
    }
    position_ = event.position;
    frameEvents_.push_back(event);
  }
}

}  // namespace engine
