#pragma once

#include "engine/ui/ScrollView.h"

namespace engine {

/// A scroll view that lines up rows, from the top or from the left, each in the middle of the other
/// direction. Anything else added to `content()` scrolls along without being a row.
class ListView : public ScrollView {
public:
    static constexpr int kNoRow = -1;

    static Ref<ListView> create() { return make<ListView>(); }

    /// Appends a row, and anchors it at its centre so that it scales in place. Null is ignored.
    Widget* addRow(const Ref<Widget>& row);
    const std::vector<Ref<Widget>>& getRows() const { return rows_; }
    /// Null when there is none.
    Widget* getRowByTag(int tag) const;
    void setSpacing(float spacing) { spacing_ = spacing; }

    /// The row tapped last.
    int getSelectedIndex() const { return selectedIndex_; }
    /// Calls back with the index of a row that was tapped.
    void onSelect(std::function<void(int)> handler) { selectHandler_ = std::move(handler); }

protected:
    bool intercept(TouchEvent event, const Touch& touch) override;

private:
    void arrangeRows();
    int rowAt(Vec2 location) const;

    std::vector<Ref<Widget>> rows_;
    std::function<void(int)> selectHandler_;
    float spacing_ = 0;
    int selectedIndex_ = kNoRow;
};

}  // namespace engine
