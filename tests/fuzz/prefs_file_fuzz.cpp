// Any bytes as the save file: opening it either loads it or moves it aside
// and starts a fresh store; it never crashes and never leaves the game without
// a store. A file that loaded once loads again with the same values.
#include <unistd.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <variant>

#include "engine/core/log.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/fuzz/fuzz_check.h"

namespace {

namespace fs = std::filesystem;

// One folder for the whole run, emptied before every input. In memory when
// the machine has /dev/shm: every open syncs the file, which on a disk makes
// the run a hundred times slower.
const fs::path& SaveDir() {
  static const fs::path dir = [] {
    std::error_code ec;
    const fs::path parent =
        fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
    std::string pattern = (parent / "pellmire-fuzz-prefs-XXXXXX").string();
    FUZZ_REQUIRE(mkdtemp(pattern.data()) != nullptr);
    return fs::path(pattern);
  }();
  return dir;
}

void Empty(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(dir))
    fs::remove_all(entry.path());
}

// NaN reads back as NaN: equal here, though not by ==.
bool SameValue(const engine::MemoryPrefs::Value& a, const engine::MemoryPrefs::Value& b) {
  const float* fa = std::get_if<float>(&a);
  const float* fb = std::get_if<float>(&b);
  if (fa != nullptr && fb != nullptr && std::isnan(*fa) && std::isnan(*fb)) return true;
  return a == b;
}

bool SameValues(const engine::MemoryPrefs& a, const engine::MemoryPrefs& b) {
  if (a.Values().size() != b.Values().size()) return false;
  auto other = b.Values().begin();
  for (const auto& [key, value] : a.Values()) {
    if (key != other->first || !SameValue(value, other->second)) return false;
    ++other;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spdlog::set_level(spdlog::level::off);  // every moved-aside file would log a line
  std::atexit([] { fs::remove_all(SaveDir()); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& dir = SaveDir();
  Empty(dir);
  {
    std::ofstream out(dir / engine::SqlitePrefs::kFileName, std::ios::binary);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  auto first = engine::SqlitePrefs::Open(dir);
  if (first.prefs == nullptr) std::fprintf(stderr, "no store: %s\n", first.error.c_str());
  FUZZ_REQUIRE(first.prefs != nullptr);
  if (!first.movedAside.empty()) {
    FUZZ_REQUIRE(fs::exists(first.movedAside));
    FUZZ_REQUIRE(first.prefs->Values().empty());
    return 0;
  }
  const engine::MemoryPrefs loaded = *first.prefs;
  first.prefs.reset();
  const auto second = engine::SqlitePrefs::Open(dir);
  FUZZ_REQUIRE(second.prefs != nullptr && second.movedAside.empty());
  FUZZ_REQUIRE(SameValues(loaded, *second.prefs));
  return 0;
}
