#pragma once

#include <gmock/gmock.h>

#include "engine/ui/Layout.h"
#include "tests/support/Paths.h"
#include "tests/support/Stage.h"

namespace tests {

/// A stage of 480 x 800 for layouts that a test writes itself.
class LayoutFixture : public testing::Test {
protected:
    std::string write(std::string_view content, const std::string& extension = ".json") {
        return scratch.write(std::to_string(++files_) + extension, content).string();
    }
    engine::Widget* show(std::string_view layout) { return stage.add(engine::loadLayout(write(layout))); }

    Stage stage;
    ScratchDirectory scratch;

private:
    int files_ = 0;
};

}  // namespace tests
