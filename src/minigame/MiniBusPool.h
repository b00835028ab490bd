#pragma once
// MiniBusPool: hands out the mini-game's vehicles, passengers and added turn lines and takes them
// back (one scene object; static cur, set when it is created). Free vehicles wait on one stack per
// type and free passengers on one stack; what was handed out since the last RecallAll is listed,
// so a recall (at every level load and on the way home) ends every object of the attempt. Only the
// three vehicle types have templates: any other type is logged and builds nothing.
#include <vector>

#include "board/level/BusType.h"
#include "board/level/JunkColor.h"
#include "engine/core/Core.h"
#include "engine/math/Quaternion.h"
#include "engine/media/Rendering.h"
#include "framework/MatrixPrime.h"
#include "minigame/MapTurnLine.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniMinion.h"

class MiniBusPool : public engine::MonoBehaviour {
 public:
  static inline engine::Ref<MiniBusPool> cur;

  std::vector<engine::Ref<MiniBus>> carPool, vanPool, busPool;
  engine::Ref<MiniBus> carPrefab, vanPrefab, busPrefab;
  std::vector<engine::Ref<engine::Material>> busMats;
  std::vector<engine::Ref<MiniMinion>> minionPool;
  engine::Ref<MiniMinion> minionPrefab;
  MatrixPrime<engine::Ref<engine::Material>> minionMats;
  engine::Ref<MapTurnLine> mapTurnLinePrefab;
  std::vector<engine::Ref<MiniBus>> activeBuses;
  std::vector<engine::Ref<MiniMinion>> activeMinions;
  std::vector<engine::Ref<MapTurnLine>> activeMapTurnLines;

  void Awake() override { cur = this; }

  /// A vehicle of the type at the placement, coloured, switched on, listed and reset (OnInit);
  /// nullptr (logged) for a type without a template.
  MiniBus* GetBus(Game::Scripts::Bus::BusType type, Game::Scripts::Bus::JunkColor junkColor,
                  const engine::Vector3& position, const engine::Quaternion& rotation);
  /// A passenger of the colour for the line, switched on, listed and reset.
  MiniMinion* GetMinion(Game::Scripts::Bus::JunkColor junkColor, bool isForSubLine);
  /// A new turn line from the template, listed for the next recall.
  MapTurnLine* GetMapTurnLine();
  void Push(MiniBus* bus);
  void Push(MiniMinion* minion);
  /// Every listed vehicle and passenger back onto its stack; every added turn line destroyed.
  void RecallAll();
  void RecallMinion();
  void ChangeColor(MiniBus* bus, Game::Scripts::Bus::JunkColor color);
  void ChangeMaterial(MiniBus* bus, engine::Material* material);
  engine::Color GetColor(Game::Scripts::Bus::JunkColor junkColor) const;
};
