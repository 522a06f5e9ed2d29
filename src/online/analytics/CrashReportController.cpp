/*
 * Sends logged errors and the end of the program by an unhandled exception to the journal.
 */
#include "online/analytics/CrashReportController.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "online/OnlineConfig.h"
#include "online/analytics/Journal.h"

namespace {

constexpr auto kService = "crash";

[[noreturn]] void ReportAndAbort() {
    // Terminate can also be called with no exception in flight, and then there is nothing to
    // rethrow.
    if (const std::exception_ptr error = std::current_exception()) {
        Log::Guard("fatal", [&] { std::rethrow_exception(error); });
    }
    // A terminate handler must not return.
    std::abort();
}

}  // namespace

void CrashReportController::OnStarted() {
    Journal::Write(kService, "start", {{"application", OnlineConfig::Instance().crash_report_id}});
    Log::WatchErrors([](std::string_view message) { Journal::Write(kService, "error", {{"message", message}}); });
    std::set_terminate(ReportAndAbort);
}

CrashReportController::~CrashReportController() {
    // Takes the watcher set in OnStarted away again.
    Log::WatchErrors({});
}
