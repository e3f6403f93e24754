#pragma once

#include <gmock/gmock.h>

#include "engine/io/KeyValueStore.h"
#include "tests/game-support/Sandbox.h"
#include "utils/Base64.h"
#include "utils/MD5.h"

namespace tests {

/// A player who has finished the tutorial, in a game with a few small tables.
struct ProfileTest : testing::Test {
    ProfileTest() {
        sandbox.writeTable("Weapons",
                           R"(<w id="1" unlockGold="500"/> <w id="4"/> <w id="5" unlockGold="1"/>)");
        sandbox.writeTable(
            "Wingmans", R"(<w id="1" level="1" unlockGold="100"/> <w id="3" level="1" unlockGold="900"/>)");
        sandbox.loadVeteran();
    }

    /// The store's key for an entry.
    static std::string key(const std::string& name) { return zorvanta::MD5(name).toString(); }
    static engine::KeyValueStore& store() { return engine::KeyValueStore::instance(); }
    static void storeText(const std::string& name, const std::string& text) {
        store().setString(key(name), zorvanta::base64_encode(text));
    }

    Sandbox sandbox{Sandbox::Tables::Empty};
    zorvanta::UserData& profile = *zorvanta::UserData::getInstance();
};

}  // namespace tests
