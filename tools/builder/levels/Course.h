#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "levels/Records.h"
#include "levels/Statement.h"

namespace builder {

/// A named path or loop, put in its place on the screen.
class Course {
public:
    using Point = glm::dvec2;

    /// Points on an edge of the screen stay there, whatever the `shift`.
    static Course ofPath(const Statement& path, Point shift, bool mirrored);
    static Course ofLoop(const Statement& loop, bool mirrored);

    /// Whether it ends off the screen.
    bool leaves() const { return leaves_; }
    /// How long a path takes at that cruising speed.
    double secondsAt(double speed) const;
    /// Its record of the Paths table.
    Record record() const;

private:
    std::vector<Point> points_;
    bool leaves_ = false;
    double length_ = 0;
};

}  // namespace builder
