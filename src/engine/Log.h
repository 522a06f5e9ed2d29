#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

// The program's log. An error is something that should never happen: tests fail on one they did not expect.
namespace Log {

enum class Level { Debug, Warning, Error };
using Observer = std::function<void(Level, std::string_view)>;

void Debug(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

// Keeps every line in a size-bounded file from now on. Warnings and errors also go to standard error.
void WriteToFile(const std::string& path);

// Hands every line to the observer in place of the usual output; an empty observer restores that.
void Redirect(Observer observer);

// Also hands every error to the watcher, wherever else it goes; an empty watcher ends that.
void WatchErrors(std::function<void(std::string_view)> watcher);

// Runs a handler. An exception is logged under the name of its source and goes no further.
template <typename Handler>
void Guard(std::string_view source, Handler&& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        Error(std::string(source) + ": " + error.what());
    }
}

}  // namespace Log
