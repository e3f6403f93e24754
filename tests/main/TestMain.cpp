#include <gmock/gmock.h>

#include <cstdlib>

#include "tests/support/LogWatch.h"

/// Graphics and sound drivers keep what they allocate until the process ends, and are unloaded before the
/// leak check can name them.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer looks for this name.
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL\nleak:libfontconfig\nleak:<unknown module>\n";
}

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    testing::InitGoogleMock(&argc, argv);
    tests::failOnLoggedErrors();
    return RUN_ALL_TESTS();
}
