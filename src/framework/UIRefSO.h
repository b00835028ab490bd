#pragma once
// UIRefSO: the list of screen templates, one per screen class, by template name (the names the
// screens' builders are registered under with engine::Templates). A loaded list stores itself in
// `ins`. Asset file (assets/ui/UIRefSO.json): {"uiCanvasRefList": ["CanvasHome", ...]}.
#include <string>
#include <vector>

#include "engine/assets/Resources.h"

class UIRefSO : public engine::ScriptableObject {
 public:
  static inline engine::Ref<UIRefSO> ins;
  std::vector<std::string> uiCanvasRefList;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { ins = this; }
};
