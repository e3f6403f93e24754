#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The base of all dialogs. From its first frame until it is gone it dims and blocks the whole screen,
/// and a finger that was already down on what lies below loses its hold.
class Dialog : public LayoutLayer {
public:
    /// Pops the dialog out and removes it. From now on it takes no touches; closing it again does nothing.
    void close();
    bool isClosing() const { return closing_; }

protected:
    /// Loads the layout of that name.
    bool init(std::string_view layoutName);
    using LayoutLayer::init;

    /// Closes with the sound of going back.
    void dismiss();

    /// The dialog has come on stage for the first time and is about to pop in.
    virtual void onOpen() {}
    /// Pops the dialog in, once. An override calls this one.
    void onEntryFinished() override;

private:
    Node* backdrop_ = nullptr;
    bool opened_ = false;
    bool closing_ = false;
};

}  // namespace zorvanta
