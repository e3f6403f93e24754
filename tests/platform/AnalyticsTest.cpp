/*
 * Checks the analytics calls through the log lines they leave. A helper calls a reporting function
 * with a range of ids and gathers the event names per id, so that a whole table of ids and events
 * is compared at once.
 */
#include <gmock/gmock.h>

#include "platform/UmengHelper.h"
#include "tests/support/LogWatch.h"

using namespace zorvanta;
using testing::ElementsAre;

namespace {

/// The events sent for each id from 0 to 7, those of one id joined by a space.
std::vector<std::string> eventsById(const std::function<void(int)>& report) {
    std::vector<std::string> events;
    for (int id = 0; id <= 7; ++id) {
        // A new watch for each id keeps the lines of the previous id out of this one.
        const tests::LogWatch log;
        report(id);
        std::string& joined = events.emplace_back();
        // Only the last word of a line is kept. For the first event the added 1 skips the space
        // before it; later ones keep that space as separator, giving "a b".
        for (const std::string& line : log.lines()) joined += line.substr(line.rfind(' ') + joined.empty());
    }
    return events;
}

std::vector<std::string> unlockEvents(void (*unlock)(int, UnlockStage)) {
    return eventsById([unlock](int id) {
        // Four stages are tried, yet no id yields more than two events, so the remaining stages
        // must stay silent.
        for (const int stage : {0, 1, 2, 3}) unlock(id, static_cast<UnlockStage>(stage));
    });
}

TEST(Analytics, OnlyKnownIdsAndStagesSendEvents) {
    // The position in the list is the id: the entries for 0 and 7 are empty.
    EXPECT_THAT(unlockEvents(UmengHelper::unlockWeapon),
                ElementsAre("", "unlock_huoyandan unlock_huoyandan_true",
                            "unlock_genzongdaodan unlock_genzongdaodan_true",
                            "unlock_jiguangpao unlock_jiguangpao_true", "unlock_shandianqiu", "", "", ""));
    EXPECT_THAT(unlockEvents(UmengHelper::unlockWings),
                ElementsAre("", "", "unlock_lizipao unlock_lizipao_true",
                            "unlock_dianjiangpao unlock_dianjiangpao_true",
                            "unlock_diancipao unlock_diancipao_true", "", "unlock_sanshepao", ""));
    EXPECT_THAT(eventsById(UmengHelper::upgrade),
                ElementsAre("", "upgrade_Plane", "upgrade_Shield", "upgrade_Angry", "upgrade_Weapon",
                            "upgrade_Wings", "upgrade_Bomb", ""));
}

TEST(Analytics, TheApplicationKeyStaysOutOfTheLog) {
    const tests::LogWatch log;
    UmengHelper::mobclickStart("secret", "GooglePlay");
    // The exact match on the whole log rules out a second line that holds the key.
    EXPECT_THAT(log.lines(), ElementsAre("analytics: start GooglePlay"));
}

}  // namespace
