/*
 * Sends each line to the observer when one is set, and otherwise to a logger that writes to
 * standard error and, once asked, to a file. All state sits in one Output, created on first use
 * and guarded by its mutex; an error reaches the watcher before either of them.
 */
#include "engine/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <mutex>

namespace Log {
namespace {

constexpr std::size_t kMaxFileBytes = 1 << 20;

struct Output {
    Output() {
        logger.set_level(spdlog::level::debug);
        logger.flush_on(spdlog::level::warn);
        // Only the standard error sink exists at this point; a file sink added later has no such
        // limit and takes debug lines too.
        logger.sinks().front()->set_level(spdlog::level::warn);
    }

    // Recursive because the observer and the watcher run with it held and may log, as may Guard
    // inside WriteToFile.
    std::recursive_mutex mutex;
    spdlog::logger logger{"game", std::make_shared<spdlog::sinks::stderr_sink_st>()};
    Observer observer;
    std::function<void(std::string_view)> errorWatcher;
};

Output& TheOutput() {
    static auto* const output = new Output;  // never freed: destructors of other statics may still log
    return *output;
}

void Write(Level level, spdlog::level::level_enum severity, std::string_view message) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (level == Level::Error && output.errorWatcher) output.errorWatcher(message);
    if (output.observer) {
        output.observer(level, message);
    } else {
        output.logger.log(severity, message);
    }
}

}  // namespace

void Debug(std::string_view message) {
    Write(Level::Debug, spdlog::level::debug, message);
}
void Warning(std::string_view message) {
    Write(Level::Warning, spdlog::level::warn, message);
}
void Error(std::string_view message) {
    Write(Level::Error, spdlog::level::err, message);
}

void WriteToFile(const std::string& path) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    // If the sink cannot be made, that is logged as an error and the sinks stay as they were.
    Guard("log file", [&] {
        output.logger.sinks().push_back(std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, kMaxFileBytes, 1));
    });
}

void Redirect(Observer observer) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.observer = std::move(observer);
}

void WatchErrors(std::function<void(std::string_view)> watcher) {
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    output.errorWatcher = std::move(watcher);
}

}  // namespace Log
