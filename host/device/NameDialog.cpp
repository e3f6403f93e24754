#include "host/device/NameDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Director.h"
#include "engine/ui/Label.h"
#include "host/device/Plate.h"

namespace host {
namespace {

using namespace engine;
using Type = InputEvent::Type;

constexpr const char* kNodeName = "NameDialog";
constexpr const char* kCaretTimer = "caret";
constexpr float kCaretBlink = 0.5f;
constexpr float kPressedScale = 0.95f;
constexpr std::uint8_t kDimmedOpacity = 110;

constexpr Color kShade = kBlack.withAlpha(170);
constexpr Color kFieldFill{3, 8, 18};
constexpr Color kFieldEdge{38, 96, 134};
constexpr Color kButtonFill{20, 52, 86};
constexpr Color kGold{255, 194, 58};
constexpr Color kGoldEdge{255, 232, 160};
constexpr Color kHintText{140, 176, 204};

constexpr Size kPanelSize{400, 264};
constexpr Size kFieldSize{344, 54};
constexpr Size kButtonSize{162, 52};
constexpr float kMiddle = kPanelSize.width / 2;

/// Whether a byte of UTF-8 is the first of its character.
bool startsCharacter(char byte) {
    return (byte & 0xC0) != 0x80;
}

std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

Label* addText(Node& parent, const Ref<Label>& label, Color color, Vec2 position) {
    label->setTextColor(color);
    label->setPosition(position);
    return parent.addChild(label);
}

Node* addButton(Node& panel, const char* caption, float x, Color fill, Color edge, Color text) {
    Node* button = panel.addChild(makePlate(kButtonSize, 12, fill, edge));
    button->setName(caption);
    button->setPosition({x, 52});
    addText(*button, Label::system(caption, "Play Bold", 22), text, kButtonSize.center());
    return button;
}

}  // namespace

void NameDialog::open(const std::string& name, Callback confirmed) {
    if (current()) return;
    const Weak<NameDialog> dialog =
        Director::instance().overlay().addChild(make<NameDialog>(name, std::move(confirmed)));
    setInputHook([dialog](const InputEvent& event) {
        if (!dialog) return false;
        dialog->handle(event);
        return true;
    });
}

NameDialog* NameDialog::current() {
    return dynamic_cast<NameDialog*>(Director::instance().overlay().getChildByName(kNodeName));
}

NameDialog::NameDialog(const std::string& name, Callback confirmed)
    : ColorLayer(kShade), confirmed_(std::move(confirmed)) {
    setName(kNodeName);
    Node& panel = *addChild(makePlate(kPanelSize, 22));
    panel.setPosition(visibleCenter() + Vec2(0, 40));
    addText(panel, Label::system("PILOT NAME", "Play Bold", 26), kCyan, {kMiddle, 226});
    addText(panel, Label::system("Type your name for the leaderboard", "Play", 16), kHintText,
            {kMiddle, 192});
    addField(panel);
    cancelButton_ = addButton(panel, "Cancel", kMiddle - 91, kButtonFill, kCyan, kPaleText);
    okButton_ = addButton(panel, "OK", kMiddle + 91, kGold, kGoldEdge, kFieldFill);
    type(name);
}

void NameDialog::addField(Node& panel) {
    Node& box = *panel.addChild(makePlate(kFieldSize, 10, kFieldFill, kFieldEdge));
    box.setPosition({kMiddle, 136});
    field_ = addText(box, Label::system("", "Arial", 26), kWhite, kFieldSize.center());
    const Ref<DrawNode> caret = DrawNode::create();
    caret->fillRect({2, -15, 2, 30}, kCyan);
    caret_ = box.addChild(caret);
}

void NameDialog::handle(const InputEvent& event) {
    if (event.type == Type::Text) type(event.text);
    if (event.type == Type::KeyPressed) handleKey(event.key);
    if (event.type == Type::TouchBegan || event.type == Type::TouchEnded) handleTouch(event);
}

void NameDialog::handleKey(Key key) {
    if (key == Key::Return) confirm();
    if (key == Key::Back) close();
    if (key == Key::Backspace && !text_.empty()) {
        while (text_.size() > 1 && !startsCharacter(text_.back())) text_.pop_back();
        text_.pop_back();
        showText();
    }
}

void NameDialog::handleTouch(const InputEvent& event) {
    Node* touched = nullptr;
    for (Node* button : {okButton_, cancelButton_}) {
        button->setScale(1);
        if (button->worldBounds().contains(event.location)) touched = button;
    }
    if (event.type == Type::TouchBegan) {
        pressedButton_ = touched;
        if (touched) touched->setScale(kPressedScale);
    } else if (std::exchange(pressedButton_, nullptr) == touched) {
        if (touched == okButton_) confirm();
        if (touched == cancelButton_) close();
    }
}

void NameDialog::type(const std::string& text) {
    for (const char byte : text) {
        if (startsCharacter(byte) && std::ranges::count_if(text_, startsCharacter) == kMaxLength) break;
        if (!std::iscntrl(static_cast<unsigned char>(byte))) text_ += byte;
    }
    showText();
}

void NameDialog::showText() {
    field_->setText(text_);
    caret_->setPosition(kFieldSize.center() + Vec2(field_->getContentSize().width / 2, 0));
    caret_->setVisible(true);
    unschedule(kCaretTimer);
    schedule(kCaretTimer, kCaretBlink, [this] { caret_->setVisible(!caret_->isVisible()); });
    okButton_->setOpacity(trimmed(text_).empty() ? kDimmedOpacity : 255);
}

void NameDialog::confirm() {
    const std::string name = trimmed(text_);
    if (name.empty()) return;
    close();
    confirmed_(name);
}

void NameDialog::close() {
    setInputHook(nullptr);
    removeFromParent();
}

}  // namespace host
