#pragma once

#include <functional>
#include <vector>

#include "data/LevelData.h"
#include "engine/scene/Layer.h"
#include "engine/ui/Widget.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// A dialogue over a darkened screen. The speakers slide in from the sides, and the player taps from line to
/// line.
class Story : public Layer {
public:
    static constexpr int kTag = 10001;

    /// Plays the lines on top of `node`, then calls `backFunc`; at once, if there are none.
    static void show(Node* node, std::vector<StoryData> lines, std::function<void()> backFunc);

    /// Reads the speakers' portraits, for a story that will interrupt a running battle.
    static void preload(const std::vector<StoryData>& lines);

    static Ref<Story> create(std::vector<StoryData> lines) { return make<Story>(std::move(lines)); }
    explicit Story(std::vector<StoryData> lines) : lines_(std::move(lines)) {}
    bool init() override;

    std::function<void()> getBackFunc() const { return backFunc_; }
    void setBackFunc(std::function<void()> backFunc) { backFunc_ = std::move(backFunc); }

protected:
    void onEntryFinished() override;

private:
    bool touchBegan();
    /// Shows the next line, or finishes after the last.
    void changeContent();
    /// The speaker's portrait, saying that line.
    Widget* getStoryItem(const StoryData& line);
    void moveIntoScreenBySpeaker(Widget& portrait, const StoryData& line);
    void moveOutofScreenBySpeaker(Widget& portrait, const StoryData& line);
    void enableTouch() { touchEnabled_ = true; }

    std::function<void()> backFunc_;
    bool touchEnabled_ = false;
    std::size_t linesShown_ = 0;
    std::vector<StoryData> lines_;
};

}  // namespace zorvanta
