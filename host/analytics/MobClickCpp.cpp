// An analytics service that writes what it is told to the debug log, and sends nothing anywhere.

#include "platform/MobClickCpp.h"

#include "engine/core/Log.h"

namespace umeng {

using engine::logDebug;

void MobClickCpp::doNotCallItFromYourCode(const char* /*appKey*/, const char* channel) {
    logDebug("analytics: start %s", channel);
}

void MobClickCpp::applicationDidEnterBackground() {
    logDebug("analytics: background");
}

void MobClickCpp::applicationWillEnterForeground() {
    logDebug("analytics: foreground");
}

void MobClickCpp::end() {
    logDebug("analytics: end");
}

void MobClickCpp::event(const char* eventId, const char* label) {
    logDebug("analytics: event %s%s%s", eventId, label ? " " : "", label ? label : "");
}

void MobClickCpp::startLevel(const char* level) {
    logDebug("analytics: startLevel %s", level);
}

void MobClickCpp::finishLevel(const char* level) {
    logDebug("analytics: finishLevel %s", level);
}

void MobClickCpp::failLevel(const char* level) {
    logDebug("analytics: failLevel %s", level);
}

// With nothing to send, there is nothing to do as time passes.
void MobClickCpp::mainloop(float /*dt*/) {}

}  // namespace umeng
