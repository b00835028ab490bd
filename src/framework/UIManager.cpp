/*
 * Keeps two lists keyed by run-time class: the templates, filled once in Awake, and the screens
 * copied from them on demand. GetUICanvas looks for a live screen first, then copies the template
 * and records the copy. Closing passes run through CloseAllWhere with a test that says which
 * screens to keep.
 */
#include "framework/UIManager.h"

#include <algorithm>

using engine::Debug;

namespace {

template <class V>
auto FindEntry(V& entries, std::type_index type) {
  // A linear search that returns the first match, so the callers keep at most one entry per class.
  return std::find_if(entries.begin(), entries.end(), [&](const UIManager::Entry& e) { return e.type == type; });
}

}  // namespace

UIManager* UIManager::Live() { return ins.get(); }

void UIManager::Awake() {
  SingleTons<UIManager>::Awake();
  // The base Awake may have destroyed this object in favour of the registered manager; only the
  // one in ins loads templates.
  if (ins.get() != this) return;  // a duplicate that removed itself
  templates_.clear();
  if (!uiRefSO) {
    Debug::LogWarning("UIManager: no screen template list set");
    return;
  }
  for (const std::string& name : uiRefSO->uiCanvasRefList) {
    if (!engine::Templates::Has(name)) {
      Debug::LogErrorFormat("UIManager: screen template \"{}\" is not registered; skipped", name);
      continue;
    }
    auto* prefab = engine::Templates::Prefab<UICanvasPrime>(name);
    if (!prefab) {
      Debug::LogErrorFormat("UIManager: template \"{}\" has no screen component; skipped", name);
      continue;
    }
    // typeid on the dereferenced pointer gives the derived screen's class, not UICanvasPrime.
    std::type_index type = typeid(*prefab);
    if (FindEntry(templates_, type) != templates_.end()) {
      Debug::LogErrorFormat("UIManager: a second template of screen {} (\"{}\"); skipped",
                            engine::ShortTypeName(typeid(*prefab)), name);
      continue;
    }
    templates_.push_back({type, prefab});
  }
}

UICanvasPrime* UIManager::FindScreen(const std::type_info& type) {
  UIManager* m = Live();
  if (!m) return nullptr;
  auto it = FindEntry(m->screens_, type);
  // An entry can outlive its screen; its reference then yields nullptr, the same result as having
  // no entry.
  return it == m->screens_.end() ? nullptr : it->canvas.get();
}

UICanvasPrime* UIManager::FindTemplate(const std::type_info& type) {
  UIManager* m = Live();
  if (!m) return nullptr;
  auto it = FindEntry(m->templates_, type);
  return it == m->templates_.end() ? nullptr : it->canvas.get();
}

UICanvasPrime* UIManager::GetUICanvas(const std::type_info& type) {
  UIManager* m = Live();
  if (!m) {
    Debug::LogErrorFormat("UIManager: no screen manager to open {}", engine::ShortTypeName(type));
    return nullptr;
  }
  if (UICanvasPrime* live = FindScreen(type)) return live;
  UICanvasPrime* prefab = FindTemplate(type);
  if (!prefab) {
    Debug::LogErrorFormat("UIManager: no template for screen {}", engine::ShortTypeName(type));
    return nullptr;
  }
  UICanvasPrime* copy = engine::Instantiate(prefab, m->uiCanvasParentTrans.get());
  if (!copy) {
    Debug::LogErrorFormat("UIManager: the template of screen {} could not be copied", engine::ShortTypeName(type));
    return nullptr;
  }
  // Reset must come before the next line, which uses canvasObj without a test and would fail if
  // the template left it empty.
  copy->Reset();
  copy->canvasObj->SetActive(false);
  std::type_index key = typeid(*copy);
  // An entry whose screen is gone is refilled instead of adding a second one, which the
  // first-match search would never reach.
  auto it = FindEntry(m->screens_, key);
  if (it != m->screens_.end())
    it->canvas = copy;  // the entry of a screen that was destroyed
  else
    m->screens_.push_back({key, copy});
  return copy;
}

void UIManager::Unregister(const UICanvasPrime* screen) {
  UIManager* m = Live();
  if (!m || !screen) return;
  // The entry is found by the screen's class, not by its address. typeid reads the object itself,
  // so the screen must still exist here; Close and CloseImmediately meet this because Destroy
  // takes effect at the end of the frame.
  auto it = FindEntry(m->screens_, typeid(*screen));
  if (it != m->screens_.end()) m->screens_.erase(it);
}

void UIManager::CloseAllUI() {
  // The test answers whether to keep a screen, so false closes every open one.
  CloseAllWhere([](UICanvasPrime*) { return false; });
}

void UIManager::CloseAllUIExcept(const std::vector<const std::type_info*>& types) {
  CloseAllWhere([&types](UICanvasPrime* s) {
    std::type_index own = typeid(*s);
    // Classes are compared exactly: listing a base class does not keep a screen derived from it,
    // unlike the dynamic_cast test in CloseAllUI<T>.
    return std::any_of(types.begin(), types.end(), [&](const std::type_info* t) { return t && own == *t; });
  });
}
