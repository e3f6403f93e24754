#pragma once

#include <optional>

#include "data/CardData.h"
#include "ui/Dialog.h"

namespace zorvanta {

/// Six cards, face down, of which the winner of a level turns one and keeps what it holds.
class RewardLayer : public Dialog {
public:
    static Ref<RewardLayer> create(std::function<void()> closed) {
        return make<RewardLayer>(std::move(closed));
    }
    explicit RewardLayer(std::function<void()> closed) : closed_(std::move(closed)) {}
    bool init() override;

private:
    void menuCardCallback(int index);
    void menuCloseCallback();

    void reveal(int picked);
    void openAllCards();
    /// Holds the prize up in the middle of the screen for a moment, and pays it meanwhile.
    void presentPrize(const CardData& prize);
    /// Does nothing the second time.
    void payPrize();

    std::function<void()> closed_;
    std::optional<CardData> unpaidPrize_;
    bool picked_ = false;
};

}  // namespace zorvanta
