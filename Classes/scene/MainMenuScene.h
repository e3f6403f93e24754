#pragma once

#include "logic/UserData.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The hub of the game: the choice of a game mode, and the dialogs that belong to none. Once the tutorial is
/// finished it greets the player with a chain of them: the free-gold offer, the sign-in, the notice board.
class MainMenuScene : public LayoutLayer {
public:
    static constexpr int kNoticeTag = 666;
    static constexpr int kSignTag = 667;
    static constexpr int kOfferTag = 668;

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

    /// Goes to the mode's front screen, provided that the campaign is past `gateLevel`.
    static void enterMode(GameMode mode, int gateLevel = 0);

    /// Opens the next dialog of the chain, if one is due.
    void checkPop();
    bool isOfferDue() const;
    /// Does nothing while the offer is open.
    void openOffer(std::function<void()> afterClose);
    void requestSignIn();
    void requestNotice();
    void dateCallBack(const std::string& date);
    void noticeCallBack(const std::string& notice);
    /// Adds a dialog in the place of any other with that tag.
    void showPopUp(Node* dialog, int tag);

    static inline int enterCount = 0;  ///< Visits to the menu in this run.
    bool offerShown_ = false;
};

}  // namespace zorvanta
