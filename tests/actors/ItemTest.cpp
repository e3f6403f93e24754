/*
 * Follows dropped items from their appearance to their collection or their exit from the field.
 * The records in itemArena give one item per type with known values, and the helpers drop an item,
 * send one to the fighter or run the arena until the list of active items is empty. What a
 * collected item does is read from the referee as text. Most tests let the arena advance time,
 * while those that measure single steps call Update on the item itself.
 */
#include "tests/actors/Arena.h"

namespace tests {
namespace {

// The values count up from 901 and have to match the ids and the order of the records below. The
// last one has a type with no effect behind it.
enum ItemId { kDiamond = 901, kPower, kHealth, kGuard, kGold, kUnknownType };

Arena itemArena() {
    return Arena({Arena::Records{"Items", R"(
        <i id="901" type="1" value="10" pickupDistance="50" aniName="baoshi1.png"/>
        <i id="902" type="2" value="1" pickupDistance="50" aniName="huolitisheng"/>
        <i id="903" type="3" value="30" pickupDistance="50" aniName="huolitisheng"/>
        <i id="904" type="4" value="2500" pickupDistance="50" aniName="huolitisheng"/>
        <i id="905" type="5" value="100" pickupDistance="50" aniName="coin"/>
        <i id="906" type="9" value="100" pickupDistance="50" aniName="huolitisheng"/>)"}});
}

/// Drops an item on an empty field.
Item& drop(Arena& arena, int id, Vec2 position, int total = 1) {
    // The new item is appended, so it is found at the back of the active list. The total is the
    // size of the group it belongs to and affects how far it may scatter.
    arena.items->createFallItem(id, total, position);
    return *arena.items->getActiveItems().back();
}

// False means that time ran out with items still on the field, so callers assert the result.
bool waitUntilNoneLeft(Arena& arena) {
    return arena.waitUntil([&] { return arena.items->getActiveItems().empty(); });
}

/// A power-up that has just set off to the fighter, which waits `gap` above it.
Item& sendToHero(Arena& arena, float gap) {
    Item& item = drop(arena, kPower, {240, 300});
    // Measured from the item's actual position and not from the drop point, so the gap is exact.
    // Auto-pick lets it set off from beyond the pickup distance of 50.
    arena.hero->setPosition(item.getPosition() + Vec2(0, gap));
    item.setAutoPick(true);
    item.Update(0);  // Notices the fighter without moving.
    EXPECT_TRUE(item.getPickuping());
    return item;
}

TEST(Item, EachTypeHasItsEffectAndIsReused) {
    const std::map<int, std::vector<std::string>> effects = {
        {kDiamond, {"diamond 10"}}, {kPower, {"power 1"}}, {kHealth, {"health 30"}},
        {kGuard, {"guard 2.5"}},    {kGold, {"gold 100"}}, {kUnknownType, {}},
    };
    Arena arena = itemArena();
    // The second round must take the items of the first again: after twelve drops there are still
    // only six children. An item's auto-pick flag has to be cleared for that, since the first
    // round had set it.
    for (int round = 0; round < 2; ++round) {
        for (const auto& [id, effect] : effects) {
            EXPECT_FALSE(drop(arena, id, {100, 600}).getAutoPick());
            arena.items->getAllItems();
            ASSERT_TRUE(waitUntilNoneLeft(arena));
            EXPECT_EQ(arena.referee.take(), effect);
        }
    }
    EXPECT_EQ(arena.items->getChildren().size(), effects.size());
}

TEST(Item, OnlyANearAndLivingFighterAttractsIt) {
    struct Case {
        float sideways;
        bool alive;
        bool collected;
    };
    Arena arena = itemArena();
    // The pickup distance is 50, so 40 to the side is near enough and 51 is not. A dead fighter
    // attracts nothing even at 0. Uncollected items leave the field by themselves, so the wait
    // ends in all three cases.
    for (const Case& each : {Case{40, true, true}, Case{51, true, false}, Case{0, false, false}}) {
        arena.hero->setAlive(each.alive);
        // The item may land beside its drop point, so the fighter is placed relative to where it
        // really is.
        arena.hero->setPositionX(drop(arena, kDiamond, {240, 300}).getPosition().x + each.sideways);
        ASSERT_TRUE(waitUntilNoneLeft(arena));
        EXPECT_EQ(arena.referee.take().size(), each.collected) << each.sideways;
    }
}

// A dead fighter draws nothing new, but what was already on its way still gets there and counts.
TEST(Item, OneOnItsWayWhenTheFighterDiesIsStillCollected) {
    Arena arena = itemArena();
    sendToHero(arena, 200);
    arena.hero->setAlive(false);
    ASSERT_TRUE(waitUntilNoneLeft(arena));
    EXPECT_THAT(arena.referee.take(), ElementsAre("power 1"));
}

TEST(Item, ItsStepToTheFighterGrowsEachFrameUpToTwentyAndItArrivesWithin22) {
    Arena arena = itemArena();
    Item& far = sendToHero(arena, 500);
    std::vector<float> steps;
    for (int frame = 0; frame < 6; ++frame) {
        const float before = far.getPosition().y;
        // The speed starts at 100 per second and grows by as much each frame: 0.05 s gives 5, then
        // 10, 15 and 20, where it stays.
        far.Update(0.05f);
        steps.push_back(far.getPosition().y - before);
    }
    EXPECT_THAT(steps,
                testing::Pointwise(testing::FloatNear(0.01f), std::vector<float>{5, 10, 15, 20, 20, 20}));
    far.setVisible(false);

    // A frame of 1/200 s is a step of half a pixel.
    for (const auto& [gap, collected] : {std::pair{22.5f, true}, {22.6f, false}}) {
        Item& item = sendToHero(arena, gap);
        // The step of 0.5 comes before the distance check: 22.5 becomes 22 and is collected, 22.6
        // becomes 22.1 and is not.
        item.Update(1.0f / 200);
        EXPECT_EQ(item.isVisible(), !collected) << gap;
        EXPECT_EQ(arena.referee.take().size(), collected ? 1 : 0) << gap;
        item.setVisible(false);
    }
}

TEST(Item, AtAWinGoldComesAsItBeginsToFallAndADiamondALittleLater) {
    Arena arena = itemArena();
    for (const auto& [id, frames] : {std::pair{kGold, 1}, {kDiamond, 18}}) {
        const Item& item = drop(arena, id, {240, 500});
        arena.items->getAllItems();
        // Steps for as long as the item rises; y holds the height before the step, and starting it
        // below the field lets the first comparison pass.
        for (float y = -1; item.getPosition().y > y; arena.step()) y = item.getPosition().y;
        int falling = 0;
        // Counts the frames from the top until the item sets off. The limit of 100 keeps a failure
        // from looping forever.
        for (; !item.getPickuping() && falling < 100; ++falling) arena.step();
        EXPECT_NEAR(falling, frames, id == kGold ? 0 : 1);
        ASSERT_TRUE(waitUntilNoneLeft(arena));
    }
}

TEST(Item, DiamondsScatterWiderTheMoreThereAre) {
    struct Case {
        int id;
        int total;
        std::pair<float, float> range;
    };
    Arena arena = itemArena();
    // A group of five diamonds widens the range by 2 on either side, whereas fifty gold coins
    // change nothing. The upper end is one less than the lower is deep. Both ends are compared
    // exactly, so it takes many drops to be sure of hitting them.
    for (const Case& each :
         {Case{kDiamond, 5, {-82, 81}}, {kDiamond, 1, {-80, 79}}, {kGold, 50, {-80, 79}}}) {
        std::set<float> offsets;
        for (int i = 0; i < 2000; ++i) {
            // Dropping at x = 0 makes the item's position equal to its offset.
            Item& item = drop(arena, each.id, {0, 400}, each.total);
            offsets.insert(item.getPosition().x);
            item.setVisible(false);
            arena.items->Update(kFrame);
        }
        EXPECT_EQ(std::pair(*offsets.begin(), *offsets.rbegin()), each.range);
    }
}

TEST(Item, APowerUpBouncesAboutAndNeverLeaves) {
    Arena arena = itemArena();
    arena.hero->setAlive(false);
    const Item& item = drop(arena, kPower, {-100, 900});
    // A drop outside the field is moved to the nearest point of the box that the item bounces in,
    // x from 30 to 450 and y from 30 to 770.
    EXPECT_EQ(item.getPosition(), Vec2(30, 770));
    float travelled = 0;
    for (int frame = 0; frame < 1200; ++frame) {
        const Vec2 before = item.getPosition();
        arena.step();
        travelled += length(item.getPosition() - before);
        ASSERT_TRUE((Rect{30, 30, 420, 740}.contains(item.getPosition())));
    }
    // 1200 frames are 20 seconds, and the speed is about 120 per second; the bound is set slightly
    // lower.
    EXPECT_GT(travelled, 20 * 119);
}

TEST(Item, ADropListIsReadInPairs) {
    Arena arena = itemArena();
    // The list alternates id and count. The unknown id 12345 gives nothing but still uses up its
    // count, and the last id is dropped because no count follows it. Two diamonds appear as two
    // items, each with a total of 2.
    arena.items->createFallItems({kDiamond, 2, 12345, 3, kGold, 1, kPower}, {240, 400});
    arena.items->createHeroDeathFallItems(arena.hero);
    std::string dropped;
    for (const Item* item : arena.items->getActiveItems()) {
        dropped += format("%d/%d ", item->getItemData().id, item->getTotalNum());
    }
    EXPECT_EQ(dropped, "901/2 901/2 905/1 4/1 4/1 4/1 ");
}

}  // namespace
}  // namespace tests
