/*
 * Keeps IsOpen in step with the base canvas; Close exits the sections first, while
 * CloseImmediately goes straight to the base class.
 */
#include "liveops/kingcup/CanvasKingCup.h"

void CanvasKingCup::OnOpenCanvas() {
  LiveOpsUICanvas::OnOpenCanvas();
  IsOpen = true;
  OpenSections();
}

void CanvasKingCup::Close() {
  ExitSections();
  IsOpen = false;
  LiveOpsUICanvas::Close();
}

void CanvasKingCup::CloseImmediately() {
  IsOpen = false;
  LiveOpsUICanvas::CloseImmediately();
}

void CanvasKingCup::Btn_Tutorial() {
  if (EventSection* current = currentSection()) current->Exit();
  ChangeSection(SectionState::Tutorial);
}
