#pragma once

#include <functional>
#include <string>

#include "engine/scene/Layer.h"
#include "utils/Prelude.h"

namespace zorvanta {

/// Has the device show a short message, and stays on the running scene for a second: to block the screen
/// meanwhile if asked to, and to run a callback at the end. A newer tip replaces it, callback and all.
class UITipPopLayer : public Layer {
public:
    enum class Type { TIP_NO_GOLD = 1, TIP_INFO = 2 };

    /// What follows the tip, unless its owner is gone by then: `{this, [this] { GoldLessTurn(); }}`.
    class Callback {
    public:
        Callback() = default;
        Callback(const Object* owner, std::function<void()> action)
            : owner_(owner), action_(std::move(action)) {}

        void operator()() const {
            if (owner_ && action_) action_();
        }

    private:
        Weak<const Object> owner_;
        std::function<void()> action_;
    };

    static void show(Type type, std::string tip, bool swallow, Callback callback);
    /// A plain message, which blocks nothing.
    static void showInfo(std::string tip);
    /// Says that gold is short, and blocks the screen until the callback runs.
    static void showNoGold(Callback callback);

    static Ref<UITipPopLayer> create(Type type, std::string tip, bool swallow, Callback callback);
    UITipPopLayer(Type type, std::string tip, bool swallow, Callback callback);
    bool init() override;

    void afterShow() { callback_(); }

    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    std::string getTip() const { return tip_; }
    void setTip(std::string tip) { tip_ = std::move(tip); }

private:
    Type type_;
    std::string tip_;
    bool swallow_;
    Callback callback_;
};

}  // namespace zorvanta
