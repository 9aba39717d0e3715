#include "app/report_hook.h"

namespace pellmire {

// The desktop writes its report with --report; nothing calls in.
ExposedReport::ExposedReport(ReportSource /*source*/) {}

ExposedReport::~ExposedReport() = default;

}  // namespace pellmire
