#include "scene/FightScene.h"

#include <box2d/b2_world.h>

#include "logic/GameManager.h"

namespace zorvanta {
namespace {

constexpr int kSolverIterations = 5;

/// The mean time of all battle frames since the game started. One slow frame hardly moves it, so nothing
/// leaps across the screen after a hitch.
float meanFrameTime(float dt) {
    // In a float, the sum of a few hours would round every frame's share by several percent.
    static double frameTimeSum = 0;
    static std::int64_t frameCount = 0;
    frameTimeSum += dt;
    return static_cast<float>(frameTimeSum / static_cast<double>(++frameCount));
}

}  // namespace

Ref<FightScene> FightScene::create() {
    return make<FightScene>();
}

FightScene::FightScene() : phyWorld_(std::make_unique<b2World>(b2Vec2(0, 0))) {}

FightScene::~FightScene() = default;

bool FightScene::init() {
    phyWorld_->SetAllowSleeping(false);
    // Each of these would walk all bodies in every step for nothing: sensors have no impacts, and `update`
    // clears.
    phyWorld_->SetContinuousPhysics(false);
    phyWorld_->SetAutoClearForces(false);
    gameManager_ = addChild(GameManager::create(phyWorld_.get()));
    if (!gameManager_) return false;
    scheduleUpdate();
    return true;
}

void FightScene::update(float dt) {
    const float step = meanFrameTime(dt);
    phyWorld_->Step(step, kSolverIterations, kSolverIterations);
    phyWorld_->ClearForces();
    gameManager_->Update(step);
}

}  // namespace zorvanta
