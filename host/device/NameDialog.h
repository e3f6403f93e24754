#pragma once

#include <functional>
#include <string>

#include "engine/app/InputEvent.h"
#include "engine/scene/Layer.h"

namespace engine {
class Label;
class Widget;
}  // namespace engine

namespace host {

/// Asks for the player's name, over the game, and keeps all input from the game meanwhile.
/// Enter confirms and Escape cancels; so do its two buttons.
class NameDialog : public engine::Layer {
public:
    using Callback = std::function<void(const std::string&)>;

    /// In characters: what a leaderboard row has room for.
    static constexpr int kMaxLength = 12;

    /// Does nothing while one is open. The callback hears of a confirmed name, which is never blank.
    static void open(const std::string& name, Callback confirmed);
    /// Null when none is open. Its buttons are named "OK" and "Cancel".
    static NameDialog* current();

    explicit NameDialog(Callback confirmed) : confirmed_(std::move(confirmed)) {}
    bool init() override;

private:
    void handle(const engine::InputEvent& event);
    void handleKey(engine::Key key);
    void handleTouch(const engine::InputEvent& event);
    void type(const std::string& text);
    void showText();
    void confirm();
    void close();

    Callback confirmed_;
    std::string text_;
    engine::Label* field_ = nullptr;
    Node* caret_ = nullptr;
    engine::Widget* okButton_ = nullptr;
    engine::Widget* cancelButton_ = nullptr;
    Node* pressedButton_ = nullptr;
};

}  // namespace host
