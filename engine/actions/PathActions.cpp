// The actions that move a node relative to where it starts.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace engine::act {
namespace {

/// Follows a path of offsets, and carries along whatever else moves the node meanwhile.
class RelativeMove : public Action {
public:
    using Action::Action;

    void startWithTarget(Node* target) override {
        Action::startWithTarget(target);
        start_ = placed_ = target->getPosition();
    }

    void update(float progress) override {
        // Any difference from the place last set is another's doing, and moves the start. With an
        // offset of 40 from x 100, halfway is 120; if something then pushes the node to 125, the
        // start becomes 105 and the move ends at 145.
        start_ += getTarget()->getPosition() - placed_;
        placed_ = start_ + offsetAt(progress);
        getTarget()->setPosition(placed_);
    }

private:
    virtual Vec2 offsetAt(float progress) const = 0;

    Vec2 start_{0};
    Vec2 placed_{0};
};

class MoveBy : public RelativeMove {
public:
    MoveBy(float duration, Vec2 offset) : RelativeMove(duration), offset_(offset) {}
    Ref<Action> reverse() const override { return moveBy(getDuration(), -offset_); }

private:
    Vec2 offsetAt(float progress) const override { return offset_ * progress; }

    Vec2 offset_;
};

// Has no reverse of its own, so asking for one logs an error and gives a delay. A first offset
// other than zero makes the node jump at the start.
class SplineBy : public RelativeMove {
public:
    SplineBy(float duration, std::vector<Vec2> points, float tension)
        : RelativeMove(duration), points_(std::move(points)), tension_(tension) {
        // With no points `last` would be -1; a single zero offset keeps the node in place instead.
        if (points_.empty()) points_.emplace_back(0);
    }

private:
    Vec2 offsetAt(float progress) const override {
        const int last = static_cast<int>(points_.size()) - 1;
        // Clamping repeats the end points, so the first and last tangents have a neighbour to use
        // and `segment + 1` stays in range at progress 1.
        const auto point = [&](int index) { return points_[std::clamp(index, 0, last)]; };
        const auto tangent = [&](int index) {
            // For offsets 0, 10 and 20 at tension 0 the tangents are 5, 10 and 5.
            return (point(index + 1) - point(index - 1)) * (1 - tension_) / 2.0f;
        };

        // The cubic Hermite curve over the segment that `progress` falls in.
        const int segment = static_cast<int>(progress * last);
        // Four points make three segments, so progress 0.5 falls at 1.5: segment 1, halfway along.
        const float t = progress * last - segment;
        const float arrival = t * t * (3 - 2 * t);
        return point(segment) * (1 - arrival) + point(segment + 1) * arrival +
               tangent(segment) * (t * (1 - t) * (1 - t)) - tangent(segment + 1) * (t * t * (1 - t));
    }

    std::vector<Vec2> points_;
    float tension_;
};

}  // namespace

Ref<Action> moveBy(float duration, Vec2 offset) {
    return make<MoveBy>(duration, offset);
}

Ref<Action> splineBy(float duration, std::vector<Vec2> offsets, float tension) {
    return make<SplineBy>(duration, std::move(offsets), tension);
}

}  // namespace engine::act
