/*
 * Plays the movements of a jointed figure and draws its bones. Starting a movement resets the time
 * and turns on the node's updates; update advances the time, wraps or ends the movement and tells
 * the handler; draw works out every bone's pose from that time and then draws the pictures. The
 * armature data is only read here, while movement, time and flags belong to each armature.
 * Whatever changes playing_ or paused_ must call followPlayState afterwards, or the updates no
 * longer match the flags.
 */
#include "engine/armature/Armature.h"

#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteFrame.h"

namespace engine {
namespace {

constexpr float kFrameTime = 1.0f / 60;

// What a bone's children build on, and the frame its pose asks for, which is not yet held to the
// bone's range.
struct PosedBone {
    DrawState state;
    int frame;
};

}  // namespace

Ref<Armature> Armature::create(const std::string& name) {
    if (Ref<const ArmatureData> data = ArmatureDataManager::instance().find(name))
        return make<Armature>(data);
    logError("armature %s is not loaded", name.c_str());
    return nullptr;
}

Armature::Armature(Ref<const ArmatureData> data) : data_(std::move(data)) {
    setName(data_->name);
    Node::setContentSize(data_->restSize);
}

void Armature::play(std::string_view movement, Loop loop) {
    const auto found = std::ranges::find(data_->movements, movement, &Movement::name);
    if (found != data_->movements.end()) return start(*found, loop);
    logError("armature %s has no movement %s", data_->name.c_str(), std::string(movement).c_str());
}

void Armature::playIndex(int index, Loop loop) {
    if (index >= 0 && index < movementCount()) return start(data_->movements[index], loop);
    logError("armature %s has no movement number %d", data_->name.c_str(), index);
}

void Armature::stop() {
    playing_ = false;
    followPlayState();
}

void Armature::pause() {
    paused_ = true;
    followPlayState();
}

void Armature::resume() {
    paused_ = false;
    followPlayState();
}

void Armature::pauseAtFrame(int frame) {
    // The movement is chosen without setting playing_, so a later resume does not set it going.
    // Frame 30 stands at 0.5 seconds; in a movement of 0.4 seconds it is held at 0.4.
    if (!movement_ && movementCount() > 0) movement_ = &data_->movements.front();
    if (movement_) time_ = std::clamp(frame * kFrameTime, 0.0f, movement_->duration);
    pause();
}

void Armature::setMovementHandler(MovementHandler handler) {
    handler_ = handler ? std::make_shared<const MovementHandler>(std::move(handler)) : nullptr;
}

std::string_view Armature::movementName() const {
    return movement_ ? std::string_view(movement_->name) : std::string_view();
}

void Armature::start(const Movement& movement, Loop loop) {
    movement_ = &movement;
    time_ = 0;
    looping_ = loop == Loop::AsAuthored ? movement.loops : loop == Loop::Forever;
    playing_ = true;
    // Lifts the pause and schedules the updates. The event comes last, so that a handler which
    // starts another movement is not overwritten.
    resume();
    report(MovementEvent::Start);
}

void Armature::followPlayState() {
    isPlaying() ? scheduleUpdate() : unscheduleUpdate();
}

void Armature::report(MovementEvent event) {
    // The copy keeps a handler alive that replaces itself.
    if (const auto handler = handler_) (*handler)(*this, event, movement_->name);
}

void Armature::update(float dt) {
    time_ += dt * speed_;
    // movement_ is set here, since only start makes playing_ true. The tolerance lets rounding in
    // the added-up time still count as the end.
    if (time_ < movement_->duration - kTimeTolerance) return;

    if (looping_) {
        // Carries the excess into the next round: at a duration of 1, a time of 1.02 becomes 0.02.
        // The maximum lifts a time that is short by less than the tolerance to 1 and so to 0;
        // otherwise the same round would be reported again on the next update.
        time_ = std::fmod(std::max(time_, movement_->duration), movement_->duration);
        report(MovementEvent::LoopComplete);
    } else {
        time_ = movement_->duration;
        // Stopped before the report, or it would also stop a movement that the handler starts.
        // Nothing follows the report, as the handler may remove the armature.
        stop();
        report(MovementEvent::Complete);
    }
}

void Armature::draw(Renderer& renderer, const DrawState& state) {
    // A pose follows from the time alone, so it is worked out only here, in space that all armatures share.
    static std::vector<PosedBone> posed;
    posed.clear();
    // The node's opacity counts in full, whatever tintStrength is; only its colour is weakened
    // towards white.
    const DrawState root{state.transform,
                         blend(kWhite.withAlpha(state.tint.a), state.tint, data_->tintStrength)};

    for (const Bone& bone : data_->bones) {
        Pose pose = bone.rest;
        if (movement_) {
            // One entry is added for each bone, so the size so far is the index of the present
            // one.
            for (const Channel& channel : movement_->channels[posed.size()]) {
                channel.apply(time_ / movement_->duration, pose);
            }
        }
        // Parents come first in the list, so the parent's entry is already there. The new entry is
        // complete before push_back can move the others, which keeps this reference good for long
        // enough.
        const DrawState& parent = bone.parent < 0 ? root : posed[bone.parent].state;
        posed.push_back(
            {{parent.transform * bone.mount * pose.transform(), parent.tint * pose.tint}, pose.frame});
    }

    // A second pass, because the drawing order need not put parents before children.
    for (const int index : data_->drawOrder) {
        const Bone& bone = data_->bones[index];
        const auto& [boneState, frame] = posed[index];
        // A frame out of range shows the nearest picture: of three frames, 5 gives the last and -1
        // the first.
        const int lastFrame = static_cast<int>(bone.frames.size()) - 1;
        const SpriteFrame* picture = data_->pictures[bone.frames[std::clamp(frame, 0, lastFrame)]];
        if (!picture || boneState.tint.a == 0) continue;
        picture->draw(renderer, boneState.transform, picture->boundsAboutPivot(), boneState.tint, bone.blend);
    }
}

}  // namespace engine
