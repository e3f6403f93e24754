/*
 * Loads a JSON layout into a layer and keeps its root widget, which the lookups and tap bindings
 * then search, so initLayout has to succeed before they are used.
 */
#include "ui/LayoutLayer.h"

namespace zorvanta {

Ref<Widget> loadGameLayout(std::string_view name) {
    return loadLayout(format("ui/GameUi1/%s.json", std::string(name).c_str()));
}

bool LayoutLayer::initLayout(std::string_view name, int zOrder) {
    root_ = addChild(loadGameLayout(name), zOrder);
    return root_;
}

void LayoutLayer::replaceDialog(Node* dialog, int zOrder, int tag) {
    // The older dialog leaves first, so that a later lookup by this tag finds the new one.
    if (Node* older = getChildByTag(tag)) older->removeFromParent();
    addChild(dialog, zOrder, tag);
}

Widget* LayoutLayer::onTap(std::string_view name, std::function<void()> handler) {
    Widget* widget = find(name);
    widget->onTap(std::move(handler));
    return widget;
}

}  // namespace zorvanta
