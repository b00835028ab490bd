#pragma once
// UIManager: the screen manager. Every screen (a UICanvasPrime subclass) is created once from its
// template under uiCanvasParentTrans, kept, and opened, found and closed by its class.
//
// Contract:
// - At creation (after the singleton registration) each template named by uiRefSO is registered
//   under its exact run-time class, in list order. A name without a template, a template without
//   a screen component, or a second template of a class already registered is logged and
//   skipped; the rest still register.
// - Both maps are keyed by the exact class: a CanvasMoreLiveIngame is found under that class,
//   never under its base class. The registry does not own screens; a destroyed screen reads as
//   absent.
// - GetUICanvas<T>(): the registered live screen of class T, or a new copy of T's template made
//   under uiCanvasParentTrans, deactivated at once and registered under its own class. Without a
//   template (or without a manager) it logs and returns nullptr; nothing is registered.
// - OpenUI<T>(): GetUICanvas<T>() then its Open (OnOpenCanvas runs on every call); nullptr as above.
// - IsUICanvasOpened<T>(): a screen of T is registered and open. CloseUI<T>(): Close when open;
//   nothing otherwise (nothing is created).
// - CloseAllUI, CloseAllUI<T> (screens that are a T, derived classes included, stay open) and
//   CloseAllUIExcept (screens whose exact class is listed stay open; null entries are ignored):
//   the registry is copied first, then every live open screen not kept gets its Close, so screens
//   that remove themselves while closing do not disturb the pass.
// - The static forms act on `ins`; with no manager they do nothing (and Get/Open return nullptr).
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/curve/AnimationCurve.h"
#include "framework/SingleTons.h"
#include "framework/UICanvasPrime.h"
#include "framework/UIRefSO.h"

class UIManager : public SingleTons<UIManager> {
 public:
  struct Entry {
    std::type_index type;
    engine::Ref<UICanvasPrime> canvas;
  };

  engine::Ref<UIRefSO> uiRefSO;
  engine::Ref<engine::Transform> uiCanvasParentTrans;
  engine::AnimationCurve popCanvasCurve;
  float upperOffsetForOffer = 0.0f;
  float bottomOfferForOffer = 0.0f;
  /// Template of the hidden cheat panel.
  engine::Ref<engine::GameObject> fukCanvas;

  float UpperOffsetForOffer() const { return upperOffsetForOffer; }
  float BottomOffsetForOffer() const { return bottomOfferForOffer; }
  engine::GameObject* FukCanvas() const { return fukCanvas_.get(); }
  void SetFukCanvas(engine::GameObject* panel) { fukCanvas_ = panel; }

  /// Templates by class, in registration order.
  const std::vector<Entry>& uiCanvasReferenceDict() const { return templates_; }
  /// Created screens by class, in registration order.
  const std::vector<Entry>& UICanvasList() const { return screens_; }

  void Awake() override;

  template <class T>
  static T* OpenUI();
  template <class T>
  static T* GetUICanvas();
  template <class T>
  static bool IsUICanvasOpened();
  template <class T>
  static void CloseUI();
  static void CloseAllUI();
  template <class T>
  static void CloseAllUI();
  static void CloseAllUIExcept(const std::vector<const std::type_info*>& types);
  template <class T1, class T2>
  static void CloseAllUIExcept() {
    CloseAllUIExcept({&typeid(T1), &typeid(T2)});
  }
  template <class T1, class T2, class T3>
  static void CloseAllUIExcept() {
    CloseAllUIExcept({&typeid(T1), &typeid(T2), &typeid(T3)});
  }
  template <class T>
  static T* LookForCanvas();
  template <class T>
  static T* GetCanvasPrefab();

  // ---- used by the templates above and by UICanvasPrime ----
  /// The live registered screen of exactly this class, or nullptr.
  static UICanvasPrime* FindScreen(const std::type_info& type);
  /// The template registered under exactly this class, or nullptr.
  static UICanvasPrime* FindTemplate(const std::type_info& type);
  /// GetUICanvas for a class known at run time.
  static UICanvasPrime* GetUICanvas(const std::type_info& type);
  /// Removes the registry entry of the screen's class.
  static void Unregister(const UICanvasPrime* screen);

 private:
  template <class Keep>
  static void CloseAllWhere(Keep keep);
  static UIManager* Live();

  std::vector<Entry> templates_;
  std::vector<Entry> screens_;
  engine::Ref<engine::GameObject> fukCanvas_;
};

// ---- templates ----

template <class T>
T* UIManager::GetUICanvas() {
  static_assert(std::is_base_of_v<UICanvasPrime, T>, "screens derive from UICanvasPrime");
  if (auto* t = dynamic_cast<T*>(FindScreen(typeid(T)))) return t;
  return dynamic_cast<T*>(GetUICanvas(typeid(T)));
}

template <class T>
T* UIManager::OpenUI() {
  T* screen = GetUICanvas<T>();
  if (screen) screen->Open();
  return screen;
}

template <class T>
bool UIManager::IsUICanvasOpened() {
  UICanvasPrime* s = FindScreen(typeid(T));
  return s != nullptr && s->IsOpening();
}

template <class T>
void UIManager::CloseUI() {
  if (IsUICanvasOpened<T>()) FindScreen(typeid(T))->Close();
}

template <class Keep>
void UIManager::CloseAllWhere(Keep keep) {
  UIManager* m = Live();
  if (!m) return;
  std::vector<engine::Ref<UICanvasPrime>> copy;
  copy.reserve(m->screens_.size());
  for (const Entry& e : m->screens_) copy.push_back(e.canvas);
  for (const auto& ref : copy) {
    UICanvasPrime* s = ref.get();
    if (!s || !s->IsOpening() || keep(s)) continue;
    s->Close();
  }
}

template <class T>
void UIManager::CloseAllUI() {
  CloseAllWhere([](UICanvasPrime* s) { return dynamic_cast<T*>(s) != nullptr; });
}

template <class T>
T* UIManager::LookForCanvas() {
  return dynamic_cast<T*>(FindScreen(typeid(T)));
}

template <class T>
T* UIManager::GetCanvasPrefab() {
  return dynamic_cast<T*>(FindTemplate(typeid(T)));
}
