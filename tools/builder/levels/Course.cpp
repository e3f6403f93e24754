#include "levels/Course.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

namespace builder {
namespace {

using Point = Course::Point;
using Edges = std::map<std::string, double>;

// Sources measure x from the middle of the screen. Beyond an edge, a heavy plane is out of sight on any
// screen.
constexpr double kMiddle = 240;
const Edges kSides = {{"left", -320}, {"right", 320}};
const Edges kEnds = {{"top", 1140}, {"bottom", -80}};

constexpr int kSamplesPerSegment = 16;
constexpr double kPointSpacing = 45;
/// A path that ends on the screen is flown slower and slower, and so takes this much longer.
constexpr double kBrakingTime = 1.25;

struct Waypoint {
    Point point;
    bool offScreen = false;
};

Waypoint readWaypoint(const std::string& word, const Statement& path, Point shift, bool mirrored) {
    const std::vector<std::string> parts = splitAt(',', word);
    if (parts.size() != 2) path.fail(inQuotes(word) + " is not a point");
    const auto read = [&](const std::string& part, const Edges& edges, double offset) {
        return edges.contains(part) ? edges.at(part) : parseNumber(part, path.place()) + offset;
    };
    return {{read(parts[0], kSides, shift.x) * (mirrored ? -1 : 1), read(parts[1], kEnds, shift.y)},
            kSides.contains(parts[0]) || kEnds.contains(parts[1])};
}

/// A smooth line through the waypoints. Its tangents are as long as their segment, so that a short segment
/// beside a long one does not overshoot.
std::vector<Point> smoothed(const std::vector<Point>& waypoints) {
    const auto heading = [&](std::size_t i) {
        const Point before = i > 0 ? glm::normalize(waypoints[i] - waypoints[i - 1]) : Point(0);
        const Point after =
            i + 1 < waypoints.size() ? glm::normalize(waypoints[i + 1] - waypoints[i]) : Point(0);
        return before == -after ? Point(0) : glm::normalize(before + after);
    };
    std::vector<Point> line = {waypoints.front()};
    for (std::size_t i = 0; i + 1 < waypoints.size(); ++i) {
        const Point chord = waypoints[i + 1] - waypoints[i];
        for (int sample = 1; sample <= kSamplesPerSegment; ++sample) {
            const double t = static_cast<double>(sample) / kSamplesPerSegment;
            const Point bend = heading(i) * (1 - t) - heading(i + 1) * t;
            line.push_back(waypoints[i] + chord * (t * t * (3 - 2 * t)) +
                           bend * (glm::length(chord) * t * (1 - t)));
        }
    }
    return line;
}

double lengthOf(const std::vector<Point>& line) {
    double length = 0;
    for (std::size_t i = 1; i < line.size(); ++i) length += glm::distance(line[i - 1], line[i]);
    return length;
}

Point pointAlong(const std::vector<Point>& line, double distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const double step = glm::distance(line[i - 1], line[i]);
        if (distance < step) return line[i - 1] + (line[i] - line[i - 1]) * (distance / step);
        distance -= step;
    }
    return line.back();
}

}  // namespace

Course Course::ofPath(const Statement& path, Point shift, bool mirrored) {
    Course course;
    std::vector<Point> waypoints;
    for (const std::string& word : path.words()) {
        const Waypoint next = readWaypoint(word, path, shift, mirrored);
        if (waypoints.empty() || next.point != waypoints.back()) waypoints.push_back(next.point);
        course.leaves_ = next.offScreen;
    }
    if (waypoints.size() < 2) path.fail("a path needs two points");

    // The game spends the same time between any two points, so their spacing sets the speed.
    const std::vector<Point> line = smoothed(waypoints);
    course.length_ = lengthOf(line);
    const double steps = std::ceil(course.length_ / kPointSpacing);
    for (int i = 0; i <= steps; ++i) {
        const double t = i / steps;
        course.points_.push_back(pointAlong(line, course.length_ * (course.leaves_ ? t : t * (2 - t))));
    }
    return course;
}

Course Course::ofLoop(const Statement& loop, bool mirrored) {
    Course course;
    course.points_ = {Point(0)};
    for (const std::string& word : loop.words())
        course.points_.push_back(readWaypoint(word, loop, {}, mirrored).point);
    course.points_.emplace_back(0);
    return course;
}

double Course::secondsAt(double speed) const {
    return length_ / speed * (leaves_ ? 1 : kBrakingTime);
}

Record Course::record() const {
    const Point start = points_.front();
    std::vector<std::string> offsets;
    for (const Point& point : points_)
        offsets.push_back(Record::join({point.x - start.x, point.y - start.y}));
    return Record()
        .set("startPos", Record::join({start.x + kMiddle, start.y}))
        .set("points", Record::join(offsets, ','));
}

}  // namespace builder
