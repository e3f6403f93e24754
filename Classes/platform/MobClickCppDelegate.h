#pragma once

#include "engine/core/Object.h"

namespace umeng {

/// Gives the analytics service its tick in every frame.
class MobClickCppDelegate : public engine::Object {
public:
    /// Makes the one delegate, which lives on the scheduler until the process ends.
    static void installMainLoop();

    void mainloop(float dt);
};

}  // namespace umeng
