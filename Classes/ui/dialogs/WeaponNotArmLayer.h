#pragma once

#include <functional>

#include "ui/Dialog.h"

namespace zorvanta {

/// Reminds a player who owns no secondary weapon of them, before a level starts.
class WeaponNotArmLayer : public Dialog {
public:
    using Callback = std::function<void()>;

    static Ref<WeaponNotArmLayer> create() { return make<WeaponNotArmLayer>(); }
    bool init() override;

    const Callback& getForceCallback() const { return forceCallback_; }
    /// Runs when the player starts all the same.
    void setForceCallback(Callback callback) { forceCallback_ = std::move(callback); }
    const Callback& getArmCallBack() const { return armCallback_; }
    /// Runs when the player wants a weapon first.
    void setArmCallBack(Callback callback) { armCallback_ = std::move(callback); }

private:
    void menuCloseCallback() { leaveBy(forceCallback_); }
    void menuGoCallback() { leaveBy(armCallback_); }
    void leaveBy(const Callback& choice);

    Callback forceCallback_;
    Callback armCallback_;
};

}  // namespace zorvanta
