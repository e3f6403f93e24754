/*
 * Edits a player's name in a dialog on the overlay, fed by an input hook rather than by the scene.
 * Text, keys and touches arrive through handle(), and each change of the text ends in showText(),
 * which redraws it and updates the OK button. Confirming and cancelling both go through close(),
 * which clears the hook and removes the dialog.
 */
#include "host/device/NameDialog.h"

#include <algorithm>
#include <cctype>

#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"

namespace host {
namespace {

using namespace engine;
using Type = InputEvent::Type;

constexpr const char* kLayout = "device/NameDialog.json";
constexpr const char* kNodeName = "NameDialog";
constexpr const char* kCaretTimer = "caret";
constexpr float kCaretBlink = 0.5f;
constexpr float kPressedScale = 0.95f;
constexpr float kCaretGap = 2;

/// Whether a byte of UTF-8 is the first of its character.
bool startsCharacter(char byte) {
    // Later bytes have the form 10xxxxxx: 0xA9 gives 0x80 and continues a character, while 0xC3
    // gives 0xC0 and starts one.
    return (byte & 0xC0) != 0x80;
}

std::string trimmed(const std::string& text) {
    // Only spaces are cut: "  Bo " has its first other character at 2 and its last at 3, so 2
    // characters are kept.
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

void NameDialog::open(const std::string& name, Callback confirmed) {
    if (current()) return;
    const Weak<NameDialog> dialog =
        Director::instance().overlay().addChild(make<NameDialog>(std::move(confirmed)));
    // Without a dialog no hook is set, so input still reaches the game.
    if (!dialog) return;
    dialog->type(name);
    setInputHook([dialog](const InputEvent& event) {
        if (!dialog) return false;
        dialog->handle(event);
        return true;
    });
}

NameDialog* NameDialog::current() {
    return dynamic_cast<NameDialog*>(Director::instance().overlay().getChildByName(kNodeName));
}

bool NameDialog::init() {
    Widget* layout = addChild(loadLayout(kLayout));
    if (!layout) return false;
    // current() searches for this name, which is how open() notices a dialog that is already up.
    setName(kNodeName);
    field_ = layout->find<Label>("Name");
    caret_ = layout->find("Caret");
    okButton_ = layout->find("OK");
    cancelButton_ = layout->find("Cancel");
    return true;
}

void NameDialog::handle(const InputEvent& event) {
    if (event.type == Type::Text) type(event.text);
    if (event.type == Type::KeyPressed) handleKey(event.key);
    if (event.type == Type::TouchBegan || event.type == Type::TouchEnded) handleTouch(event);
}

void NameDialog::handleKey(Key key) {
    if (key == Key::Return) confirm();
    if (key == Key::Back) close();
    // Removes a whole character: for the bytes C3 A9 the loop drops A9 and the last pop drops C3.
    // The size check leaves a byte for that pop.
    if (key == Key::Backspace && !text_.empty()) {
        while (text_.size() > 1 && !startsCharacter(text_.back())) text_.pop_back();
        text_.pop_back();
        showText();
    }
}

/// The overlay gets no input, so the buttons cannot look after themselves.
void NameDialog::handleTouch(const InputEvent& event) {
    Node* touched = nullptr;
    for (Node* button : {okButton_, cancelButton_}) {
        button->setScale(1);
        if (button->worldBounds().contains(event.location)) touched = button;
    }
    if (event.type == Type::TouchBegan) {
        // A release acts only on the button where the press began. A press elsewhere stores null,
        // which matches neither button.
        pressedButton_ = touched;
        if (touched) touched->setScale(kPressedScale);
    } else if (std::exchange(pressedButton_, nullptr) == touched) {
        if (touched == okButton_) confirm();
        if (touched == cancelButton_) close();
    }
}

void NameDialog::type(const std::string& text) {
    for (const char byte : text) {
        // The limit is tested only where a character starts, so the twelfth can still receive its
        // remaining bytes.
        if (startsCharacter(byte) && std::ranges::count_if(text_, startsCharacter) == kMaxLength) break;
        if (!std::iscntrl(static_cast<unsigned char>(byte))) text_ += byte;
    }
    showText();
}

void NameDialog::showText() {
    field_->setText(text_);
    caret_->setPosition(field_->getPosition() + Vec2(field_->getContentSize().width / 2 + kCaretGap, 0));
    caret_->setVisible(true);
    // Restarting the timer keeps the caret solid for half a second after each change.
    unschedule(kCaretTimer);
    schedule(kCaretTimer, kCaretBlink, [this] { caret_->setVisible(!caret_->isVisible()); });
    okButton_->setBright(!trimmed(text_).empty());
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
