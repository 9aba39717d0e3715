/*
 * Builds the exit-code section of the help text from a fixed table, one line per entry in table
 * order. The program's own numbers are taken from ExitCode, so they follow the enum, but the
 * wording is kept here by hand.
 */
#include "app/exit_code_help.h"

#include <cstdio>

#include "app/exit_code.h"

namespace pellmire {

namespace {

struct CodeLine {
  int code;
  const char* meaning;
};

// Nothing ties the table's length to the enum: a new ExitCode shows up in the help only once a
// line is added here.
constexpr CodeLine kLines[] = {
    {static_cast<int>(ExitCode::Ok), "the run ended normally (and --help, --version)"},
    {static_cast<int>(ExitCode::SaveFolderUnusable),
     "the data folder cannot hold the save, or another game runs on it"},
    {static_cast<int>(ExitCode::ReportNotWritten), "the report cannot be written"},
    {static_cast<int>(ExitCode::ScreenshotNotWritten),
     "the screenshot cannot be written (the report is still written)"},
    {static_cast<int>(ExitCode::SaveNotWritten),
     "the run's progress could not be written to the save (wins over 3, 4 and 9)"},
    {static_cast<int>(ExitCode::SaveNotLoaded),
     "the backup --restore-backup names, or the line --import-save reads, cannot be loaded"},
    {static_cast<int>(ExitCode::ExportNotWritten), "--export-save cannot write its file"},
    {static_cast<int>(ExitCode::BuildSettingsUnusable),
     "the build settings cannot be read or hold a key that is not known"},
    {static_cast<int>(ExitCode::CurveNotWritten), "--curve or --plot cannot be written"},
    {static_cast<int>(ExitCode::ContactSheetNotWritten),
     "--contact-sheet finds a broken picture or cannot write its file"},
    // The command-line library's own codes.
    {105, "a value that does not convert, is out of range or is refused"},
    {109, "an unknown option"},
};

}  // namespace

std::string ExitCodesHelp() {
  std::string text = "Exit codes:\n";
  for (const CodeLine& line : kLines) {
    char number[8];
    // Left-aligned and padded to five characters, so the meanings start in one column: 3 is
    // followed by four spaces, 105 by two.
    std::snprintf(number, sizeof number, "%-5d", line.code);
    text += std::string("  ") + number + line.meaning + "\n";
  }
  return text;
}

}  // namespace pellmire
