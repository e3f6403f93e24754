#pragma once

namespace engine {

enum class LogLevel { Debug, Warning, Error, Fatal };

/// Debug lines are dropped unless the log is verbose. All of these may be called from any thread.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logError(const char* format, ...);

/// Logs one line and ends the process with a failure at once, so that nothing more is saved.
[[noreturn, gnu::format(printf, 1, 2)]] void logFatal(const char* format, ...);

void setLogVerbose(bool verbose);

/// Sends every line, debug lines too, to the sink instead of the system's log.
using LogSink = void (*)(LogLevel level, const char* line);
void setLogSink(LogSink sink);

void reportFailedAssertion(const char* message, const char* file, const char* function, int line);

}  // namespace engine

/// Logs the message and the place when the condition does not hold; the program goes on.
#define ENGINE_ASSERT(condition, message) \
    ((condition) ? void() : ::engine::reportFailedAssertion(message, __FILE__, __func__, __LINE__))
