#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace platform {
class Toggle;
}

namespace menus {

// The language of the grown-ups' pages, on the parents' page: one toggle per choice (a code of
// core::kLanguages, or "" for the system's), the stored one on. A choice is stored and the page
// built again in the new language, back on the same tab.
class LanguageControls : public platform::Component {
  public:
    std::vector<platform::Handle<platform::Toggle>> choices;
    std::vector<std::string> codes;  // one per choice

    void Awake() override;

    // True once after a choice has rebuilt the page: the page then opens on the language tab.
    static bool TakeReopenedAfterChoice();

  private:
    void Choose(const std::string& code);

    static inline bool reopened_ = false;
};

}  // namespace menus
