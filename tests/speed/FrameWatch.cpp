/*
 * Measures what frames cost to draw and notes which files the main thread looks for. A callback
 * draws each frame once more into a renderer that only counts; a count above the record leads to a
 * real snapshot, which is slower but exact. Both callbacks refer to the watch, so the destructor
 * replaces them before the object goes.
 */
#include "FrameWatch.h"

#include <gtest/gtest.h>

#include <glm/common.hpp>
#include <thread>

#include "engine/io/Files.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Screen.h"

namespace tests {
using namespace engine;

namespace {

constexpr char kService[] = "FrameWatch";

/// Counts a call wherever the texture, the clip or the mask changes between two quads that reach the screen.
/// It cuts nothing away at a clip, so it may count more than GL makes, but never fewer.
class DrawCallCounter : public Renderer {
public:
    int calls() const { return calls_; }

    void drawQuad(const Texture* texture, const std::array<Corner, 4>& corners, Color color, Blend) override {
        // An unseen quad leaves batch_ as it is, so it does not split a run of one texture.
        if (color.a == 0 || isOffScreen(corners)) return;
        // An empty batch_ differs from every texture, even a null one, so the first quad after a
        // reset counts. Textures A, A, B, A make three calls.
        if (std::exchange(batch_, texture) != texture) ++calls_;
    }

    void clip(const Rect&, const std::function<void()>& drawContent) override { drawApart(drawContent); }

    void mask(const std::function<void()>& drawShape, bool,
              const std::function<void()>& drawContent) override {
        drawApart(drawShape);
        drawApart(drawContent);
    }

private:
    // Tests the box around the corners. A turned quad may lie outside while its box reaches in,
    // and is then counted.
    bool isOffScreen(const std::array<Corner, 4>& corners) const {
        const auto& [a, b, c, d] = corners;
        const Vec2 low = glm::min(glm::min(a.position, b.position), glm::min(c.position, d.position));
        const Vec2 high = glm::max(glm::max(a.position, b.position), glm::max(c.position, d.position));
        return high.x <= 0 || high.y <= 0 || low.x >= screen_.width || low.y >= screen_.height;
    }

    // The resets keep a batch from running across either edge: texture A before, inside and after
    // a clip makes three calls.
    void drawApart(const std::function<void()>& draw) {
        batch_.reset();
        draw();
        batch_.reset();
    }

    Size screen_ = visibleSize();
    std::optional<const Texture*> batch_;
    int calls_ = 0;
};

}  // namespace

FrameWatch::FrameWatch(Stage& stage) : stage_(stage) {
    Scheduler::instance().everyFrame(kService, [this](float) { lookAtFrame(); });
    // The watcher compares the asking thread with the one that built the watch. Looks from other
    // threads are dropped, so the list changes on one thread and needs no lock.
    setFileWatcher([this, mainThread = std::this_thread::get_id()](std::string_view path) {
        if (std::this_thread::get_id() == mainThread) filesAwaited_.emplace_back(path);
    });
}

FrameWatch::~FrameWatch() {
    Scheduler::instance().everyFrame(kService, [](float) {});
    setFileWatcher(nullptr);
}

void FrameWatch::lookAtFrame() {
    DrawCallCounter counter;
    Director::instance().draw(counter);
    // The count is an upper bound, so one that does not pass the record cannot hide a new one.
    // With a record of 30, a count of 35 may turn out to be 28 real calls, and the maximum keeps
    // 30.
    if (counter.calls() <= mostDrawCalls_) return;

    const int real = stage_.snapshot().drawCalls;
    EXPECT_LE(real, counter.calls()) << "the count misses calls in frame " << stage_.frame();
    mostDrawCalls_ = std::max(mostDrawCalls_, real);
}

}  // namespace tests
