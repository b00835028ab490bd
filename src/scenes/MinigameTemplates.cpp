// The weekly mini-game's part of the game scene: the highway board placed from the map layouts,
// the station, the match control, the pool with the car, van, bus and passenger templates, the
// count bubbles and the lift saucer; and the in-play screen's template. The vehicles are the main
// game's body boxes at kVehicleScale, their trigger volume a little inside the body so vehicles
// parked side by side do not touch.
#include <string>

#include "board/level/BusBodies.h"
#include "board/level/JunkPile.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "minigame/CanvasGameplayMinigame.h"
#include "minigame/CountryPatrol.h"
#include "minigame/HighwayPort.h"
#include "minigame/HitDetector.h"
#include "minigame/MapTurnLine.h"
#include "minigame/MiniBus.h"
#include "minigame/MiniBusPool.h"
#include "minigame/MiniBusStation.h"
#include "minigame/MiniMapLayouts.h"
#include "minigame/MiniMinion.h"
#include "minigame/MiniUFO.h"
#include "minigame/PoppingMinionNumNoti.h"
#include "passengers/AnimMeshPlayer.h"
#include "scenes/MeshBuilder.h"
#include "scenes/Scenes.h"
#include "scenes/TemplateNodes.h"

namespace velorim::scenes {
namespace {

using engine::GameObject;
using engine::Templates;
using engine::Vector3;
using Game::Scripts::Bus::BusType;

// These names tie RegisterMinigameTemplates, which registers the builders, to BuildMinigameBoard,
// which asks for the prefabs. Using the constants on both sides keeps the two from drifting apart.
constexpr const char* kMiniCar = "MiniBus_Car";
constexpr const char* kMiniVan = "MiniBus_Van";
constexpr const char* kMiniBus = "MiniBus_Bus";
constexpr const char* kMiniMinion = "MiniMinion";
constexpr const char* kMiniTurnLine = "MiniMapTurnLine";
// Set on the root of vehicles and passengers alike, so sizes inside their builders are in unscaled
// units: 1 there is 2.5 on the board.
constexpr float kVehicleScale = 2.5f;
constexpr engine::Color kSeatShade{0.35f, 0.35f, 0.38f};

// Puts a new mesh with a single box on `g` and returns its renderer. No material is set here;
// `center` and `size` are in the local space of `g`.
engine::MeshRenderer* Shape(GameObject& g, const std::string& mesh, Vector3 center, Vector3 size,
                            engine::Color tint = {1, 1, 1}) {
  auto* filter = g.AddComponent<engine::MeshFilter>();
  auto* m = engine::Mesh::Create(mesh);
  MeshBuilder::AddBox(*m, center, size, tint);
  filter->sharedMesh = m;
  return g.AddComponent<engine::MeshRenderer>();
}

// Builds one vehicle from its body box, which must exist for `type`, since the result of BusBody
// is dereferenced unchecked. The model parts, the colliders and the seat positions are all
// measured from that box, so a change to it carries through to them.
void BuildMiniVehicle(GameObject& g, BusType type, int seats) {
  const Game::Scripts::Bus::BodyBox body = *Game::Scripts::Bus::BusBody(type);
  const std::string kind(EnumName(type));
  g.layer = Game::Scripts::Bus::kBusLayer;
  g.transform()->SetLocalScale(Vector3::one() * kVehicleScale);
  auto* upper = GameObject::Create("Upper", g.transform());
  auto* closed = GameObject::Create("Closed", upper->transform());
  auto* open = GameObject::Create("Open", upper->transform());
  auto* seatsObj = GameObject::Create("Seats", open->transform());
  // The centre is half the drawn height, so the box stands on the ground: a body 1 high gives a
  // closed model from 0 to 0.7. The open model below does the same with 0.2 and 0.4, and reaches
  // 0.4.
  const Vector3 bodyCenter{body.center.x, body.size.y * 0.35f, body.center.z};
  const Vector3 bodySize{body.size.x * 0.96f, body.size.y * 0.7f, body.size.z * 0.98f};
  auto* closedRend = Shape(*closed, "MiniMesh_" + kind, bodyCenter, bodySize);
  auto* openRend = Shape(*open, "MiniMesh_Open_" + kind, {bodyCenter.x, body.size.y * 0.2f, bodyCenter.z},
                         {bodySize.x, body.size.y * 0.4f, bodySize.z});
  // A thin slab around the rim of the open body: for a height of 1 it spans 0.395 to 0.445.
  Shape(*seatsObj, "MiniMesh_Seats_" + kind, {bodyCenter.x, body.size.y * 0.42f, bodyCenter.z},
        {bodySize.x * 0.7f, body.size.y * 0.05f, bodySize.z * 0.8f}, kSeatShade);
  auto* col = g.AddComponent<engine::BoxCollider>();
  col->center = body.center;
  col->size = body.size;
  // The trigger has its own child object, apart from the solid collider on the root. For a body 1
  // wide and 2 long it measures 0.9 by 1.88, leaving 0.05 free on each flank and 0.06 at each end
  // before scaling.
  auto* sensorObj = GameObject::Create("HitDetector", g.transform());
  auto* sensor = sensorObj->AddComponent<engine::BoxCollider>();
  sensor->isTrigger = true;
  sensor->center = body.center;
  sensor->size = {body.size.x * 0.9f, body.size.y, body.size.z * 0.94f};
  auto* detector = sensorObj->AddComponent<HitDetector>();
  detector->hitCollider = sensor;
  auto* bus = g.AddComponent<MiniBus>();
  // The detector and the vehicle point at each other, so both components have to exist before
  // either link is set.
  detector->miniBus = bus;
  bus->hitDetector = detector;
  bus->busType = type;
  bus->maxMinions = seats;
  bus->upperModelTrans = upper->transform();
  bus->boxCollider = col;
  // Both lists have two slots. The closed model is a single object, so its second slot is null and
  // code that walks the list has to allow for that.
  bus->hideSeatModelObject = {closed, nullptr};
  bus->showSeatModelObject = {open, seatsObj};
  // The body renderers alone are listed for colouring; the seats are left out and keep kSeatShade.
  bus->mainColorRend = {closedRend, openRend};
  // The vehicle faces +z, so this is the z of its nose. The two head points go on the front
  // corners, the one at negative x first.
  const float front = body.center.z + body.size.z * 0.5f;
  for (float side : {-0.5f, 0.5f}) {
    auto* head = GameObject::Create("HeadPoint", g.transform());
    head->transform()->SetLocalPosition({body.size.x * side, 0, front});
    bus->headPointTrans.push_back(head->transform());
  }
  // Seats two abreast from the front; one step on each side per pair of seats.
  const int rows = (seats + 1) / 2;
  for (int s = 0; s < seats; ++s) {
    // The integer division s / 2 gives the row, so it must happen before the cast, or the two
    // seats of a pair would be staggered. With length 2, nose at 1 and 4 seats, seats 0 and 1 get
    // z 0.5 and seats 2 and 3 get -0.5.
    const float z = front - body.size.z * (0.5f + static_cast<float>(s / 2)) / static_cast<float>(rows);
    // Even seats go to negative x, odd ones to positive x. The height of 0.45 puts them just above
    // the top of the seat slab.
    bus->bakedSeatPosList.push_back({(s % 2 == 0 ? -0.18f : 0.18f) * body.size.x, body.size.y * 0.45f, z});
  }
  // The steps use the same z as the seat rows, so the step for seat s is entry s / 2. At 0.7 of
  // the width from the middle they lie 0.2 of the width outside the body.
  for (int r = 0; r < rows; ++r) {
    const float z = front - body.size.z * (0.5f + static_cast<float>(r)) / static_cast<float>(rows);
    bus->bakedSideStepPosList.push_back({-body.size.x * 0.7f, 0, z});
    bus->bakedRightSideStepPosList.push_back({body.size.x * 0.7f, 0, z});
  }
  auto* mark = GameObject::Create("Mark", g.transform());
  // The 0.3 above the full body height becomes 0.75 on the board once the root's scale applies.
  mark->transform()->SetLocalPosition({0, body.size.y + 0.3f, 0});
  bus->markTrans = mark->transform();
  bus->arrowObject = GameObject::Create("Arrow", mark->transform());
  bus->questionObject = GameObject::Create("QuestionMark", mark->transform());
  bus->smokeEffectObject = GameObject::Create("Smoke", g.transform());
  bus->onParkScaleFactor = 0.92f;
}

// The body's filter gets no mesh here; it is handed to the AnimMeshPlayer instead. The root takes
// the vehicles' scale so that passengers keep their proportion to the seats.
void BuildMiniMinion(GameObject& g) {
  auto* body = GameObject::Create("Body", g.transform());
  auto* filter = body->AddComponent<engine::MeshFilter>();
  auto* rend = body->AddComponent<engine::MeshRenderer>();
  auto* shadow = GameObject::Create("Shadow", g.transform());
  auto* player = g.AddComponent<Game::Scripts::Bus::AnimMeshPlayer>();
  player->meshFilter = filter;
  auto* m = g.AddComponent<MiniMinion>();
  m->anim = player;
  m->rend = rend;
  m->shadowObject = shadow;
  m->shadowTrans = shadow->transform();
  g.transform()->SetLocalScale(Vector3::one() * kVehicleScale);
}

// Creates a count bubble and writes its renderer and text into the two references passed in. It
// starts at scale zero, active but invisible, so the caller keeps the returned transform to grow
// it.
engine::Transform* Bubble(const char* name, GameObject* parent, engine::Ref<engine::SpriteRenderer>& rend,
                          engine::Ref<engine::Text>& text) {
  auto* b = GameObject::Create(name, parent->transform());
  rend = b->AddComponent<engine::SpriteRenderer>();
  text = GameObject::Create("Count", b->transform())->AddComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleCenter;
  b->transform()->SetLocalScale(Vector3::zero());
  return b->transform();
}

// Parented to `parent`, so the effect travels with it, and it stays silent until something plays
// it.
engine::ParticleSystem* Effect(const char* name, GameObject* parent) {
  auto* fx = GameObject::Create(name, parent->transform())->AddComponent<engine::ParticleSystem>();
  fx->main.playOnAwake = false;
  return fx;
}

}  // namespace

// Builds the mini-game's objects under one root and links them to each other and to the main
// board. `pile` must already hold its materials and colours, as they are read here, and
// RegisterMinigameTemplates must have run, as the pool's prefabs go by its names.
void BuildMinigameBoard(Game::Scripts::Bus::JunkPile& pile) {
  GameObject* root = GameObject::Create("Minigame");
  auto* port = GameObject::Create("HighwayPort", root->transform())->AddComponent<HighwayPort>();
  // Without the layouts the port gets no maps, but the rest of the board is still built. HideMaps
  // follows the build so that it covers the maps just placed.
  if (const auto* layouts = engine::Resources::Load<MiniMapLayouts>("minigame/maps")) port->BuildFromLayouts(*layouts);
  port->HideMaps();
  auto* cam = GameObject::Create("PlayCamRestPoint", root->transform());
  // The board's vehicles stand within x -11 ... 11 and z -16 ... 8 and turn up at x 14; the lanes
  // run along z 12 ... 16 (the sub lane along z -20), the loading spots sit at x -11.5 with a bus
  // reaching x -13.7, and the queues stand 3 units beyond their lanes (up to z 19 and down to
  // z -23). The camera looks at the ground around z -2 and frames x -14 ... 14 on any portrait
  // screen, z -26 ... 22 at least.
  cam->transform()->SetPositionAndRotation({0, 20, -13.5f}, engine::Quaternion::Euler(60, 0, 0));
  port->playCamRestPoint = cam->transform();
  auto* tablet = GameObject::Create("PlayCamTabletPoint", root->transform());
  // The same pose as the rest point above, so the two views agree; move both if the board's extent
  // changes.
  tablet->transform()->SetPositionAndRotation({0, 20, -13.5f}, engine::Quaternion::Euler(60, 0, 0));
  port->playCamTabletPoint = tablet->transform();
  port->playCamOrthoSize = 24;
  // The width needs its own figure because a half height of 24 on a 9:16 screen shows just 24 * 9
  // / 16 = 13.5 to each side, less than the 14 the board needs.
  port->playCamHalfWidth = 14;
  GameObject::Create("MiniBusStation", root->transform())->AddComponent<MiniBusStation>();
  GameObject::Create("CountryPatrol", root->transform())->AddComponent<CountryPatrol>();
  auto* pool = GameObject::Create("MiniBusPool", root->transform())->AddComponent<MiniBusPool>();
  pool->carPrefab = Templates::Prefab<MiniBus>(kMiniCar);
  pool->vanPrefab = Templates::Prefab<MiniBus>(kMiniVan);
  pool->busPrefab = Templates::Prefab<MiniBus>(kMiniBus);
  pool->minionPrefab = Templates::Prefab<MiniMinion>(kMiniMinion);
  pool->mapTurnLinePrefab = Templates::Prefab<MapTurnLine>(kMiniTurnLine);
  // The main board's factory holds the colour materials and the colour table.
  pool->busMats = pile.busMats;
  // Each row is wrapped in an element of its own, in the same order, so a row index means the same
  // in the pool as in the factory.
  for (const auto& row : pile.minionMats) pool->minionMats.elements.push_back({row});
  auto* bubbleObj = GameObject::Create("PoppingMinionNumNoti", root->transform());
  auto* bubble = bubbleObj->AddComponent<PoppingMinionNumNoti>();
  // Bubble fills the renderer and text fields by reference, so each call must be given the pair
  // that belongs to its transform.
  bubble->mainTransform = Bubble("Main", bubbleObj, bubble->renderer, bubble->numText);
  bubble->subTransform = Bubble("Sub", bubbleObj, bubble->subRenderer, bubble->subNumText);
  bubble->colorList = pile.junkColorList;
  auto* ufoObj = GameObject::Create("MiniUFO", root->transform());
  Shape(*ufoObj, "MiniMesh_UFO", {0, 0, 0}, {2.4f, 0.5f, 2.4f}, {0.7f, 0.75f, 0.8f});
  auto* ufo = ufoObj->AddComponent<MiniUFO>();
  ufo->flyHeight = 3;
  ufo->startHeight = 8;
  ufo->suckEffect = Effect("Suck", ufoObj);
  ufo->releaseEffect = Effect("Release", ufoObj);
  ufo->popEffect = Effect("Pop", ufoObj);
  // Runs from 0 to 1 over a time of 0 to 1, so the user of the curve passes in the finished share
  // of the move and not seconds.
  ufo->exitCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
}

void RegisterMinigameTemplates() {
  // The lambdas add the type and seat count that a builder taking just the object cannot receive.
  // The counts are even, so each row is full: 2, 3 and 5 rows.
  Templates::Register(kMiniCar, [](GameObject& g) { BuildMiniVehicle(g, BusType::Car, 4); });
  Templates::Register(kMiniVan, [](GameObject& g) { BuildMiniVehicle(g, BusType::Van, 6); });
  Templates::Register(kMiniBus, [](GameObject& g) { BuildMiniVehicle(g, BusType::Bus, 10); });
  Templates::Register(kMiniMinion, BuildMiniMinion);
  Templates::Register(kMiniTurnLine, [](GameObject& g) {
    const auto* layouts = engine::Resources::Load<MiniMapLayouts>("minigame/maps");
    // Falls back to 5 when the layouts cannot be loaded, so the template still yields a usable
    // line.
    g.AddComponent<MapTurnLine>()->distance = layouts ? layouts->addedTurnLineDistance : 5;
  });
  RegisterMinigameScreen();
}

}  // namespace velorim::scenes
