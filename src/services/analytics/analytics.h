#pragma once

#include <string_view>

namespace vex {

/// Records a custom analytics event. It goes to the log, and never leaves the machine.
void ReportAnalyticsEvent(std::string_view name);

} // namespace vex
