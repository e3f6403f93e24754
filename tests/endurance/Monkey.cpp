/*
 * Plays from a seeded generator: each turn picks a trick by weight, lets a few frames pass and has
 * the lookout check the game. After 40 seconds of standstill the draw gives way to a steady search
 * for a way on, and after 180 the test is given up. Random choices are drawn from chance_, so one
 * draw more or less changes the rest of the run for a seed. Frames reach the lookout through
 * step(), except in fly(), which counts the autopilot's itself.
 */
#include "Monkey.h"

#include <glm/common.hpp>

#include "engine/app/Application.h"
#include "engine/core/Tasks.h"
#include "engine/io/HttpClient.h"
#include "engine/scene/Director.h"
#include "engine/ui/Button.h"
#include "tests/network/TestServer.h"
#include "tests/player/Autopilot.h"
#include "ui/UICostItem.h"
#include "ui/battle/Guider.h"

namespace tests {
using namespace zorvanta;
using Type = InputEvent::Type;

namespace {

/// Seconds of standstill after which it stops fooling about, and after which the game counts as stuck.
constexpr float kBoredAfter = 40;
constexpr float kStuckAfter = 180;

// The spare finger has a number of its own, so it can stay down across other tricks.
enum Finger { kFirst, kSecond, kSpare };

void touch(Type type, Vec2 point, Finger finger = kFirst) {
    deliverInput({.type = type, .location = point, .finger = finger});
}

void strike(Key key) {
    deliverInput({.type = Type::KeyPressed, .key = key});
    deliverInput({.type = Type::KeyReleased, .key = key});
}

/// The screen or dialog that a widget belongs to.
const Node* screenOf(const Node* node) {
    // A UICostItem is a LayoutLayer too, but counts as part of the screen around it.
    const auto isScreen = [&] {
        return dynamic_cast<const LayoutLayer*>(node) && !dynamic_cast<const UICostItem*>(node);
    };
    while (node && !isScreen()) node = node->getParent();
    return node;
}

/// Left to chance alone it would hardly get to a battle, and never to the end of one.
double appealOf(const Widget& widget, bool bored) {
    constexpr std::string_view kExits[] = {"Button_Close", "Button_back", "Button_Back"};
    constexpr std::string_view kOnward[] = {"Button_Start", "Button_Boss", "Button_Go", "Button_Buy"};
    // Exits weigh 2000 against 200 for the ways onward, but only once bored; before that an exit
    // button weighs the plain 30.
    if (bored && std::ranges::count(kExits, widget.getName()) > 0) return 2000;
    if (std::ranges::count(kOnward, widget.getName()) > 0) return 200;
    return dynamic_cast<const Button*>(&widget) ? 30 : 1;
}

}  // namespace

// The menu weights add up to 100 and read as percentages. The battle weights add up to 77.6, so
// fly() comes up about 39 times in 100.
const Monkey::Trick Monkey::kTricks[] = {
    {&Monkey::tapControl, 40, 1.5},
    {&Monkey::hammerControl, 8, 0.3},
    {&Monkey::tapTwoControls, 10, 0.3},
    {&Monkey::tapAnywhere, 10, 10},
    {&Monkey::drag, 10, 20},
    {&Monkey::pressOrLiftSpareFinger, 6, 1},
    {&Monkey::turnWheel, 3, 1},
    {&Monkey::useKeyboard, 3, 1},
    {&Monkey::fly, 0, 30},
    {&Monkey::pauseAndGoOn, 0, 3},
    {&Monkey::dawdle, 4, 5},
    {&Monkey::hitch, 2, 2},
    {&Monkey::visitBackground, 1, 1},
    {&Monkey::changeNetwork, 2, 0.5},
    {&Monkey::drawFrame, 1, 1},
};

void Monkey::play(int frames) {
    for (const int last = lookout_.frames() + frames; lookout_.frames() < last;) {
        isBored() ? seekWayOn() : playTrick();
        // As often as not the next trick comes before the screen has had time to answer.
        step(oneIn(2) ? between(0, 3) : between(4, 30));
        lookout_.look();
    }
    slowLine_.reset();
}

void Monkey::playTrick() {
    const bool flying = isFlying();
    std::vector<double> weights;
    // A weight of 0 is never drawn, which keeps fly() out of the menus, where it might find no
    // game.
    for (const Trick& trick : kTricks) weights.push_back(flying ? trick.inBattle : trick.inMenus);
    (this->*kTricks[std::discrete_distribution(weights.begin(), weights.end())(chance_)].play)();
}

void Monkey::seekWayOn() {
    if (lookout_.standstill() > kStuckAfter) player_.giveUp("there is no way on from " + lookout_.place());
    // A reply held back or a finger left down could itself be the obstacle, so both go before the
    // next attempt.
    slowLine_.reset();
    if (spareFinger_) pressOrLiftSpareFinger();
    if (hasInputHook()) strike(Key::Back);
    isFlying() ? fly() : tapControl();
}

void Monkey::tapControl() {
    tapAt(chooseControl(), oneIn(10) ? between(10, 60) : between(0, 3));
}

void Monkey::hammerControl() {
    // Chosen once, so the later taps hit the same spot even if the first has changed the screen.
    const Vec2 point = chooseControl();
    for (int taps = between(2, 8); taps > 0; --taps) {
        tapAt(point, between(0, 1));
        step(between(0, 4));
    }
}

void Monkey::tapTwoControls() {
    const Vec2 first = chooseControl();
    const Vec2 second = chooseControl();
    touch(Type::TouchBegan, first);
    touch(Type::TouchBegan, second, kSecond);
    step(between(0, 2));
    touch(Type::TouchEnded, first);
    step(oneIn(2) ? 0 : between(1, 40));
    touch(Type::TouchEnded, second, kSecond);
}

void Monkey::tapAnywhere() {
    tapAt(anywhere(), 1);
}

// The end point may lie a quarter of the screen's size beyond each edge: for a width of 480 from
// 0, x runs from -120 to 600.
void Monkey::drag() {
    const Vec2 from = oneIn(3) && !isFlying() ? chooseControl() : anywhere();
    // A mouse can be dragged out of the window.
    const Vec2 to = anywhere() * 1.5f - visibleCenter() * 0.5f;
    const int frames = between(1, 30);
    touch(Type::TouchBegan, from);
    for (int i = 1; i <= frames; ++i) {
        touch(Type::TouchMoved, glm::mix(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        step(1);
    }
    touch(Type::TouchEnded, to);
}

void Monkey::pressOrLiftSpareFinger() {
    if (spareFinger_) return touch(Type::TouchEnded, *std::exchange(spareFinger_, std::nullopt), kSpare);
    spareFinger_ = chooseControl();
    touch(Type::TouchBegan, *spareFinger_, kSpare);
}

void Monkey::turnWheel() {
    deliverInput(
        {.type = Type::Wheel, .location = anywhere(), .notches = static_cast<float>(between(-30, 30))});
}

void Monkey::useKeyboard() {
    constexpr const char* kTexts[] = {"Ace", " ", "%s%n&a=#", "\"'<\\", "Åß飞机🚀", "WWWWWWWWWWWWWWWW"};
    constexpr Key kKeys[] = {Key::Other, Key::Back, Key::Backspace, Key::Return, Key::Menu};
    deliverInput({.type = Type::Text, .text = kTexts[between(0, std::ssize(kTexts) - 1)]});
    // Some keys ask the host to quit. The monkey is no host, and plays on.
    strike(kKeys[between(0, std::ssize(kKeys) - 1)]);
}

void Monkey::fly() {
    // The player's own frames wait for the network, which a held reply would block.
    slowLine_.reset();
    const int start = player_.frame();
    // The reference keeps the game alive while the autopilot's condition reads it, even if the
    // scene goes away meanwhile. Callers make sure first that there is a game.
    const Ref<GameManager> game = player_.find<GameManager>();
    const auto isInterrupted = [&] { return game->getisPause() || Director::instance().isChangingScene(); };
    Autopilot(player_, {.reactionFrames = 30}).playUntil(isInterrupted, static_cast<float>(between(1, 3)));
    lookout_.count(player_.frame() - start);
}

void Monkey::pauseAndGoOn() {
    for (const char* name : {"Button_Pause", "Button_Go"}) {
        if (const Widget* button = player_.find(name)) tapAt(button->worldBounds().center(), between(0, 20));
        step(between(0, 20));
    }
}

void Monkey::dawdle() {
    step(between(30, 240));
}

void Monkey::hitch() {
    step(between(1, 3), static_cast<float>(between(0, 2000)) / 1000);
}

void Monkey::visitBackground() {
    constexpr int kTwoDays = 2 * 24 * 60 * 60;
    Application::current()->didEnterBackground();
    Sandbox::passTime(between(0, kTwoDays));
    Application::current()->willEnterForeground();
}

void Monkey::changeNetwork() {
    // The line has to go before the wait, which would otherwise last as long as the held reply.
    // The wait lets requests under way finish before the connection changes.
    slowLine_.reset();
    HttpClient::instance().waitUntilIdle();
    const bool online = !oneIn(3);
    player_.setOnline(online);
    for (int rivals = online ? between(0, 30) : 0; rivals > 0; --rivals) {
        player_.server().addPlayer("Rival", between(0, 100'000));
    }
    if (oneIn(3)) slowLine_.emplace();
}

void Monkey::drawFrame() {
    player_.snapshot(0.25f);
}

Vec2 Monkey::chooseControl() {
    if (const Guider* guider = player_.find<Guider>(); guider && !oneIn(4))
        return anywhere(guider->getHole());

    std::vector<Widget*> widgets = player_.findAll<Widget>();
    std::erase_if(widgets, [](const Widget* widget) {
        return widget->getName().empty() || !visibleRect().contains(widget->worldBounds().center());
    });
    if (widgets.empty()) return anywhere();

    const Node* front = screenOf(widgets.back());
    const auto labelOf = [](const Widget& widget) {
        const Node* screen = screenOf(&widget);
        // The screen's type is part of the label, so buttons of the same name on different screens
        // are counted apart.
        return (screen ? typeid(*screen).name() : "") + widget.getName();
    };
    std::vector<double> weights;
    for (const Widget* widget : widgets) {
        const double nearness = screenOf(widget) == front ? 20 : 1;
        // A Button_Go in front that was pressed three times gets 200 * 20 / sqrt(4) = 2000; an
        // untouched plain button behind gets 30.
        weights.push_back(appealOf(*widget, isBored()) * nearness /
                          std::sqrt(1 + presses_[labelOf(*widget)]));
    }
    const Widget& chosen = *widgets[std::discrete_distribution(weights.begin(), weights.end())(chance_)];
    ++presses_[labelOf(chosen)];
    return chosen.worldBounds().center();
}

// Of the 121 equally likely draws, 11 end up at 0 and 11 at 100, so each edge gets one point in
// eleven.
Vec2 Monkey::anywhere(const Rect& area) {
    // A fair share lands on the very edge.
    const auto share = [this] { return static_cast<float>(std::clamp(between(-10, 110), 0, 100)) / 100; };
    return {area.x + share() * area.width, area.y + share() * area.height};
}

bool Monkey::isBored() const {
    return lookout_.standstill() > kBoredAfter;
}

bool Monkey::isFlying() const {
    const GameManager* game = player_.find<GameManager>();
    return game && !game->getisPause() && !Director::instance().isChangingScene();
}

void Monkey::tapAt(Vec2 point, int heldFrames) {
    touch(Type::TouchBegan, point);
    step(heldFrames);
    touch(Type::TouchEnded, point);
}

void Monkey::step(int frames, float seconds) {
    for (int i = 0; i < frames; ++i) {
        waitForBackgroundWork();
        // With nothing left running between frames, a seed gives the same run. A held request
        // would keep this wait from ending, so a slow line turns it off.
        if (!slowLine_) HttpClient::instance().waitUntilIdle();
        Director::instance().step(seconds);
    }
    // Counts frames, not time: a hitch of two seconds adds one frame to the standstill.
    lookout_.count(frames);
}

}  // namespace tests
