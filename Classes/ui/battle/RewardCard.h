#pragma once

#include <string>

#include "data/CardData.h"
#include "engine/ui/ImageView.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// A handle on the widgets that make up one card of the reward layout.
class RewardCard {
public:
    /// Cards count from 0.
    RewardCard(Widget& layout, int index) : layout_(layout), number_(index + 1) {}

    /// An amount in the cards' digits, where '/' is drawn as a multiplication sign.
    static std::string countText(int count) { return format("/%d", count); }

    ImageView& back() const { return part(""); }

    /// Shows that the player has picked this card.
    void lift() const;
    /// Draws the content on the face, which stays hidden.
    void fill(const CardData& content, bool picked) const;
    void turnOver() const;

private:
    ImageView& part(const char* suffix) const;
    ImageView& face() const { return part("a"); }
    ImageView& ray() const { return part("b"); }
    ImageView& icon() const { return part("c"); }
    ImageView& caption() const { return part("name"); }

    Widget& layout_;
    int number_;
};

}  // namespace zorvanta
