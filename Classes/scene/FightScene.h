#pragma once

#include <memory>

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

class b2World;

namespace zorvanta {

class GameManager;

/// One battle: its physics world, its controller, and the clock that drives both. The level's waves must have
/// been loaded into `DataCenter`.
class FightScene : public Layer {
public:
    static Ref<Scene> createScene() { return Scene::holding(create()); }
    static Ref<FightScene> create();
    FightScene();
    bool init() override;

    b2World* getPhyWorld() const { return phyWorld_.get(); }

protected:
    ~FightScene() override;
    void update(float dt) override;

private:
    std::unique_ptr<b2World> phyWorld_;
    GameManager* gameManager_ = nullptr;
};

}  // namespace zorvanta
