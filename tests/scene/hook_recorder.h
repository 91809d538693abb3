/*
 * Turns the engine's calls on a component into a list of strings whose order a test can compare
 * across several objects.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/engine.h"

// Writes "<label>.<Hook>" into a shared journal for every hook it receives.
class HookRecorder : public platform::Component {
public:
    HookRecorder(std::vector<std::string>& journal, std::string label)
        : journal_(journal), label_(std::move(label)) {}
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDestroy() override { Note("OnDestroy"); }

    int authoredValue = 0;
    // Stays -1 until Awake copies `authoredValue`, which shows whether the field was set before
    // waking.
    int valueSeenInAwake = -1;

private:
    void Note(const char* hook) {
        journal_.push_back(label_ + "." + hook);
        if (std::string(hook) == "Awake") valueSeenInAwake = authoredValue;
    }
    // Held by reference, so the vector must outlive the component.
    std::vector<std::string>& journal_;
    std::string label_;
};
