#pragma once

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace engine {
class Label;
}

namespace zorvanta {

struct LoadingList;

/// Where a loading scene leads. `READY` is the front screen of the current game mode.
enum class SceneID { MAIN_MENU, READY, FIGHT };

/// The one way between the big screens. It lets go of what the screen before had loaded, asks for the
/// target's files, one a frame so that its animation stays smooth, and fades to the target when all are in.
class LoadScene : public Layer {
public:
    /// Replaces the running scene with a loading scene, without a transition.
    static void goTo(SceneID target);
    static Ref<Scene> createScene(SceneID target) { return Scene::holding(create(target)); }
    static Ref<LoadScene> create(SceneID target) { return make<LoadScene>(target); }
    explicit LoadScene(SceneID target);
    bool init() override;

    SceneID getTarget() const { return target_; }

protected:
    void onEntryFinished() override;
    void update(float dt) override;

private:
    /// A batch of requests to the background loaders.
    struct Tally {
        int count = 0;
        int requested = 0;
        int completed = 0;

        bool hasMore() const { return requested < count; }
        bool isDone() const { return completed == count; }
    };

    void requestArmature(const std::string& file, void (LoadScene::*done)());
    void requestImage(const std::string& file);
    void jsonAsyncCallback() { ++armatures_.completed; }
    void imageAsyncCallback() { ++images_.completed; }
    void gameJsonAsyncCallback() { ++levelArmatures_.completed; }
    /// What a battle needs beyond its list: the waves, then the audio, then the waves' armatures.
    void doExtraLoad();
    /// Also refreshes the percentage.
    bool checkIsDone();
    void goNextScene() const;

    SceneID target_;
    const LoadingList& list_;
    Tally armatures_;
    Tally images_;
    Tally levelArmatures_;
    int extraStep_ = 0;
    int extraStepCount_ = 0;
    Label* progress_ = nullptr;
};

}  // namespace zorvanta
