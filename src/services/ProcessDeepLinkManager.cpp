/*
 * Catches links that open the application and hands each to a coroutine that waits first for
 * analytics and then for the saved data. Awake settles which instance stays, subscribes and reads
 * the launch link; OnDestroy undoes the subscription.
 */
#include "services/ProcessDeepLinkManager.h"

#include "framework/Timer.h"
#include "platform/deeplink/DeepLink.h"
#include "player/DataManager.h"
#include "services/FirebaseManager.h"

void ProcessDeepLinkManager::Awake() {
  if (Instance) {
    Destroy(gameObject());
    // Leaves before subscribing, so a duplicate keeps subscription_ at 0 and its OnDestroy removes
    // nothing.
    return;
  }
  Instance = this;
  subscription_ = platform::DeepLink::deepLinkActivated().Add(
      this, [self = engine::Ref<ProcessDeepLinkManager>(this)](const std::string& url) {
        if (self) self->onDeepLinkActivated(url);
      });
  if (const std::string& launch = platform::DeepLink::absoluteURL(); !launch.empty())
    onDeepLinkActivated(launch);
  else
    deeplinkURL = "[none]";
  DontDestroyOnLoad(gameObject());
  isOnFirstLoad = false;
}

void ProcessDeepLinkManager::OnDestroy() {
  if (subscription_) platform::DeepLink::deepLinkActivated().Remove(subscription_);
  subscription_ = 0;
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& url) {
  deeplinkURL = url;
  Timer::PlayCoroutine(ReportRoutine(url));
}

// Takes the url by value because the coroutine runs on after its caller returns, and touches no
// member of the instance.
engine::Routine ProcessDeepLinkManager::ReportRoutine(std::string url) {
  engine::WaitUntil analytics([] { return static_cast<bool>(FirebaseManager::Ins); });
  co_await analytics;
  engine::WaitUntil ready([] { return FirebaseManager::Ins && FirebaseManager::Ins->fireBaseReady; });
  co_await ready;
  co_yield nullptr;
  // Ins is tested again because the object may go while the routine sleeps; without it the event
  // is skipped, but the flag below can still be set.
  if (auto* fb = FirebaseManager::Ins.get()) fb->deeplink_click(url);
  engine::WaitUntil saveSystem([] { return static_cast<bool>(DataManager::ins); });
  co_await saveSystem;
  engine::WaitUntil loaded([] { return DataManager::ins && DataManager::ins->IsDoneLoadData(); });
  co_await loaded;
  if (DataManager::ins) DataManager::ins->gameData.is_accquired_by_ace = true;
}
