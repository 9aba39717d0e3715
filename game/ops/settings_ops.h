#pragma once

namespace pellmire {
class DataManager;
class GamePlayManager;
}  // namespace pellmire

namespace pellmire::ops {

// The balls' trails on or off: saved, and the balls already on the field
// follow at once.
void ShowTrail(DataManager& store, GamePlayManager& field, bool show);

}  // namespace pellmire::ops
