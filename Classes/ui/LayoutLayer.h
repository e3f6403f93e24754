#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/ui/Layout.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Loads the game's layout of that name, such as "ReadyPopItem"; null when it cannot be read.
Ref<Widget> loadGameLayout(std::string_view name);

/// The base of every screen, dialog or overlay that is built on one layout.
class LayoutLayer : public Layer {
public:
    Widget* root() const { return root_; }

    /// A widget of the layout; see `Widget::find`.
    template <class T = Widget>
    T* find(std::string_view name) const {
        return root_->find<T>(name);
    }

protected:
    /// Loads the layout of that name and adds it to the layer.
    bool initLayout(std::string_view name, int zOrder = 0);

    /// Adds a dialog in the place of any other child with that tag.
    void replaceDialog(Node* dialog, int zOrder, int tag);

    /// Binds a tap on the named widget, and returns the widget.
    Widget* onTap(std::string_view name, std::function<void()> handler);
    template <class Self>
    Widget* onTap(std::string_view name, void (Self::*handler)()) {
        return onTap(name, [this, handler] { (static_cast<Self*>(this)->*handler)(); });
    }
    /// For a handler that serves several widgets and is told which was tapped.
    template <class Self>
    Widget* onTap(std::string_view name, void (Self::*handler)(Widget&)) {
        Widget* sender = find(name);
        sender->onTap([this, handler, sender] { (static_cast<Self*>(this)->*handler)(*sender); });
        return sender;
    }

private:
    Ref<Widget> root_;
};

}  // namespace zorvanta
