#pragma once

namespace pellmire {

// The whole program: parse the command line, open the save, assemble the game
// scene and run it, windowed or headless.
int RunApp(int argc, char** argv);

}  // namespace pellmire
