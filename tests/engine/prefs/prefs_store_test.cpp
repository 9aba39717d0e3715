// The same rules for both stores: the in-memory one tests use, and the SQLite
// file the game saves into, checked again after a close and reopen.
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/core/memory_prefs.h"
#include "engine/prefs/sqlite_prefs.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_dir.h"

namespace prefs_test {
namespace {

// Opens a store and can close and reopen it as the next game start would.
class StoreUnderTest {
 public:
  // The fixture holds its store as a unique_ptr to this base, so the destructor must be virtual
  // for FileStore to close its file and drop its directory.
  virtual ~StoreUnderTest() = default;
  virtual engine::PrefsStore& Store() = 0;
  // FileStore replaces its store object here, so a reference taken from Store() earlier is dead
  // afterwards; ask Store() again.
  virtual void Reopen() = 0;
};

class MemoryStore final : public StoreUnderTest {
 public:
  engine::PrefsStore& Store() override { return prefs_; }
  void Reopen() override {}  // nothing to reopen: the map is the store

 private:
  engine::MemoryPrefs prefs_;
};

class FileStore final : public StoreUnderTest {
 public:
  FileStore() { Reopen(); }
  engine::PrefsStore& Store() override { return *prefs_; }
  void Reopen() override {
    // The old store is closed before the file is opened again, so what the tests read next comes
    // from the disk and not from a live connection. On the constructor's call there is nothing to
    // close yet.
    prefs_.reset();
    auto opened = engine::SqlitePrefs::Open(dir_.Path());
    // An exception, because a fatal ASSERT cannot return from a constructor; GoogleTest reports it
    // as a failure of the running test.
    if (!opened.prefs) throw std::runtime_error(opened.error);
    prefs_ = std::move(opened.prefs);
  }

 private:
  // Declared before prefs_ and so destroyed after it: the store lets go of its file before the
  // directory goes.
  testing_support::TempDir dir_;
  std::unique_ptr<engine::SqlitePrefs> prefs_;
};

// Carries a way to make a store, not a store: the parameters are shared by the tests, and each
// test must begin with an empty one.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<StoreUnderTest>()> make;
};

void PrintTo(const StoreKind& kind, std::ostream* out) {
  *out << kind.name;
}

class PrefsStoreRules : public ::testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { store_ = GetParam().make(); }
  // Looked up on each call, because Reopen() may have put another object in place of the last one.
  engine::PrefsStore& Prefs() { return store_->Store(); }
  void Reopen() { store_->Reopen(); }

  std::unique_ptr<StoreUnderTest> store_;
};

TEST_P(PrefsStoreRules, IntsRoundTripExactly) {
  // The ends of the int range are here to catch a narrowing or a lost sign. The default 77 used
  // below is not among the values, so a lost key cannot pass for a stored 0.
  const int values[] = {0, 1, -1, 999999999, INT_MAX, INT_MIN};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    Prefs().SetInt("int" + std::to_string(i), values[i]);
  }
  Reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(Prefs().GetInt("int" + std::to_string(i), 77), values[i]);
  }
}

TEST_P(PrefsStoreRules, FloatsRoundTripExactly) {
  // Compared with == and no tolerance: 0.1f has to come back bit for bit, as do the largest float
  // and the subnormal 1e-45f. NaN could not be listed, since it never equals itself.
  const float values[] = {0.0f,    0.1f,   -2.5f,   1.35f,   3.4028235e38f,
                          FLT_MIN, 1e-45f, -1e-30f, INFINITY};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    Prefs().SetFloat("float" + std::to_string(i), values[i]);
  }
  Reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(Prefs().GetFloat("float" + std::to_string(i), 77.0f), values[i]) << values[i];
  }
}

TEST_P(PrefsStoreRules, StringsRoundTripUnchanged) {
  // Quotes and SQL text show that values are bound and not pasted into a statement. The NUL case
  // passes its length, 10, because a plain literal would end at "nul"; the 100000 letters do not
  // fit in one 4096-byte database page.
  const std::string values[] = {
      "",
      "1.5K",
      "2.5aa",
      "it's \"quoted\"",
      "中文 English 繁體 🎮",
      "'); DROP TABLE prefs; --",
      "x' OR '1'='1",
      "line one\nline two\ttab",
      std::string("nul\0inside", 10),
      std::string(100000, 'z'),
  };
  for (std::size_t i = 0; i < std::size(values); ++i) {
    Prefs().SetString("string" + std::to_string(i), values[i]);
  }
  Reopen();
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_EQ(Prefs().GetString("string" + std::to_string(i), "default"), values[i]);
  }
}

TEST_P(PrefsStoreRules, KeysOfAnyTextRoundTrip) {
  const std::string keys[] = {
      "",     "isGetSkill23",        "key with spaces", "键'\"; DELETE FROM prefs;",
      "%_*?", std::string("a\0b", 3)};
  // All keys are written before one is read, so two keys that the store confused would show up as
  // an overwritten number. Counting from 10 keeps each value apart from GetInt's default of 0.
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    Prefs().SetInt(keys[i], static_cast<int>(i) + 10);
  }
  Reopen();
  for (std::size_t i = 0; i < std::size(keys); ++i) {
    EXPECT_TRUE(Prefs().HasKey(keys[i])) << i;
    EXPECT_EQ(Prefs().GetInt(keys[i]), static_cast<int>(i) + 10) << i;
  }
  EXPECT_FALSE(Prefs().HasKey("a")) << "a key with a NUL inside is not cut short";
}

TEST_P(PrefsStoreRules, MissingKeyGivesTheDefault) {
  EXPECT_EQ(Prefs().GetInt("absent", 42), 42);
  EXPECT_EQ(Prefs().GetFloat("absent", 1.5f), 1.5f);
  EXPECT_EQ(Prefs().GetString("absent", "fallback"), "fallback");
  EXPECT_EQ(Prefs().GetInt("absent"), 0);
  EXPECT_EQ(Prefs().GetString("absent"), "");
  EXPECT_FALSE(Prefs().HasKey("absent"));
}

TEST_P(PrefsStoreRules, ReadingAKeyAsAnotherTypeGivesTheDefault) {
  Prefs().SetInt("asInt", 5);
  Prefs().SetFloat("asFloat", 2.5f);
  Prefs().SetString("asString", "7");
  // Run on both sides of a reopen, because the type has to be kept in the file along with the
  // value. Nothing is converted: the text "7" does not read as the int 7, nor the int 5 as 5.0f.
  for (const bool reopened : {false, true}) {
    if (reopened) Reopen();
    SCOPED_TRACE(reopened ? "after reopen" : "before reopen");
    EXPECT_EQ(Prefs().GetFloat("asInt", -1.0f), -1.0f);
    EXPECT_EQ(Prefs().GetString("asInt", "d"), "d");
    EXPECT_EQ(Prefs().GetInt("asFloat", -1), -1);
    EXPECT_EQ(Prefs().GetString("asFloat", "d"), "d");
    EXPECT_EQ(Prefs().GetInt("asString", -1), -1);
    EXPECT_EQ(Prefs().GetFloat("asString", -1.0f), -1.0f);
  }
}

TEST_P(PrefsStoreRules, AKeyReadAsAnotherTypeIsWarnedOfOnceByName) {
  Prefs().SetString("gameLevel", "57");
  // Capturing starts after the write, so only the reads are counted. Two mismatched reads give one
  // warning, and the read with the right type adds none.
  const testing_support::LogCapture log;
  EXPECT_EQ(Prefs().GetInt("gameLevel", 1), 1);
  EXPECT_EQ(Prefs().GetInt("gameLevel", 1), 1);
  EXPECT_EQ(Prefs().GetString("gameLevel"), "57");
  EXPECT_EQ(log.Count(spdlog::level::warn, "gameLevel"), 1);
  EXPECT_EQ(log.Count(spdlog::level::warn), 1);
}

TEST_P(PrefsStoreRules, WritingAnotherTypeReplacesTheValue) {
  Prefs().SetInt("money", 50);
  // A key has one value whatever its type: the text takes the int's place, so GetInt falls back to
  // -1 and does not find the old 50.
  Prefs().SetString("money", "1.5K");
  Reopen();
  EXPECT_EQ(Prefs().GetString("money"), "1.5K");
  EXPECT_EQ(Prefs().GetInt("money", -1), -1);
}

TEST_P(PrefsStoreRules, HasKeyAndDeleteKeyPersist) {
  Prefs().SetInt("kept", 1);
  Prefs().SetInt("dropped", 2);
  Prefs().DeleteKey("dropped");
  // Deleting a key that does not exist is allowed and leaves the others alone.
  Prefs().DeleteKey("neverThere");
  EXPECT_FALSE(Prefs().HasKey("dropped"));
  Reopen();
  EXPECT_TRUE(Prefs().HasKey("kept"));
  EXPECT_FALSE(Prefs().HasKey("dropped"));
  EXPECT_EQ(Prefs().GetInt("dropped", -1), -1);
}

TEST_P(PrefsStoreRules, DeleteAllPersists) {
  for (int i = 0; i < 30; ++i)
    Prefs().SetInt("ballCount" + std::to_string(i), i);
  Prefs().DeleteAll();
  EXPECT_FALSE(Prefs().HasKey("ballCount3"));
  Reopen();
  EXPECT_FALSE(Prefs().HasKey("ballCount3"));
  // Written to the reopened, emptied store and read after one more reopen, which shows that
  // DeleteAll left the file fit for new writes.
  Prefs().SetInt("afterwards", 1);
  Reopen();
  EXPECT_EQ(Prefs().GetInt("afterwards"), 1) << "the store keeps working after a DeleteAll";
}

// Each rule runs once for each store, and the name becomes the end of the test's name, so it may
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Stores, PrefsStoreRules,
    ::testing::Values(StoreKind{"Memory", [] { return std::make_unique<MemoryStore>(); }},
                      StoreKind{"Sqlite", [] { return std::make_unique<FileStore>(); }}),
    [](const ::testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace prefs_test
