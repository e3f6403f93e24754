/*
 * Ties an actor to a Box2D body and converts the game's pixels to metres, 32 to one. `create`
 * makes an empty body that remembers its actor, the add methods hang sensor shapes on it, and
 * `moveTo` makes it follow the actor. The free functions lead back from a fixture to its category
 * and actor.
 */
#include "actors/SensorBody.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>

namespace zorvanta {
namespace {

/// Well above the distance at which Box2D welds two corners into one.
constexpr float kThinnestShape = 0.5f;

b2Vec2 toMeters(Vec2 pixels) {
    return {pixels.x / kPixelsPerMeter, pixels.y / kPixelsPerMeter};
}

template <class... Categories>
constexpr std::uint16_t bits(Categories... categories) {
    return (static_cast<std::uint16_t>(categories) | ...);
}

// Box2D pairs two fixtures only if each one's mask holds the other's category, so the cases must
// stay symmetric: Enemy lists HeroBullet, and HeroBullet lists Enemy. Harmless gets 0 and touches
// nothing.
std::uint16_t maskOf(Category category) {
    switch (category) {
        using enum Category;
        case Enemy: return bits(Hero, HeroBullet, WeaponBullet, FreightPlane);
        case Hero:
        case FreightPlane: return bits(Enemy, EnemyBullet);
        case HeroBullet:
        case WeaponBullet: return bits(Enemy);
        case EnemyBullet: return bits(Hero, FreightPlane);
        case Harmless: break;
    }
    return 0;
}

void attach(b2Body& body, const b2Shape& shape, Category category) {
    b2FixtureDef fixture;
    fixture.shape = &shape;
    fixture.density = 1;
    fixture.isSensor = true;
    fixture.filter.categoryBits = bits(category);
    fixture.filter.maskBits = maskOf(category);
    body.CreateFixture(&fixture);
}

/// The triangle's height over its longest side.
float thickness(Vec2 a, Vec2 b, Vec2 c) {
    // For the corners (0, 0), (4, 0) and (0, 3) this is 12, and 12 / 5 gives a thickness of 2.4.
    const float doubleArea = std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
    const float longest = std::max({length(b - a), length(c - b), length(a - c)});
    return longest > 0 ? doubleArea / longest : 0;
}

// Tries each set of three corners, at most 56 for 8 corners. One thick triangle is enough, because
// the hull contains it. With fewer than three corners the innermost loop never runs.
bool enclosesArea(std::span<const Vec2> corners) {
    for (std::size_t a = 0; a < corners.size(); ++a) {
        for (std::size_t b = 0; b < a; ++b) {
            for (std::size_t c = 0; c < b; ++c) {
                if (thickness(corners[a], corners[b], corners[c]) >= kThinnestShape) return true;
            }
        }
    }
    return false;
}

}  // namespace

bool SensorBody::create(b2World* world, Node& actor, Category category, float radians) {
    if (body_ || !world) return false;
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.bullet = category != Category::Enemy && category != Category::WeaponBullet;
    definition.position = toMeters(actor.getPosition());
    definition.angle = radians;
    // Holds the address of the Node itself, because `actorOf` casts it back to that type.
    definition.userData.pointer = reinterpret_cast<std::uintptr_t>(&actor);
    body_ = world->CreateBody(&definition);
    category_ = category;
    return true;
}

// Box2D cannot destroy a body while its world is stepping, so keep this out of contact callbacks.
// Once the pointer is cleared, `create` works again.
void SensorBody::destroy() {
    if (b2Body* body = std::exchange(body_, nullptr)) body->GetWorld()->DestroyBody(body);
}

bool SensorBody::addBox(Size size) {
    if (!body_ || std::min(size.width, size.height) < kThinnestShape) return false;
    // Box2D takes half the width and height: 64 by 32 pixels become 1 by 0.5 metres.
    const b2Vec2 half = toMeters(size.center());
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y);
    attach(*body_, box, category_);
    return true;
}

bool SensorBody::addPolygon(std::span<const Vec2> corners) {
    std::array<b2Vec2, b2_maxPolygonVertices> vertices;
    if (!body_ || corners.size() > vertices.size() || !enclosesArea(corners)) return false;
    std::ranges::transform(corners, vertices.begin(), toMeters);
    b2PolygonShape polygon;
    polygon.Set(vertices.data(), static_cast<int>(corners.size()));
    attach(*body_, polygon, category_);
    return true;
}

void SensorBody::addCircle(float radius) {
    if (!body_) return;
    b2CircleShape circle;
    circle.m_radius = radius / kPixelsPerMeter;
    attach(*body_, circle, category_);
}

void SensorBody::moveTo(Vec2 position, float radians) {
    if (body_) body_->SetTransform(toMeters(position), radians);
}

void SensorBody::appendFixturesTo(std::vector<b2Fixture*>& fixtures) const {
    if (!body_) return;
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixtures.push_back(fixture);
    }
}

Category categoryOf(const b2Fixture& fixture) {
    // The cast works because `attach` gives each fixture a single category bit.
    return static_cast<Category>(fixture.GetFilterData().categoryBits);
}

Node* actorOf(b2Fixture& fixture) {
    return reinterpret_cast<Node*>(fixture.GetBody()->GetUserData().pointer);
}

std::optional<float> castRay(const b2Fixture& fixture, Vec2 from, Vec2 to) {
    // The 1 lets the ray run its full length, and the 0 picks the only child that these shapes
    // have. A ray that starts inside the shape does not hit it.
    b2RayCastOutput hit;
    if (!fixture.RayCast(&hit, {toMeters(from), toMeters(to), 1}, 0)) return std::nullopt;
    return hit.fraction;
}

}  // namespace zorvanta
