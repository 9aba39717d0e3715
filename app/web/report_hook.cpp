#include <emscripten.h>

#include <string>
#include <utility>

#include "app/report_hook.h"
#include "engine/graphics/web/between_frames.h"

namespace pellmire {

namespace {

// The page asks with Module.pellmireAskReport() (app/web/pre.js), which
// raises a flag; the game answers between two frames, where its own stack is
// live, by handing the text back to the page.
// clang-format off
EM_JS(int, ReportAsked, (), {
  return Module.pellmireReportAsked ? 1 : 0;
});

EM_JS(void, AnswerReport, (const char* text), {
  Module.pellmireReportAsked = false;
  Module.pellmireReportAnswered(UTF8ToString(text));
});
// clang-format on

}  // namespace

ExposedReport::ExposedReport(ReportSource source) {
  engine::SetBetweenFramesCall([source = std::move(source)] {
    if (ReportAsked()) AnswerReport(source().c_str());
  });
}

ExposedReport::~ExposedReport() {
  engine::SetBetweenFramesCall(nullptr);
}

}  // namespace pellmire
