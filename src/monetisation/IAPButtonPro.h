#pragma once
// IAPButtonPro: the buy button of one product. Shows "-----" until the pack service is ready, then
// the store's price (and, in the title variant, the product title in upper case); a click starts a
// purchase of its product with the placement the scene binds. A product the store does not
// describe shows empty text; a store that never connects leaves "-----".
//
// - Enabled and not yet initialised: the price routine runs (without the title step) on the
//   button, so it stops while the button is disabled and starts again when it is enabled.
// - SetNewIdAndRefreshPrice: a new product, then the price routine with the title step on the
//   framework's persistent host.
// - Upper case covers ASCII letters; other characters are kept as they are.
#include <functional>
#include <string>

#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class IAPButtonPro : public engine::MonoBehaviour {
 public:
  static constexpr const char* EMPTY = "-----";

  engine::Ref<engine::Text> priceText;
  engine::Ref<engine::Text> titleText;
  std::string id;
  bool isInitialized = false;
  std::function<void()> onDoneGetPrize;

  void OnEnable() override;
  void SetNewIdAndRefreshPrice(const std::string& newId);
  void OnClickDefault(const std::string& placement);

 private:
  static engine::Routine PriceRoutine(engine::Ref<IAPButtonPro> self, bool withTitle);
};
