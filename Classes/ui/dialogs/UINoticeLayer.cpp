#include "ui/dialogs/UINoticeLayer.h"

#include <algorithm>

#include "logic/UserData.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr int kLabelTag = 100;
constexpr int kLabelZ = 1;
constexpr float kFontSize = 22;
constexpr Color kTextColor{91, 213, 254};

}  // namespace

bool UINoticeLayer::init() {
    if (!Dialog::init("NoticeLayer")) return false;
    scrollView_ = find<ScrollView>("ScrollView_7");
    onTap("Button_Begin", &UINoticeLayer::menuBeginCallback);
    return true;
}

void UINoticeLayer::updateNotice(const std::string& text) {
    Label* label = noticeLabel();
    label->setText(text);
    const float spareHeight = scrollView_->getContentSize().height - label->getContentSize().height;
    label->setPosition({0, std::max(0.0f, spareHeight / 2)});
    scrollView_->setInnerSize(label->getContentSize());
}

Label* UINoticeLayer::noticeLabel() {
    Widget& board = scrollView_->content();
    if (Node* label = board.getChildByTag(kLabelTag)) return static_cast<Label*>(label);

    Label* label = board.addChild(Label::system("", "Arial", kFontSize), kLabelZ, kLabelTag);
    label->setBox({scrollView_->getContentSize().width, 0});
    label->setAlignment(TextAlign::Left);
    label->setTextColor(kTextColor);
    label->setAnchorPoint({0, 0});
    return label;
}

void UINoticeLayer::menuBeginCallback() {
    UserData::getInstance()->soundPlay(sound::kButton);
    close();
}

}  // namespace zorvanta
