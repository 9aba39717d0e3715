#pragma once

#include <functional>
#include <string>

namespace pellmire {

// The page of the web build asks the running game for its report (the JSON of
// --report) with Module.pellmireAskReport(); the browser tests read the field
// and the save through it. The desktop has no such caller: there the hook
// keeps nothing.
using ReportSource = std::function<std::string()>;

// Held until the returned guard goes, at the end of the run.
class ExposedReport {
 public:
  explicit ExposedReport(ReportSource source);
  ExposedReport(const ExposedReport&) = delete;
  ExposedReport& operator=(const ExposedReport&) = delete;
  ~ExposedReport();
};

}  // namespace pellmire
