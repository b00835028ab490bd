#pragma once
// AppOpenAdsManager: the app-open, collapsible-banner and back-fill advertisements' component
// (static Instance; a second instance destroys its object; kept across scene loads). The boot
// routine waits until it exists. Its advertisements are not built yet: it holds no advertisement
// and shows nothing.
#include "engine/core/Core.h"

class AppOpenAdsManager : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<AppOpenAdsManager> Instance;
  bool isShowingAd = false;

  void Awake() override {
    if (Instance) {
      DestroyImmediate(gameObject());
      return;
    }
    Instance = this;
    DontDestroyOnLoad(gameObject());
  }
};
