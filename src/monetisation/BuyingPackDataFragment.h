#pragma once
// BuyingPackDataFragment: the offer scheduler's store. Built so far: the boot routine's
// CheckResetPackForUs, which does nothing (the reset it names is not applied in this game).
class BuyingPackDataFragment {
 public:
  static void CheckResetPackForUs() {}
};
