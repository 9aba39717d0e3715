#pragma once

namespace pellmire {

// What the program's exit status tells a script. A command line that does not
// parse exits with the command-line library's own code (105 for a value that
// does not convert or is out of range, 109 for an unknown option; --help and
// --version exit 0).
enum class ExitCode : int {
  Ok = 0,
  SaveFolderUnusable = 2,     // the data folder cannot hold the save, or another game uses it
  ReportNotWritten = 3,       // --report FILE could not be written
  ScreenshotNotWritten = 4,   // --screenshot FILE.png could not be written
  SaveNotWritten = 5,         // progress of the run is not in the save file (disk read-only, full)
  SaveNotLoaded = 6,          // --restore-backup or --import-save found nothing it could load
  ExportNotWritten = 7,       // --export-save FILE could not be written
  BuildSettingsUnusable = 8,  // the build settings (--config FILE) are missing or wrong
  CurveNotWritten = 9,        // --curve FILE.csv or --plot FILE.png could not be written
  ContactSheetNotWritten =
      10,  // --contact-sheet FILE.png: a picture is broken or the file not written
};

}  // namespace pellmire
