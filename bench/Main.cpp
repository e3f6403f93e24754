/*
 * Times the real battle beside bare Box2D and bare GL, at four bullet counts. main reads the
 * flags, builds the one Rig and registers the benchmarks with a reference to it. The library then
 * calls each of them, which builds its scene afresh and hands `measure` a callable that plays one
 * frame. Building and warming up come before the timed loop, so they stay out of the results.
 */
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include <ctime>

#include "BareQuads.h"
#include "BareWorld.h"
#include "BusyBattle.h"
#include "engine/app/Window.h"
#include "engine/scene/Director.h"

namespace bench {
namespace {
using namespace engine;
using benchmark::State;

/// A process has one game and one GL context, so all benchmarks share them.
struct Rig {
    tests::Player player{tests::veteran().withWingman(1).withWeapon(1),
                         {.height = kScreen.height, .online = true, .tables = {{"Storys", ""}}}};
    // Members are built in the order of their declaration, and this line needs an Application to
    // exist already, so the player has to stay first.
    Window window{
        {.size = kScreen, .surface = Application::current()->surfaceAttributes(), .offscreen = true}};
};

/// One frame an iteration. A software GL driver works on threads of its own, which the CPU column leaves out.
template <class Frame>
void measure(State& state, Frame frame) {
    frame();  // The driver compiles its shaders at the first use.
    const std::clock_t start = std::clock();
    while (state.KeepRunning()) frame();
    // std::clock adds up the processor time of all the process's threads. Over 100 iterations, 600
    // ms is reported as 6.
    const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state.counters["all_threads_ms"] = {milliseconds, benchmark::Counter::kAvgIterations};
}

void battleUpdate(State& state, Rig& rig, int bullets) {
    BusyBattle battle(rig.player, bullets);
    measure(state, [&] { battle.step(); });
    // This can be a little below `bullets`, because step refills the sky before it moves the game
    // on.
    state.counters["flying"] = battle.flyingBullets();
}

void bareBox2D(State& state, Rig& /*rig*/, int bullets) {
    BareWorld world(bullets);
    measure(state, [&] { world.step(); });
}

void battleFrame(State& state, Rig& rig, int bullets) {
    BusyBattle battle(rig.player, bullets);
    measure(state, [&] {
        battle.step();
        rig.window.show([](Renderer& renderer) { Director::instance().draw(renderer); });
        // Waits until GL has carried out the frame; otherwise queued work could be counted in a
        // later one.
        glFinish();
    });
    state.counters["flying"] = battle.flyingBullets();
}

void bareQuads(State& state, Rig& /*rig*/, int bullets) {
    BareQuads quads(bullets);
    measure(state, [&] {
        quads.draw();
        glFinish();
    });
}

void registerAll(Rig& rig) {
    for (const auto& [name, run] : {std::pair("BattleUpdate", &battleUpdate),
                                    {"BareBox2D", &bareBox2D},
                                    {"BattleFrame", &battleFrame},
                                    {"BareQuads", &bareQuads}}) {
        // The function pointer is copied into the lambda, but the rig is only referred to, so it
        // has to outlive the run.
        benchmark::RegisterBenchmark(
            name, [&rig, run = run](State& state) { run(state, rig, static_cast<int>(state.range(0))); })
            ->Arg(250)
            ->Arg(1000)
            ->Arg(2000)
            ->Arg(4000)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace
}  // namespace bench

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // A mistyped flag ends the program before a game or a window is made.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::Rig rig;
    bench::registerAll(rig);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
}
