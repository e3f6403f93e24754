/*
 * Turns a node's life into lines of text, its name, a space and the event, in a diary that several
 * probes share, so one comparison checks the order across them.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace tests {

using Diary = std::vector<std::string>;

/// A scene or node that writes down what happens to it.
class Probe : public engine::Scene {
public:
    Probe(const std::string& name, Diary& diary) : diary_(diary) { setName(name); }

    void note(const std::string& event) { diary_.push_back(getName() + ' ' + event); }

    std::function<void()> whenEntered;

protected:
    void onEnter() override {
        note("enter");
        if (whenEntered) whenEntered();
    }
    void onEntryFinished() override { note("ready"); }
    void onExit() override { note("exit"); }
    void update(float /*dt*/) override { note("update"); }

private:
    // Held by reference, so the diary must outlive the probe.
    Diary& diary_;
};

}  // namespace tests
