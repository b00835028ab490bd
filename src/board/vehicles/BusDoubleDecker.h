#pragma once
// BusDoubleDecker: a bus with two decks of passengers, each of its own colour (12 rows, 6 a deck).
// It boards its lower deck under firstDeckColor; when the 24th passenger starts boarding it turns
// to secondDeckColor and goes on duty again at the front of that colour's list (also when both
// decks share a colour); the upper deck turns opaque again when that passenger sits down. It tells
// the station about both decks at once: every GetColorData / GetColorDataWithBackTrack call owes
// the second deck (6 rows) to the station's queue of owed colour data and returns the first deck.
// The dispatch counts its seats per colour: 12 rows for the second deck's colour (both decks when
// the colours are equal), 6 rows for the first deck's colour only.
// Made fresh for each level (FreshVehicle.h); the factory gives it its colours before OnInit.
#include <vector>

#include "board/vehicles/Bus.h"

namespace Game::Scripts::Bus {

class BusDoubleDecker : public Bus {
 public:
  static int COLOR();
  static int ALPHA();

  JunkColor firstDeckColor = JunkColor::Blue;
  JunkColor secondDeckColor = JunkColor::Blue;
  // Template values.
  engine::Ref<engine::Renderer> closeRenderer;
  std::vector<engine::Ref<engine::Material>> closeMaterials;
  int firstCloseIndex = 0, secondCloseIndex = 1;
  engine::Ref<engine::Renderer> firstOpenRenderer;
  std::vector<engine::Ref<engine::Material>> firstOpenMats;
  engine::Ref<engine::Renderer> secondOpenRenderer;
  std::vector<engine::Ref<engine::Material>> secondOpenMats;
  int firstOpenIndex = 0, secondOpenIndex = 0;
  engine::Ref<engine::GameObject> swapObject;
  engine::Ref<engine::Renderer> swapRenderer;
  engine::Ref<engine::Material> swapMaterial;
  float busHeight = 0;
  bool IsColorChanged = false;

  float BusHeight() const { return busHeight; }

  void FetchColor(JunkColor first, JunkColor second) {
    firstDeckColor = first;
    secondDeckColor = second;
  }
  bool IsFirstDecker() const { return CurrentMinionNum < seatMultiply * 6; }
  void UpdateCurrentColorType();
  void SetSecondDeckAlpha(float alpha);
  void ShowSecondDeck();
  void SelfDestruct();

  void OnInit() override;
  void SetBusOpenOrHide(bool isHideSeat) override;
  void LeaveTheCity() override;
  void MinionOnBoard(Minion* minion, std::function<void()> onSitDown) override;
  BusColorData GetColorData() const override;
  BusColorDataWithBackTrack GetColorDataWithBackTrack() const override;
  BusColorData GetRequireColorData() const override;
  int GetTrueMinionNum() const override { return 6; }

 private:
  engine::Routine ShowSecondDeckWhenSeated(engine::Ref<Minion> minion);
};

}  // namespace Game::Scripts::Bus
