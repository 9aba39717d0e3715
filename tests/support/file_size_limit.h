#pragma once

#include <sys/resource.h>

#include <csignal>
#include <cstdint>

namespace testing_support {

// Makes this process unable to grow any file past `bytes` while it lives, the
// way a full disk refuses writes: a write past the limit fails with EFBIG
// (SIGXFSZ is ignored meanwhile, so the write fails instead of killing the
// process). It works for root too, which a read-only file does not stop.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(std::uint64_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = previous_;
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
  }

 private:
  rlimit previous_{};
  void (*previousHandler_)(int) = nullptr;
};

}  // namespace testing_support
