// CanvasHome: the treasure module's steps of the home opening.
#include "features/HomeTreasureModule.h"
#include "shell/CanvasHome.h"

void CanvasHome::TreasureOnOpen() {
  if (HomeTreasureModule::cur) HomeTreasureModule::cur->JustBeNormal();
}

void CanvasHome::AppendTreasureArrival(std::vector<ArrivalRoutine>& list) {
  if (!HomeTreasureModule::cur) return;
  HomeTreasureModule::cur->CheckTime();
  HomeTreasureModule::cur->HandleTreasure(list);
}
