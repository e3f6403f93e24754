#pragma once

#include "ui/Dialog.h"

namespace zorvanta {

/// The switches for music, sound, vibration and notifications. Each acts and is saved at once.
class UISettingLayer : public Dialog {
public:
    static Ref<UISettingLayer> create() { return make<UISettingLayer>(); }
    bool init() override;

private:
    void onOpen() override { showSettings(); }
    void showSettings();
    void menuCloseCallback() { dismiss(); }
};

}  // namespace zorvanta
