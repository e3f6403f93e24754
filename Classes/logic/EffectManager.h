#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "actors/ActorProtocols.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Layer.h"
#include "logic/BattleProtocols.h"
#include "utils/Prelude.h"

namespace zorvanta {

class Enemy;
class Hero;
struct BulletData;

/// Plays a battle's explosions, sparks and warnings. An armature that has played is kept for the next effect
/// of its name, so there are only as many of a kind as ever showed at once.
class EffectManager : public Layer, public BulletEffectProtocol {
public:
    static Ref<EffectManager> create() { return make<EffectManager>(); }

    EffectProtocol* getHandler() const { return handler_; }
    void setHandler(EffectProtocol* handler) { handler_ = handler; }

    /// Effects run by themselves; this is their place in the battle's frame.
    void Update(float /*step*/) {}

    /// A hidden armature to place, play and show; it comes back when its movement completes. Null, with an
    /// error logged, when the file is missing.
    Armature* fetchEffectArmature(std::string_view folder, std::string_view name);

    /// Plays the armature's first movement once.
    void playBulletHitEffect1(std::string_view name, Vec2 position);
    /// Plays the movement that is named like the armature.
    void playBombEffect(std::string_view name, Vec2 position);

    void playBulletHitEffect(const BulletData& bullet, Vec2 position);
    void playBulletClearEffect(Vec2 position) override;
    void playEnemyDeathEffect(const Enemy* enemy);
    void playHeroDeathEffect(const Hero* hero);
    void playProtectMissionFailedEffect(Vec2 position);
    /// The N-bomb's flash.
    void playBiShaEffect();

    /// The handler hears when it is over.
    void showBossWarning();
    /// Marks the lane of a missile, and calls back when the warning is over.
    void showBombWarning(float x, std::function<void()> callback);

private:
    void explode(const char* name, const char* sound, Vec2 position);
    Armature* showAt(std::string_view name, Vec2 position);
    void recycleEffectArmature(Armature& armature, MovementEvent event, const std::string& movement);

    EffectProtocol* handler_ = nullptr;
    std::map<std::string, std::vector<Armature*>, std::less<>> idleArmatures_;
    /// All missile warnings last equally long, so they end in the order in which they began.
    std::deque<std::function<void()>> missileCallbacks_;
};

}  // namespace zorvanta
