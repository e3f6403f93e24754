#pragma once

#include "platform/RankData.h"
#include "ui/LayoutLayer.h"

namespace zorvanta {

/// The front screen of a ranked mode: the best players, the player's own name and rank, and the way to the
/// hangar.
class LeaderboardLayer : public LayoutLayer {
protected:
    bool init(std::string_view layoutName);
    using LayoutLayer::init;

    /// A row of the top list, which replaces an earlier one of its rank; or the player's own entry.
    void addItem(const RankData& entry, bool own);
    /// Fills the list with blank rows, numbered in the label of that name.
    void addSampleRows(std::string_view numberLabel);
    void menuChangeNameCallback();
    void goToHangar();

private:
    virtual void menuStartCallback() = 0;
    void menuCloseCallback();
    void updateName();
    Widget* addRow(int rank);

    ListView* list_ = nullptr;
    Label* username_ = nullptr;
    Label* ranking_ = nullptr;
};

}  // namespace zorvanta
