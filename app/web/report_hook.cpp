#include <emscripten.h>

#include <string>

#include "app/report_hook.h"

namespace pellmire {

namespace {

// The one running game of the page. The page's script calls in from outside
// any frame, so the source is reached through this one slot, set for the
// length of the run.
ReportSource& Source() {
  static ReportSource source;
  return source;
}

}  // namespace

ExposedReport::ExposedReport(ReportSource source) {
  Source() = std::move(source);
}

ExposedReport::~ExposedReport() {
  Source() = nullptr;
}

}  // namespace pellmire

// The report as JSON text, valid until the next call; "" before the game
// runs or after it ended.
extern "C" EMSCRIPTEN_KEEPALIVE const char* pellmire_report() {
  static std::string text;
  const pellmire::ReportSource& source = pellmire::Source();
  text = source ? source() : std::string();
  return text.c_str();
}
