#pragma once

#include "engine/scene/Director.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Replaces the running scene by way of black. Between the big screens that takes a second.
inline void fadeTo(Ref<Scene> scene, float seconds = 1) {
    Director::instance().replaceScene(std::move(scene), transition::fade(seconds));
}

}  // namespace zorvanta
