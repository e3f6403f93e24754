#pragma once

#include <functional>

#include "engine/ui/ListView.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Fills the hangar's list with a card for each fighter, and keeps its locks and its marker true.
/// A card's tag is its fighter's id.
class FighterList {
public:
    FighterList(ListView& view, std::function<void(int heroId)> onChoice);
    FighterList(const FighterList&) = delete;
    FighterList& operator=(const FighterList&) = delete;

    void updateLocks();

private:
    void initSelectPlaneLayer();
    void addCard(int heroId);
    void menuPlaneListviewCallBack(int index);
    void highlight(int heroId);

    ListView& view_;
    std::function<void(int)> onChoice_;
    Node* marker_ = nullptr;
};

}  // namespace zorvanta
