#pragma once

namespace zorvanta {

/// What the pause menu asks of the HUD.
class PauseProtocol {
public:
    virtual void continueGame() = 0;

protected:
    ~PauseProtocol() = default;
};

}  // namespace zorvanta
