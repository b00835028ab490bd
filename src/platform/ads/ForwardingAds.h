#pragma once
// ForwardingAds: an ad-mediation SDK that hands every call to the LocalAds it owns (`inner`). A
// test or benchmark that changes one behaviour of the stand-in derives from it and overrides that
// call (calling ForwardingAds' own to keep the stand-in's behaviour as well).
#include <string>
#include <utility>

#include "platform/ads/LocalAds.h"

namespace platform {

class ForwardingAds : public IAds {
 public:
  LocalAds inner;

  int Subscribe(Listener l) override { return inner.Subscribe(std::move(l)); }
  void Unsubscribe(int id) override { inner.Unsubscribe(id); }
  void SetUserId(const std::string& id) override { inner.SetUserId(id); }
  void SetCreativeDebuggerEnabled(bool e) override { inner.SetCreativeDebuggerEnabled(e); }
  void SetHasUserConsent(bool c) override { inner.SetHasUserConsent(c); }
  void SetDoNotSell(bool d) override { inner.SetDoNotSell(d); }
  void Initialize() override { inner.Initialize(); }
  bool IsInitialized() const override { return inner.IsInitialized(); }
  SdkConfiguration Configuration() const override { return inner.Configuration(); }
  void Load(AdFormat f, const std::string& id) override { inner.Load(f, id); }
  bool IsReady(AdFormat f, const std::string& id) const override { return inner.IsReady(f, id); }
  void ShowFullScreen(AdFormat f, const std::string& id, const std::string& p) override {
    inner.ShowFullScreen(f, id, p);
  }
  void CreateBanner(const std::string& id, const std::string& p, float w) override { inner.CreateBanner(id, p, w); }
  void ShowBanner(const std::string& id) override { inner.ShowBanner(id); }
  void HideBanner(const std::string& id) override { inner.HideBanner(id); }
  void ShowCmpForExistingUser(ConsentCallback d) override { inner.ShowCmpForExistingUser(std::move(d)); }
  void RequestConsentInfoUpdate(ConsentCallback d) override { inner.RequestConsentInfoUpdate(std::move(d)); }
  void LoadAndShowConsentFormIfRequired(ConsentCallback d) override {
    inner.LoadAndShowConsentFormIfRequired(std::move(d));
  }
  void ShowPrivacyOptionsForm(ConsentCallback d) override { inner.ShowPrivacyOptionsForm(std::move(d)); }
  bool IsPrivacyOptionsRequired() const override { return inner.IsPrivacyOptionsRequired(); }
  bool CanRequestAds() const override { return inner.CanRequestAds(); }
};

}  // namespace platform
