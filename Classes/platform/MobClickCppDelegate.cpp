/*
 * Ties the analytics service to the frame loop: a scheduled callback owns the delegate and
 * forwards each frame's time step through it.
 */
#include "platform/MobClickCppDelegate.h"

#include "engine/scene/Scheduler.h"
#include "platform/MobClickCpp.h"

namespace umeng {

void MobClickCppDelegate::installMainLoop() {
    engine::Scheduler::instance().everyFrame(
        "analytics", [delegate = engine::make<MobClickCppDelegate>()](float dt) { delegate->mainloop(dt); });
}

void MobClickCppDelegate::mainloop(float dt) {
    MobClickCpp::mainloop(dt);
}

}  // namespace umeng
