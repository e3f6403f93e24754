/*
 * Turns printf-style calls into log lines. The logging functions gather their arguments and pass
 * them to write, which hands the finished line to the sink when one is set and otherwise to SDL.
 * Both settings are atomic, so they can change while other threads log.
 */
#include "engine/core/Log.h"

#include <SDL_log.h>

#include <atomic>
#include <cstdarg>
#include <cstdlib>

#include "engine/core/Text.h"

namespace engine {
namespace {

std::atomic<bool> isVerbose = false;
std::atomic<LogSink> currentSink = nullptr;

SDL_LogPriority priorityOf(LogLevel level) {
    switch (level) {
        // SDL shows application messages from INFO upwards by default, so a lower priority would
        // hide debug lines even in verbose mode.
        case LogLevel::Debug: return SDL_LOG_PRIORITY_INFO;
        case LogLevel::Warning: return SDL_LOG_PRIORITY_WARN;
        default: return SDL_LOG_PRIORITY_ERROR;
    }
}

void write(LogLevel level, const char* format, va_list arguments) {
    // Read once, so the pointer tested is the pointer called even if setLogSink clears it
    // meanwhile.
    if (const LogSink sink = currentSink) {
        // The text lives only until the sink returns.
        sink(level, formatList(format, arguments).c_str());
    } else if (level != LogLevel::Debug || isVerbose) {
        SDL_LogMessageV(SDL_LOG_CATEGORY_APPLICATION, priorityOf(level), format, arguments);
    }
}

}  // namespace

void logDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void logError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void logFatal(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Fatal, format, arguments);
    va_end(arguments);
    // Unlike exit, this runs no destructors or atexit handlers.
    std::_Exit(EXIT_FAILURE);
}

void setLogVerbose(bool verbose) {
    isVerbose = verbose;
}

void setLogSink(LogSink sink) {
    currentSink = sink;
}

void reportFailedAssertion(const char* message, const char* file, const char* function, int line) {
    logError("Assert failed: %s", message);
    logError("%s function:%s line:%d", file, function, line);
}

}  // namespace engine
