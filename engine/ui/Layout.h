#pragma once

#include <functional>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Label.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"

namespace engine {

/// Builds the widgets that a layout file describes (see docs/resources.md). The root stands on its bottom
/// left corner at (0, 0), and has the visible size unless the file gives it another.
/// A missing or malformed file logs one error and gives null. One that cannot be read is not read again.
Ref<Widget> loadLayout(const std::string& path);

/// Layout files are read once and remembered; this has them read again.
void forgetLayouts();

/// Reads a layout without building it or loading its pictures.
void readLayout(const std::string& path);

/// Reads a layout now and its widgets' pictures in the background, so that `loadLayout` need not. Calls back
/// exactly once, in a later frame, whatever becomes of the files.
void preloadLayout(const std::string& path, std::function<void()> done);

}  // namespace engine
