#pragma once

#include <string>

#include "ui/Dialog.h"

namespace zorvanta {

/// The notice board, with the text that the game server has sent.
class UINoticeLayer : public Dialog {
public:
    static Ref<UINoticeLayer> create() { return make<UINoticeLayer>(); }
    bool init() override;

    /// A short text stands in the middle of the board; a long one scrolls.
    void updateNotice(const std::string& text);

private:
    Label* noticeLabel();
    void menuBeginCallback();

    ScrollView* scrollView_ = nullptr;
};

}  // namespace zorvanta
