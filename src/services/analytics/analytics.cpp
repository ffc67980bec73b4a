#include "services/analytics/analytics.h"

#include "engine/base/log.h"

namespace vex {

void ReportAnalyticsEvent(std::string_view name)
{
    LogInfo("Analytics event: {}", name);
}

} // namespace vex
