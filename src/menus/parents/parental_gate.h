#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace platform {
class Button;
class Text;
}  // namespace platform

namespace menus {

// The grown-ups' gate: a panel over a screen with a multiplication question and several answers, of
// which one is right. A button opens it with the name of where it leads; a right answer goes there,
// a wrong one brings a new question a frame later, as often as needed. The component sits on the
// panel's root object, which is hidden while the gate is closed.
class ParentalGate : public platform::Component {
  public:
    std::vector<platform::Handle<platform::Button>> answersButtons;
    std::vector<platform::Handle<platform::Text>> answersTexts;
    platform::Handle<platform::Text> equation;
    int firstNo = 0;
    int secondNo = 0;
    int result = 0;
    int buttonAnswer = 0;
    int choicesNo = 0;
    // Authored: what a right answer does for each name the gate is opened with (the operation the
    // button ran before it had a gate, such as opening the parents' page or the store page).
    std::map<std::string, std::function<void()>, std::less<>> targets;

    // Shows the gate with a first question; a right answer then leads to `sceneName`.
    void GenerateEquationCall(const std::string& sceneName);
    // Runs what the gate leads to.
    void Answered(const std::string& sceneName);
    // The closing button and the back key: hides the gate, going nowhere.
    void Close();
    bool isOpen() const;

  private:
    platform::Routine GenerateEquation();
    void CorrectAnswer();
    void WrongAnswer();
    // Until the new question is drawn, the answers on show belong to the old one.
    void SetAnswersInteractable(bool interactable);
    void Hide();

    platform::RoutineHandle question_;
    // Where the open gate leads.
    std::string target_;
};

}  // namespace menus
