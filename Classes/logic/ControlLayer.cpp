/*
 * Places the fighter from two stored points, the finger's start and its own, plus the finger's
 * whole way since then, so that no rounding errors add up during a drag.
 */
#include "logic/ControlLayer.h"

#include <glm/common.hpp>

#include "actors/heroes/Hero.h"
#include "logic/UserData.h"

namespace zorvanta {

bool ControlLayer::init() {
    const auto follow = std::bind_front(&ControlLayer::touchMoved, this);
    listenToTouches(
        {.began = std::bind_front(&ControlLayer::touchBegan, this), .moved = follow, .ended = follow});
    return true;
}

void ControlLayer::setHero(Hero* hero) {
    hero_ = hero;
    if (hero_) heroStart_ = hero_->getPosition();
}

bool ControlLayer::touchBegan(const Touch& touch) {
    if (hero_) {
        touchStart_ = toLocal(touch.location);
        heroStart_ = hero_->getPosition();
    }
    return true;
}

void ControlLayer::touchMoved(const Touch& touch) {
    if (!UserData::getInstance()->getGamePause()) moveHero(toLocal(touch.location) - touchStart_);
}

void ControlLayer::moveHero(Vec2 displacement) {
    if (!hero_) return;
    const Vec2 margin = hero_->getBoundRect().size().center();
    hero_->setPosition(
        glm::max(glm::min(heroStart_ + displacement, visibleSize().toVec2() - margin), margin));
}

}  // namespace zorvanta
