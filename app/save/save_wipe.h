#pragma once

#include "engine/core/context.h"

namespace pellmire {

// "Wipe all data": the save is kept among its backups, then the game scene is
// made again on an empty save, a new game. When no backup can be made the
// save is left whole and the player is told why.
void WipeSaveAndStartNewGame(engine::Context& ctx);

// Empties the save when a wipe asked for it. The game scene's assembly calls
// this first: the old scene has been torn down by then (its last writes are
// in), and the new one has read nothing yet.
void EmptySaveIfWiped(engine::Context& ctx);

}  // namespace pellmire
