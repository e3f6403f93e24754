#pragma once

namespace tests {

/// Holds back the reply to every request that the game makes while this lives. Requests go out one at a time,
/// and ahead of them it puts one that nobody answers.
class SlowLine {
public:
    SlowLine();
    ~SlowLine();
    SlowLine(const SlowLine&) = delete;
    SlowLine& operator=(const SlowLine&) = delete;

private:
    int listener_;
};

}  // namespace tests
