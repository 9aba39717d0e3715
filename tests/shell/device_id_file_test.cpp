// The device-id file sits where other programs can write: only its
// documented line is an id, a file of anything else counts as absent and is
// replaced, and nothing outside the file is followed or read.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "shell/giftcode/device_id_file.h"
#include "tests/support/temp_dir.h"

namespace pellmire {
namespace {

namespace fs = std::filesystem;

std::string Slurp(const fs::path& file) {
  return testing_support::ReadFileBytes(file);
}

void Put(const fs::path& file, const std::string& text) {
  fs::create_directories(file.parent_path());
  testing_support::WriteFileBytes(file, text);
}

TEST(DeviceIdFile, PathsSitUnderTheStorageFolder) {
  const DeviceIdPaths paths = DeviceIdPathsUnder("/data/pellmire");
  EXPECT_EQ(paths.fileDir, fs::path("/data/pellmire/lumogame"));
  EXPECT_EQ(paths.txtDir, fs::path("/data/pellmire/lumogame/lumo.txt"));
}

TEST(DeviceIdFile, OnlyTheDocumentedLineIsAnId) {
  struct Case {
    const char* text;
    const char* id;  // null: no id
  };
  const Case cases[] = {
      {"utid:1735000000123", "1735000000123"},
      {"utid:42\n", "42"},
      {"utid:42\r\n", "42"},
      {"utid:", nullptr},
      {"utid:12a", nullptr},
      {"utid:1 2", nullptr},
      {"utid:42\nutid:43", nullptr},
      {"utid:42\n\n", nullptr},
      {" utid:42", nullptr},
      {"UTID:42", nullptr},
      {"utid:utid:42", nullptr},
      {"utid:123456789012345678901", nullptr},  // 21 digits
      {"", nullptr},
      {"utid:../../etc/passwd", nullptr},
  };
  for (const Case& c : cases) {
    const auto id = DeviceIdInText(c.text);
    ASSERT_EQ(id.has_value(), c.id != nullptr) << c.text;
    if (id) {
      EXPECT_EQ(*id, c.id);
    }
  }
}

TEST(DeviceIdFile, AFileOfTheGameIsReadBack) {
  const testing_support::TempDir dir;
  const DeviceIdPaths paths = DeviceIdPathsUnder(dir.Path());
  EXPECT_EQ(DeviceIdFromFile(paths, true, 1700000000123), "1700000000123");
  EXPECT_EQ(Slurp(paths.txtDir), "utid:1700000000123");
  // Later calls keep the id of the file, whatever the clock says.
  EXPECT_EQ(DeviceIdFromFile(paths, true, 5), "1700000000123");
}

TEST(DeviceIdFile, WithoutPermissionTheIdIsTheClockAndNothingIsWritten) {
  const testing_support::TempDir dir;
  const DeviceIdPaths paths = DeviceIdPathsUnder(dir.Path());
  EXPECT_EQ(DeviceIdFromFile(paths, false, 77), "77");
  EXPECT_FALSE(fs::exists(paths.fileDir));
}

TEST(DeviceIdFile, AnythingElseCountsAsAbsentAndIsReplaced) {
  const testing_support::TempDir dir;
  const DeviceIdPaths paths = DeviceIdPathsUnder(dir.Path());
  const std::string tooLong = "utid:1" + std::string(kDeviceIdFileMaxBytes, '0');
  for (const std::string& text : {std::string("garbage"), std::string("utid:9\nutid:8"), tooLong}) {
    Put(paths.txtDir, text);
    EXPECT_EQ(DeviceIdFromFile(paths, true, 31), "31") << text.substr(0, 20);
    EXPECT_EQ(Slurp(paths.txtDir), "utid:31");
  }
}

TEST(DeviceIdFile, ALinkIsNeverFollowed) {
  const testing_support::TempDir dir;
  const DeviceIdPaths paths = DeviceIdPathsUnder(dir.Path() / "storage");
  // A file elsewhere that holds a valid line, and a link to it in the id's place.
  const fs::path elsewhere = dir.Path() / "elsewhere.txt";
  Put(elsewhere, "utid:555");
  fs::create_directories(paths.fileDir);
  fs::create_symlink(elsewhere, paths.txtDir);
  EXPECT_EQ(DeviceIdFromFile(paths, true, 12), "12");
  // The link itself was replaced; what it pointed at is untouched.
  EXPECT_FALSE(fs::is_symlink(paths.txtDir));
  EXPECT_EQ(Slurp(paths.txtDir), "utid:12");
  EXPECT_EQ(Slurp(elsewhere), "utid:555");
}

}  // namespace
}  // namespace pellmire
