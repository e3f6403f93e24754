/*
 * Creates the application object in the engine's start hook, then answers the engine's life-cycle
 * calls. The launch sets the frame rate and the design resolution, starts the analytics, prepares
 * the resources, and last puts up the first scene. Leaving for the background stops the frames,
 * pauses the music and tells the analytics; coming back reverses each of these.
 */
#include "AppDelegate.h"

#include "data/ResourcesDecode.h"
#include "engine/audio/Audio.h"
#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "platform/UmengHelper.h"
#include "scene/LogoScene.h"

void engine::startHook() {
    logDebug("main: creating the application");
    immortal<zorvanta::AppDelegate>();
}

namespace zorvanta {
namespace {

constexpr Size kDesignResolution{480, 800};
constexpr float kFrameInterval = 1.0f / 60;
constexpr char kAnalyticsChannel[] = "GooglePlay";
/// A file in this folder is read in place of the one with the same name outside it.
constexpr char kOverrideFolder[] = "resX";

}  // namespace

void AppDelegate::prepareResources() {
    ResourcesDecode::sharedDecode()->setDecodeKey(ZORVANTA_CIPHER_KEY, kResourceSignature);
    prependSearchPath(kOverrideFolder);
}

SurfaceAttributes AppDelegate::surfaceAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::didFinishLaunching() {
    Director& director = Director::instance();
    director.setFrameInterval(kFrameInterval);
    setDesignResolution(kDesignResolution);
    UmengHelper::mobclickStart(ZORVANTA_ANALYTICS_KEY, kAnalyticsChannel);
    // The scene below may load files while it is built, so the key and the search path have to be
    // set first.
    prepareResources();
    director.replaceScene(LogoScene::createScene());
    return true;
}

void AppDelegate::didEnterBackground() {
    Director::instance().stopFrames();
    Audio::instance().pauseMusic();
    UmengHelper::mobclickEnterBg();
}

void AppDelegate::willEnterForeground() {
    Director::instance().startFrames();
    Audio::instance().resumeMusic();
    UmengHelper::mobclickEnterFg();
}

}  // namespace zorvanta
