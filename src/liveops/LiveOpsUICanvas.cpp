/*
 * Switches an event screen between its sections and passes opening and closing on to all of them.
 */
#include "liveops/LiveOpsUICanvas.h"

#include "engine/core/Debug.h"

void LiveOpsUICanvas::ChangeSectionAt(int index) {
  if (index < 0 || index >= static_cast<int>(eventSections.size())) {
    engine::Debug::LogErrorFormat("Invalid section index: {0}", index);
    return;
  }
  for (auto& s : eventSections)
    if (s) s->gameObject()->SetActive(false);
  // An empty slot leaves every section hidden and the current section unchanged.
  EventSection* target = eventSections[static_cast<size_t>(index)].get();
  if (!target) return;
  engine::Ref<EventSection> keep(target);
  target->gameObject()->SetActive(true);
  // Activation runs the section's own code, which may destroy it, so the reference is checked
  // again before Begin.
  if (!keep) return;
  target->Begin();
  _currentSection = keep;
}

void LiveOpsUICanvas::OpenSections() {
  // Iterating a copy keeps the loop valid if an Init changes eventSections.
  auto sections = eventSections;
  for (auto& s : sections)
    if (s) s->Init(this);
}

void LiveOpsUICanvas::ExitSections() {
  auto sections = eventSections;
  for (auto& s : sections)
    if (s) s->Exit();
}
