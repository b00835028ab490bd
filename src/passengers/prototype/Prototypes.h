#pragma once
// The passenger subsystem's prototype classes: settings and configuration records, the material
// lookup, the agent targeter, the prototype game shell and empty components. No code path of the
// game creates, calls or reads them; components act only where a scene carries them.
#include <cstdint>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/Core.h"
#include "engine/core/Event.h"
#include "engine/json/Fields.h"
#include "engine/media/Rendering.h"
#include "engine/physics/Collider.h"
#include "framework/AutoSingleton.h"

namespace Game::Scripts::Bus {

class MoveAgent;

struct MovementSettings {
  float jumpOnConveyorDuration = 0.5f;
  float jumpOnCarDuration = 0.3f;
  VELORIM_FIELDS(MovementSettings, jumpOnConveyorDuration, jumpOnCarDuration)
};

class GameSettings : public engine::ScriptableObject {
 public:
  static inline engine::Ref<GameSettings> cur;
  MovementSettings movementSettings;
  VELORIM_FIELDS(GameSettings, movementSettings)
  void OnLoaded() override { cur = this; }
};

struct AgentConfig {
  int32_t type = 0;  // a colour
  int32_t amount = 0;
  VELORIM_FIELDS(AgentConfig, type, amount)
};
struct LineupConfig {
  std::vector<AgentConfig> agents;
  VELORIM_FIELDS(LineupConfig, agents)
};
class LineupConfigData : public engine::ScriptableObject {
 public:
  std::vector<LineupConfig> configs;
  VELORIM_FIELDS(LineupConfigData, configs)
};

/// The entries at index `type` (false, outputs untouched, when an index is outside a list).
class ResourceManager : public Marrowick::Singleton<ResourceManager> {
 public:
  std::vector<engine::Ref<engine::Material>> agentMats, agentOutlineMats, vehicleMats;
  bool GetAgentMaterial(int type, engine::Material*& agentMat, engine::Material*& outlineMaterial) const {
    if (type < 0 || static_cast<size_t>(type) >= agentMats.size() ||
        static_cast<size_t>(type) >= agentOutlineMats.size())
      return false;
    agentMat = agentMats[static_cast<size_t>(type)].get();
    outlineMaterial = agentOutlineMats[static_cast<size_t>(type)].get();
    return true;
  }
  engine::Material* GetVehicleMaterial(int type) const {
    if (type < 0 || static_cast<size_t>(type) >= vehicleMats.size()) return nullptr;
    return vehicleMats[static_cast<size_t>(type)].get();
  }
};

/// Raises OnAgentTargeted when a collider carrying a MoveAgent enters its trigger volume.
class Targeter : public engine::MonoBehaviour, public engine::ITriggerHandler {
 public:
  engine::Event<MoveAgent*> OnAgentTargeted;
  void OnTriggerEnter(engine::Collider* other) override;
};

/// The prototype game shell: plain fields, no behaviour.
class Coregame : public ::Singleton<Coregame> {
 public:
  engine::Ref<engine::Component> conveyor;  // the belt
  engine::Ref<engine::Transform> agentRoot;
  engine::Ref<engine::Component> lineupArea;
  engine::Coroutine lossCheck;  // the running loss-check routine, if any
  bool isGameOver = false;
  engine::Event<> OnGameClick;
};

class LevelConfig : public engine::MonoBehaviour {};
class ParkingArea : public engine::MonoBehaviour {};
class LineupTray : public engine::MonoBehaviour {};
class Seating : public engine::MonoBehaviour {};
class ViewScreenManager : public engine::MonoBehaviour {};

}  // namespace Game::Scripts::Bus
