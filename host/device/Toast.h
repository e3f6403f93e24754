#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace host {

/// A message that shows for a moment over whatever is on screen. A new one pushes the others up.
class Toast : public engine::Node {
public:
    static void show(const std::string& message);
    /// The messages on screen now, oldest first.
    static std::vector<std::string> showing();

    explicit Toast(std::string message) : message_(std::move(message)) {}
    bool init() override;

protected:
    /// Not an action, because pausing the game holds those.
    void update(float dt) override;

private:
    static std::vector<Toast*> all();

    std::string message_;
    float age_ = 0;
};

}  // namespace host
