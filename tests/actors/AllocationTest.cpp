/*
 * Counts heap requests by replacing the global operators new and delete, and shows by that count
 * that warm pools serve a burst of bullets and items without allocating. A large round fills the
 * pools, then a smaller one with the same records has to cost nothing.
 */
#include <cstdlib>

#include "tests/actors/Arena.h"

namespace {

// Counted per thread, so requests made on other threads do not disturb the test.
thread_local long allocations = 0;

}  // namespace

// Box2D has an allocator of its own, so these count only the game's and the engine's requests.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    return std::malloc(size);
}

void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    // Forwarded so that these requests are counted too.
    return operator new(size);
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}

namespace tests {
namespace {

TEST(Allocation, WarmPoolsAllocateNothing) {
    Arena arena;
    arena.flyHero(4).setCurrWeaponLevel(3);
    arena.flyWingman(1);
    arena.items->setHandler(nullptr);
    Enemy& owner = arena.placeEnemy({100, 700}, kThreeShots);

    const auto play = [&](int copies) {
        const long before = allocations;
        for (int copy = 0; copy < copies; ++copy) {
            // Ids 900 to 908, nine records, so twelve copies ask for 108 bullets before mothers
            // add theirs.
            for (int id = kPlain; id <= kFlyingMother; ++id) {
                arena.bullets->createBullet(
                    DataCenter::getInstance()->getBulletDatas().at(id),
                    {.position = {400, 700}, .direction = kDown, .speed = 300, .ownerEnemy = &owner});
            }
            for (const int id : {1, 2, 4, 11}) arena.items->createFallItem(id, 1, {240, 400});
        }
        arena.items->getAllItems();
        arena.wait(8);
        return allocations - before;
    };
    // If this were 0, the zeros below would prove nothing.
    EXPECT_GT(play(12), 0) << "the count must see a cold pool";
    for (int weapon = 1; weapon <= 8; ++weapon) {
        arena.armWeapon(weapon);
        // Arming replaces the weapon, so each one is warmed anew, with four times the load that is
        // then measured.
        play(12);
        EXPECT_EQ(play(3), 0) << "with weapon " << weapon;
    }
}

}  // namespace
}  // namespace tests
