/*
 * Plays a film once and then moves to the splash scene. It can end in two ways, by a touch or by
 * the film's completion followed by a short pause, and both meet in goNextScene.
 */
#include "scene/StoryScene.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "scene/SplashScene.h"
#include "utils/ArmatureHelper.h"
#include "utils/ResourceNames.h"

namespace zorvanta {
namespace {

constexpr char kFilm[] = "piantou";
constexpr char kSkipHint[] = "ui/ui483.png";

constexpr float kFilmSpeed = 1.5f;
constexpr float kHintMargin = 10;
constexpr float kLingerSeconds = 0.8f;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

bool StoryScene::init() {
    Armature* film = addChild(ArmatureHelper::createArmature(folder::kAnimates, kFilm));
    Sprite* hint = addChild(Sprite::create(kSkipHint));
    if (!film || !hint) return false;

    film->setPosition(visibleCenter());
    film->setSpeed(kFilmSpeed);
    film->setMovementHandler([this](Armature&, MovementEvent event, const std::string&) {
        // Other movement events are ignored; the handler is set before playback starts so that
        // none is missed.
        if (event == MovementEvent::Complete) recycleEffectArmature();
    });
    film->playIndex(0);

    hint->setAnchorPoint({1, 0});
    // The anchor is the hint's lower right corner: on a width of 800 it sits at (790, 10).
    hint->setPosition({visibleSize().width - kHintMargin, kHintMargin});

    const auto skip = [this](const Touch&) {
        goNextScene();
        return true;
    };
    listenToTouches({.began = skip, .swallow = true});
    return true;
}

void StoryScene::recycleEffectArmature() {
    runAction(act::sequence({act::delay(kLingerSeconds), act::call([this] { goNextScene(); })}));
}

void StoryScene::goNextScene() {
    // A touch during the 0.8 seconds of lingering would otherwise replace the scene twice.
    if (leaving_) return;
    leaving_ = true;
    Director::instance().replaceScene(SplashScene::createScene(), transition::fade(kFadeSeconds));
}

}  // namespace zorvanta
