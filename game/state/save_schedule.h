#pragma once

#include "framework/save_key.h"

namespace pellmire {

// When a throttled key is written, by the rule of its row in the save-key
// table: EverySeconds writes a change once more than `seconds` of game clock
// have passed since the last such write; EveryNth writes the 2nd change and
// then every (countdown + 2)nd. Any other rule writes every change.
class SaveSchedule {
 public:
  explicit constexpr SaveSchedule(SaveThrottle rule) : rule_(rule) {}

  // A change at game-clock time `now`: true when it is to be written now.
  constexpr bool Due(float now) {
    switch (rule_.when) {
      case SaveWrite::EverySeconds:
        if (now - lastWrite_ <= rule_.seconds) return false;
        lastWrite_ = now;
        return true;
      case SaveWrite::EveryNth:
        if (countdown_ >= 0) {
          --countdown_;
          return false;
        }
        countdown_ = rule_.countdown;
        return true;
      case SaveWrite::AtOnce:
      case SaveWrite::OnLeave:
      case SaveWrite::Never:
        break;
    }
    return true;
  }

 private:
  SaveThrottle rule_;
  float lastWrite_ = 0;  // game clock of the last write
  int countdown_ = 0;    // changes still to skip, below zero when the next is written
};

}  // namespace pellmire
