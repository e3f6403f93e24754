/*
 * Lets the player pick one face-down card, deals the contents only after the pick, and pays the
 * prize. A tap lifts the card and starts a timed sequence that plays the flip figure and then
 * calls reveal, which fills the cards, turns them over and hands the picked one to presentPrize.
 * unpaidPrize_ holds the prize until payPrize takes it out, which either the timer or the close
 * button may cause first.
 */
#include "ui/battle/RewardLayer.h"

#include <utility>

#include "engine/actions/Actions.h"
#include "logic/UserData.h"
#include "ui/Figures.h"
#include "ui/UITipPopLayer.h"
#include "ui/battle/CardDeal.h"
#include "ui/battle/RewardCard.h"

namespace zorvanta {
namespace {

constexpr char kFlipFigure[] = "fanpaidonghua";
constexpr char kMask[] = "Image_Mask";
constexpr char kCloseButton[] = "Button_Close";

constexpr float kMaskFadeTime = 1;
constexpr float kSuspenseTime = 0.6f;
constexpr float kFlipTime = 0.6f;
constexpr float kPrizeFadeTime = 0.3f;
constexpr float kPrizeHoldTime = 2;

}  // namespace

bool RewardLayer::init() {
    if (!Dialog::init("RewardLayer")) return false;
    for (int i = 0; i < kCardCount; ++i) {
        RewardCard(*root(), i).back().onTap([this, i] { menuCardCallback(i); });
    }
    onTap(kCloseButton, &RewardLayer::menuCloseCallback)->setVisible(false);
    return true;
}

void RewardLayer::menuCardCallback(int index) {
    // exchange returns the old value, so the first tap passes and later ones, on whichever card,
    // are ignored. A second pick would otherwise start a second deal.
    if (std::exchange(picked_, true)) return;
    RewardCard(*root(), index).lift();

    Widget* mask = find(kMask);
    mask->setTouchEnabled(true);
    mask->runAction(act::fadeIn(kMaskFadeTime));
    // The figure starts 0.6 seconds after the tap and the reveal follows at 1.2, by which time the
    // mask's fade of one second is over.
    runAction(act::sequence({act::delay(kSuspenseTime),
                             act::call([this] { addCenteredFigure(*find("Panel_Flip"), kFlipFigure); }),
                             act::delay(kFlipTime), act::call([this, index] { reveal(index); })}));
}

void RewardLayer::reveal(int picked) {
    const auto cards = generateResults(picked);
    // The faces are filled before openAllCards runs, because turning a card shows its face as it
    // stands.
    for (int i = 0; i < kCardCount; ++i) RewardCard(*root(), i).fill(cards[i], i == picked);
    openAllCards();
    presentPrize(cards[picked]);
}

void RewardLayer::openAllCards() {
    for (int i = 0; i < kCardCount; ++i) RewardCard(*root(), i).turnOver();
    find("Image_tip")->setVisible(false);
    for (const char* name : {kCloseButton, "Label_Tip1", "Label_Tip2", "Label_Tip3"}) {
        find(name)->setVisible(true);
    }
}

void RewardLayer::presentPrize(const CardData& prize) {
    // Set in the same call that shows the close button, so a tap on that button already finds the
    // prize to pay.
    unpaidPrize_ = prize;
    const auto clearAway = [this] {
        for (const char* name : {kMask, "Panel_Flip", "Panel_Prize"}) {
            find(name)->runAction(act::sequence({act::fadeOut(kPrizeFadeTime), act::hide()}));
        }
    };
    find<Label>("AtlasLabel_Prize")->setText(RewardCard::countText(prize.count));
    find("Panel_Prize")->runAction(act::fadeIn(kPrizeFadeTime));
    // Pays after 0.3 seconds, when the panel has faded in, and starts clearing away 2 seconds
    // later, at 2.3.
    runAction(act::sequence({act::delay(kPrizeFadeTime), act::call([this] { payPrize(); }),
                             act::delay(kPrizeHoldTime), act::call(clearAway)}));
}

void RewardLayer::payPrize() {
    // Empties the member before paying, so whichever of the timer and the close button comes
    // second finds nothing left.
    const std::optional<CardData> prize = std::exchange(unpaidPrize_, std::nullopt);
    if (!prize) return;
    UserData::getInstance()->openCards(*prize);
    UITipPopLayer::showInfo(format("Acquire gold coins x%d", prize->count));
}

void RewardLayer::menuCloseCallback() {
    // The button shows a moment before the prize is due.
    payPrize();
    close();
    if (closed_) closed_();
}

}  // namespace zorvanta
