#pragma once

#include <string>
#include <vector>

#include "scene/LoadScene.h"

namespace zorvanta {

/// The files that are loaded ahead of a screen.
struct LoadingList {
    std::vector<std::string> armatures;
    std::vector<std::string> images;
};

const LoadingList& loadingListFor(SceneID target);

}  // namespace zorvanta
