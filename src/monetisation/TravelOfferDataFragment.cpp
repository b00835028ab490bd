#include "monetisation/TravelOfferDataFragment.h"

void TravelOfferDataFragment::Load() {
  if (!LoadData(gameData, key)) ResetData();
}

std::string TravelOfferDataFragment::IAPPackId() const {
  switch (gameData.saleIndex) {
    case 0:
      return "com.velorim.traveloffer999";
    case 1:
      return "com.velorim.traveloffer599";
    case 2:
      return "com.velorim.traveloffer299";
    default:
      return "com.velorim.traveloffer099";
  }
}
