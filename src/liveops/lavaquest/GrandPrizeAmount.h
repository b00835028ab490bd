#pragma once
// GrandPrizeAmount: the label of the Rovi Zodod prize pool ("2000").
#include "engine/core/Core.h"
#include "engine/ui/Text.h"

class GrandPrizeAmount : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::Text> txt_grandPrize;
  void Start() override;
};
