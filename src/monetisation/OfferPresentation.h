#pragma once
// What an offer screen shows of the remove-ads pack and the starter pack: the variant (an index
// into the screen's panel group), the product its buy button sells and the sale countdown. The
// offer scheduler (BuyingPackDataFragment) makes them; the home screen, the shop, the two offer
// pop-ups and the sale countdown displays read them.
#include <string>

#include "engine/text/TimeSpan.h"

/// The remove-ads variants, in the order of their panels.
enum class OfferType { Normal = 0, Sale = 1, Supersale = 2 };

struct RemoveAdsOfferPresentation {
  int offerType = static_cast<int>(OfferType::Normal);
  std::string iapProductId;
  bool showSaleCountdown = false;
  engine::TimeSpan saleTimeRemaining;
};

/// offerType 0 is the normal starter pack, 1 its flash sale.
struct StarterOfferPresentation {
  int offerType = 0;
  std::string iapProductId;
  bool showSaleCountdown = false;
  engine::TimeSpan saleTimeRemaining;
};
