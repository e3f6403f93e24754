#pragma once

#include "engine/ui/Widget.h"
#include "engine/ui/WidgetFields.h"

namespace engine {

/// Makes the kind of widget that the fields name, and reads the fields that are that kind's own.
/// `applySize` gives the widget the size that the layout asks for. Throws JsonError.
Ref<Widget> makeWidget(WidgetFields& fields, const std::function<void(Widget&)>& applySize);

}  // namespace engine
