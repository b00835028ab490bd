#pragma once
// LiveOpsUICanvas: the base of a competitive event's screen: a stack of sections of which exactly
// one is visible after any successful switch. A section's position in eventSections is the integer
// value of the event's own SectionState.
//
// ChangeSection(state): an index outside the list logs "Invalid section index: {0}" and changes
// nothing. Otherwise every section object is deactivated (the target too) and the target
// activated, so its Setup (first time only) and ResetUI run, then its Begin; the target becomes
// the current section. No Exit runs on the section shown before.
//
// Opening (OpenSections): Init(this) on every section in list order. Closing (ExitSections): Exit()
// on every section in list order. Each event screen calls them from its own screen steps.
#include <type_traits>
#include <vector>

#include "framework/UICanvasPrime.h"
#include "liveops/EventSection.h"

class LiveOpsUICanvas : public UICanvasPrime {
 public:
  std::vector<engine::Ref<EventSection>> eventSections;

  /// Shows the section at the state's integer value (see the contract).
  template <class State>
  void ChangeSection(State state) {
    static_assert(std::is_enum_v<State> || std::is_integral_v<State>, "a section state");
    ChangeSectionAt(static_cast<int>(state));
  }
  void ChangeSectionAt(int index);

  /// The first section in list order that is a T (or derives from it); nullptr when none.
  template <class T>
  T* GetSection() const {
    for (const auto& s : eventSections)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  EventSection* currentSection() const { return _currentSection.get(); }

 protected:
  void OpenSections();
  void ExitSections();
  engine::Ref<EventSection> _currentSection;
};
