#include "engine/audio/sdl/quiet_alsa.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>

#include "engine/core/log.h"

namespace engine {

namespace {

// ALSA's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void ToDebugLog(const char* file, int line, const char* function, int /*err*/, const char* format,
                ...) {
  char text[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  spdlog::debug("alsa: {}:{}:({}) {}", file, line, function, text);
}

}  // namespace

void QuietAlsaMessages() {
  static const bool done = [] {
    // Kept loaded for the life of the process: SDL's own load of the library
    // then finds this copy, handler and all.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
    if (alsa == nullptr) return false;
    const auto set =
        reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    return set != nullptr && set(&ToDebugLog) == 0;
  }();
  static_cast<void>(done);
}

}  // namespace engine
