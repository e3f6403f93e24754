#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/scene/Node.h"

namespace engine {

enum class MovementEvent { Start, Complete, LoopComplete };
enum class Loop { AsAuthored = -1, Once = 0, Forever = 1 };

/// A figure of jointed pictures that plays named movements. Its position is its origin; its name is that of
/// its file; its content size is that of its rest pose. One that is not playing costs a frame nothing but its
/// drawing.
class Armature : public Node {
public:
    using MovementHandler = std::function<void(Armature&, MovementEvent, const std::string& movement)>;

    /// Null, with an error logged, when the ArmatureDataManager holds nothing under that name.
    static Ref<Armature> create(const std::string& name);
    explicit Armature(Ref<const ArmatureData> data);

    /// Starts a movement from its beginning and lifts a pause. An unknown one logs an error.
    void play(std::string_view movement, Loop loop = Loop::AsAuthored);
    void playIndex(int index, Loop loop = Loop::AsAuthored);
    /// Ends the movement where it is, without an event.
    void stop();
    void pause();
    void resume();
    /// Holds the present movement, or else the first, at one of its frames (60 to the second, from 0).
    void pauseAtFrame(int frame);
    void setSpeed(float speed) { speed_ = speed; }
    /// The handler may play another movement, or remove the armature.
    void setMovementHandler(MovementHandler handler);

    bool isPlaying() const { return playing_ && !paused_; }
    /// The movement that was started last; empty before the first.
    std::string_view movementName() const;
    int movementCount() const { return static_cast<int>(data_->movements.size()); }

    /// The bones with their rest places, and the collider outlines, all in the armature's own space.
    const std::vector<Bone>& bones() const { return data_->bones; }
    const std::vector<Outline>& colliders() const { return data_->colliders; }
    const ArmatureData& data() const { return *data_; }

protected:
    void update(float dt) override;
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void start(const Movement& movement, Loop loop);
    void followPlayState();
    void report(MovementEvent event);

    Ref<const ArmatureData> data_;
    const Movement* movement_ = nullptr;
    float time_ = 0;
    float speed_ = 1;
    bool looping_ = false;
    bool playing_ = false;
    bool paused_ = false;
    std::shared_ptr<const MovementHandler> handler_;
};

}  // namespace engine
