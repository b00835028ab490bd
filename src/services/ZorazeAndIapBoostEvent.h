#pragma once
// ZorazeAndIapBoostEvent: the ad-revenue milestone and purchase-value events. Built so far: the
// boot routine's three parsers, which do nothing until those events are built.
class ZorazeAndIapBoostEvent {
 public:
  static void FetchExchangeRateConfig() {}
  static void FetchIapMultipleEventConfig() {}
  static void FetchZorazeConfig() {}
};
