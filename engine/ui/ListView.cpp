/*
 * Lines rows up inside the scrolled content and reports which one was tapped. Adding a row lays
 * out the whole list again: the summed lengths go to the scroll view as its inner size, and the
 * rows are then placed within the size that the content really got. Touches go to the scroll view
 * first, so a drag or a second finger never selects.
 */
#include "engine/ui/ListView.h"

#include <algorithm>

namespace engine {

Widget* ListView::addRow(const Ref<Widget>& row) {
    if (!row) return nullptr;
    row->setAnchorPoint(kAnchorCenter);
    rows_.push_back(row);
    content().addChild(row);
    arrangeRows();
    return row;
}

Widget* ListView::getRowByTag(int tag) const {
    const auto found = std::ranges::find(rows_, tag, [](const Ref<Widget>& row) { return row->getTag(); });
    return found == rows_.end() ? nullptr : found->get();
}

bool ListView::intercept(TouchEvent event, const Touch& touch) {
    if (ScrollView::intercept(event, touch)) return true;
    if (event != TouchEvent::Ended) return false;
    // Both ends of the touch must lie on the same row, so a finger that slides from one row to its
    // neighbour selects neither.
    if (const int index = rowAt(touch.location); index != kNoRow && index == rowAt(touch.start)) {
        selectedIndex_ = index;
        if (selectHandler_) selectHandler_(index);
    }
    return false;
}

void ListView::arrangeRows() {
    const bool vertical = getDirection() == Direction::Vertical;
    const auto lengthOf = [vertical](const Widget* row) {
        return vertical ? row->getContentSize().height : row->getContentSize().width;
    };
    // Starting one gap below zero leaves no gap after the last row: three rows of 40 with spacing
    // 10 give -10 + 3 * 50 = 140.
    float total = -spacing_;
    for (const Widget* row : rows_) total += lengthOf(row) + spacing_;
    setInnerSize(vertical ? Size{0, total} : Size{total, 0});

    // Read back because the content may be larger than asked for, and y grows upwards: in a
    // content 200 high, a first row of 40 has its middle at 180.
    const Size inner = content().getContentSize();
    float start = 0;
    for (Widget* row : rows_) {
        const float middle = start + lengthOf(row) / 2;
        row->setPosition(vertical ? Vec2(inner.width / 2, inner.height - middle)
                                  : Vec2(middle, inner.height / 2));
        start += lengthOf(row) + spacing_;
    }
}

int ListView::rowAt(Vec2 location) const {
    const auto found = std::ranges::find_if(rows_, [location](const Ref<Widget>& row) {
        // A row that is drawn smaller still answers for its whole cell.
        const Rect cell = Rect::around(row->getPosition(), row->getContentSize());
        return row->getParent() && row->isVisible() && cell.contains(row->getParent()->toLocal(location));
    });
    return found == rows_.end() ? kNoRow : static_cast<int>(found - rows_.begin());
}

}  // namespace engine
