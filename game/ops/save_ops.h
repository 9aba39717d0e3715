#pragma once

namespace pellmire::ops {

// Loads the store from the save unless the game scene has already done so
// (a run of no frames still reports the save).
void LoadSaveIfNotLoaded();

// Writes what the store's throttles hold back (money, black bricks), as
// leaving the app does: before a backup or a wipe, the save is the game as it
// stands.
void SaveHeldBackValues();

}  // namespace pellmire::ops
