// On a machine without a sound card the game says so in its own one line;
// the sound library's complaints (ALSA's "cannot find card" and the like)
// stay off the terminal.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/audio/sdl/sdl_audio_device.h"
#include "engine/core/game_time.h"
#include "tests/support/temp_dir.h"

namespace {

// Opens the sound output the way the window does, on SDL's ALSA driver, in a
// child process whose standard output and error (the log's and the
// library's) go to `file`; the child's exit code.
int OpenAudioInAChild(const std::filesystem::path& file) {
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, STDOUT_FILENO);
    dup2(out, STDERR_FILENO);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "alsa");
    const engine::GameTime clock;
    const auto device = engine::OpenAudioDevice(clock);
    std::fflush(nullptr);
    _exit(device ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(QuietSoundLibrary, WithoutASoundCardOnlyTheGamesOwnLineIsPrinted) {
  if (std::filesystem::exists("/dev/snd")) {
    GTEST_SKIP() << "this machine has a sound card: ALSA opens it and says nothing";
  }
  const testing_support::TempDir dir;
  ASSERT_EQ(OpenAudioInAChild(dir / "stderr.txt"), 0);
  const std::string said = testing_support::ReadFileBytes(dir / "stderr.txt");
  EXPECT_NE(said.find("audio: no sound output"), std::string::npos) << said;
  EXPECT_EQ(said.find("ALSA lib"), std::string::npos) << said;
  std::istringstream lines(said);
  int count = 0;
  for (std::string line; std::getline(lines, line);)
    ++count;
  EXPECT_EQ(count, 1) << said;
}

}  // namespace
