#pragma once

#include <vector>

#include "shell/gamelist/lumo_game_data.h"

namespace pellmire {

// The studio's catalogue, this game's own row included, in its fixed order;
// a build for the Apple store lists one more game last.
std::vector<LumoGameData> StudioGames(bool appleStore);

}  // namespace pellmire
