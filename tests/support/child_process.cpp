/*
 * Runs a program as a child process under the restrictions a test asks for, and waits for its end
 * or for its output. StartChild forks, and the child sets up its output, size limit and user in
 * that order before execv. The pid it returns goes to WaitForChild, which also reaps the process,
 * while WaitForText can watch the output file in between.
 */
#include "tests/support/child_process.h"

#include <fcntl.h>
#include <grp.h>
#include <pthread.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fstream>
#include <iterator>
#include <thread>

namespace testing_support {

pid_t StartChild(const std::filesystem::path& program, const std::vector<std::string>& args,
                 const ChildOptions& options) {
  // Everything the child needs is made before fork: after it only plain
  // system calls run.
  std::vector<std::string> all{program.string()};
  all.insert(all.end(), args.begin(), args.end());
  // These pointers lead into the strings of `all`, which therefore must not change once the loop
  // has run.
  std::vector<char*> argv;
  for (std::string& arg : all)
    argv.push_back(arg.data());
  argv.push_back(nullptr);
  const std::string output = options.outputFile.empty() ? "/dev/null" : options.outputFile.string();

  // Blocked before the fork, so that the child has them blocked from its
  // first instruction (a signal sent right after the fork must wait too).
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  sigset_t before;
  if (options.stopSignalsBlocked) pthread_sigmask(SIG_BLOCK, &stops, &before);
  const pid_t child = fork();
  // A failed fork takes this branch too: the signal mask is restored and -1 is returned.
  if (child != 0) {
    if (options.stopSignalsBlocked) pthread_sigmask(SIG_SETMASK, &before, nullptr);
    return child;
  }
  const int fd = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd >= 0) {
    dup2(fd, STDOUT_FILENO);
    dup2(fd, STDERR_FILENO);
    close(fd);
  }
  // Applied after the file, so a given descriptor replaces it for that one stream.
  if (options.stdoutFd >= 0) dup2(options.stdoutFd, STDOUT_FILENO);
  if (options.stderrFd >= 0) dup2(options.stderrFd, STDERR_FILENO);
  // Both the limit and an ignored signal survive execv, so they hold for the started program. Only
  // the soft limit is lowered.
  if (options.fileSizeLimit > 0) {
    // A write past the limit fails instead of killing.
    std::signal(SIGXFSZ, options.fileSizeSignalIgnored ? SIG_IGN : SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = static_cast<rlim_t>(options.fileSizeLimit);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  if (options.asPlainUser && getuid() == 0) {
    // Groups and group id go first, because after setuid the process no longer has the right to
    // change them.
    if (setgroups(0, nullptr) != 0 || setgid(PlainUserId()) != 0 || setuid(PlainUserId()) != 0) {
      _exit(126);
    }
  }
  execv(argv[0], argv.data());
  // Reached only when execv fails. _exit skips the exit handlers and stream buffers copied from
  // the parent.
  _exit(127);
}

unsigned PlainUserId() {
  constexpr unsigned kNobody = 65534;
  return getuid() == 0 ? kNobody : getuid();
}

int WaitForChild(pid_t child) {
  int status = 0;
  while (waitpid(child, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  // For example, a child ended by SIGKILL (9) gives 137.
  return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

bool WaitForText(const std::filesystem::path& file, const std::string& text, double seconds) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < until) {
    // The whole file is read anew on each round, so text written in several pieces is still found.
    // A file that does not exist yet reads as empty.
    std::ifstream in(file, std::ios::binary);
    const std::string got((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (got.find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return false;
}

}  // namespace testing_support
