#pragma once

#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The hub of the game: the choice of a game mode, and the dialogs that belong to none. Once the tutorial is
/// finished it greets the player with a chain of them: the free-gold offer, the sign-in, the notice board.
class MainMenuScene : public LayoutLayer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<MainMenuScene> create() { return make<MainMenuScene>(); }
    bool init() override;

protected:
    void onEntryFinished() override;
    void onExit() override;

private:
    void bindButtons();
    void decorate();
    /// Binds a tap that clicks before it acts.
    void onClick(std::string_view button, std::function<void()> handler);

    void menuSettingCallback();
    void menuAboutCallback();
    // These two ask the server, whose reply opens the dialog.
    void menuSignCallback();
    void menuNoticeCallback();

    /// Opens the next dialog of the chain, if one is due.
    void checkPop();
    void dateCallBack(const std::string& date);
    void signCallBack() { checkPop(); }
    void noticeCallBack(const std::string& notice);

    static inline int enterCount = 0;  ///< Visits to the menu in this run.
    bool offerShown_ = false;
};

}  // namespace zorvanta
