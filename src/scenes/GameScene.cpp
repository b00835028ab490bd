// The game scene: the parking lot with its eight park slots and passenger stand points, the board
// factory with the vehicle templates (box colliders of the body sizes, layer 8), the belt, the
// lineup area, the map loader with the stadium map, dictionary and level list, the station, the
// traffic record, the transport centre, the camera and its fitter. The lot's scenery and labels
// (the passengers-left count on the station's stop board, the barriers, the level plate) come from
// LotScenery.cpp. The level tools and the validator build this scene headless and read its lot,
// slots and templates.
#include "board/EmojiPopping.h"
#include "board/level/BusBodies.h"
#include "board/level/Config.h"
#include "board/level/JunkPile.h"
#include "board/level/LevelMapList.h"
#include "board/level/MapConfig.h"
#include "board/level/MapDictionary.h"
#include "board/level/MapLoader.h"
#include "board/level/ResolutionFitter.h"
#include "board/lot/ParkSlot.h"
#include "board/lot/ParkingLot.h"
#include "board/vehicles/Bus.h"
#include "board/vehicles/BusAmbulance.h"
#include "board/vehicles/BusAutoMove.h"
#include "board/vehicles/BusBlocker.h"
#include "board/vehicles/BusDoubleDecker.h"
#include "board/vehicles/BusFireTruck.h"
#include "board/vehicles/BusMilitary.h"
#include "board/vehicles/BusMultiDirection.h"
#include "board/vehicles/BusPolice.h"
#include "board/vehicles/BusSchool.h"
#include "board/vehicles/BusVipProMax.h"
#include "board/vehicles/LeaderBusTag.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "framework/EventChannels.h"
#include "passengers/AgentRow.h"
#include "passengers/AnimMeshPlayer.h"
#include "passengers/AnimMesher.h"
#include "passengers/BusStation.h"
#include "passengers/Conveyor.h"
#include "passengers/ConveyorPath.h"
#include "passengers/Helicoptar.h"
#include "passengers/LeaderMinionTag.h"
#include "passengers/Lineup.h"
#include "passengers/LineupArea.h"
#include "passengers/Minion.h"
#include "passengers/TrafficRecord.h"
#include "passengers/TransportCenter.h"
#include "passengers/Tray.h"
#include "passengers/WaitingRow.h"
#include "scenes/MeshBuilder.h"
#include "scenes/PathRibbon.h"
#include "scenes/Scenes.h"
#include "shell/CameraCon.h"

namespace velorim::scenes {
namespace {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Resources;
using engine::Templates;
using engine::Vector3;

// Template names.
constexpr const char* kCar = "Bus_Car";
constexpr const char* kVan = "Bus_Van";
constexpr const char* kBus = "Bus_Bus";
constexpr const char* kAmbulance = "Bus_Ambulance";
constexpr const char* kPolice = "Bus_PoliceCar";
constexpr const char* kFireTruck = "Bus_FireTruck";
constexpr const char* kVip = "Bus_VipProMax";
constexpr const char* kMilitary = "Bus_Military";
constexpr const char* kSchool = "Bus_School";
// A std::string, not a char pointer like the names above, so that `+` can join it to a body name.
// Registration and BuildJunkPile both derive that body name from EnumName; a change to the scheme
// on one side has to be made on the other, or the lookup asks for a name nobody registered.
const std::string kMultiDirection = "Bus_MultiDirection_";  // + body name
const std::string kAutoMove = "Bus_AutoMove_";              // + body name
constexpr const char* kDoubleDecker = "Bus_DoubleDecker";
constexpr const char* kBlocker = "Bus_Blocker";
constexpr const char* kLeaderBusTag = "LeaderBusTag";
constexpr const char* kConveyorTray = "ConveyorTray";
constexpr const char* kLineupSlot = "LineupSlot";
constexpr const char* kLineup = "Lineup";
constexpr const char* kMinion = "Minion";
constexpr const char* kWaitingRow = "WaitingRow";
constexpr const char* kLeaderMinionTag = "LeaderMinionTag";

// A row's four stand points, side by side across its tray (the tray faces along the belt).
void AddStandPoints(AgentRow& row) {
  // The offsets assume four points: x runs -0.27, -0.09, 0.09, 0.27, which is centred on the row.
  // With another seatMultiply the loop would still run, but the row would sit off centre until the
  // start and the step were changed with it.
  for (int i = 0; i < Bus::seatMultiply; ++i) {
    auto* p = GameObject::Create("StandPoint_" + std::to_string(i), row.transform());
    p->transform()->SetLocalPosition({-0.27f + 0.18f * static_cast<float>(i), 0, 0});
    row.agentStandPos.push_back(p->transform());
  }
}

// ---- Shapes the window draws (MeshBuilder) ----
// Colours of the parts that are not a game colour (their renderers carry no material).
constexpr engine::Color kRoofShade{0.72f, 0.72f, 0.72f};
constexpr engine::Color kArrowColor{1, 1, 1};
constexpr engine::Color kTrayColor{0.8f, 0.82f, 0.86f};
constexpr engine::Color kBeltColor{0.23f, 0.26f, 0.32f};
constexpr engine::Color kLaneColor{0.3f, 0.33f, 0.4f};
constexpr engine::Color kSlotColor{0.42f, 0.45f, 0.52f};
constexpr engine::Color kAdsMarkerColor{1.0f, 0.62f, 0.1f};
// Draw order of the flat ground layers (lower first); everything standing on them is 0.
constexpr int kPathOrder = -2, kTrayOrder = -1;

/// A MeshFilter and MeshRenderer on `g` holding a new mesh filled by `fill`.
template <class Fill>
engine::MeshRenderer* AddShape(GameObject& g, const std::string& meshName, int sortingOrder, Fill fill) {
  // An existing filter or renderer is reused, so a second call on the same object replaces its
  // mesh instead of stacking a second pair of components.
  auto* filter = g.GetComponent<engine::MeshFilter>();
  if (!filter) filter = g.AddComponent<engine::MeshFilter>();
  auto* mesh = engine::Mesh::Create(meshName);
  // `fill` runs here, before the function returns, and is not stored. That is why callers may pass
  // lambdas that capture their local variables by reference.
  fill(*mesh);
  filter->sharedMesh = mesh;
  auto* rend = g.GetComponent<engine::MeshRenderer>();
  if (!rend) rend = g.AddComponent<engine::MeshRenderer>();
  rend->sortingOrder = sortingOrder;
  return rend;
}

/// A path's band: the belt or a lineup's lane.
void AddRibbon(GameObject& g, ConveyorPath* path, float width, engine::Color tint) {
  // Unlike AddShape this adds its components without looking for existing ones, so `g` must not
  // have a filter or renderer yet. No mesh is set here either: the PathRibbon receives the path
  // and the filter to work with.
  auto* filter = g.AddComponent<engine::MeshFilter>();
  g.AddComponent<engine::MeshRenderer>()->sortingOrder = kPathOrder;
  auto* ribbon = g.AddComponent<PathRibbon>();
  ribbon->path = path;
  ribbon->filter = filter;
  ribbon->width = width;
  ribbon->tint = tint;
}

// Baked meshes of the passengers: every frame a standing disc (the window draws it in the
// passenger's colour).
void FillMeshes(AnimMesher::Meshes& out, const std::string& name, int count) {
  // Frames are appended, so a list that already holds meshes keeps them. Each frame gets the same
  // disc and box and differs from the others only in its name, which ends in its index from 0.
  for (int i = 0; i < count; ++i) {
    auto* mesh = engine::Mesh::Create(name + "_" + std::to_string(i));
    MeshBuilder::AddDisc(*mesh, {0, 0.32f, 0}, 0.085f, 14);
    MeshBuilder::AddBox(*mesh, {0, 0.15f, 0}, {0.1f, 0.3f, 0.1f});
    out.push_back(mesh);
  }
}

// Builds the child tree and collider that all vehicle kinds share, then adds the component T and
// fills the fields it has as a vehicle. The component is returned so that a template can go on to
// set what only its own kind has.
template <class T = Bus>
T* BuildVehicle(GameObject& g, BusType type, int rows) {
  // `type` must be one that BusBody has a body for, because the result is dereferenced at once.
  // All sizes below derive from this copy, so picture, collider and anchor points stay in step
  // when a body size changes.
  BodyBox body = *BusBody(type);
  g.layer = kBusLayer;
  // Body and roof hang under Upper, which becomes upperModelTrans. Moving or scaling it changes
  // the picture alone; the collider, head points, mark and rope anchors belong to the root and
  // stay where they are.
  auto* upper = GameObject::Create("Upper", g.transform());
  auto* bodyA = GameObject::Create("Body", upper->transform());
  auto* bodyB = GameObject::Create("Roof", upper->transform());
  // The body on the ground up to 70 % of its height, a smaller darker roof above it.
  const engine::Vector3 footprint{body.size.x * 0.96f, 0, body.size.z * 0.98f};
  auto* ra = AddShape(*bodyA, std::string("Mesh_") + std::string(EnumName(type)), 0, [&](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {body.center.x, body.size.y * 0.35f, body.center.z},
                        {footprint.x, body.size.y * 0.7f, footprint.z});
  });
  // The roof is centred at 0.85 of the height and is 0.3 of it tall, so it spans 0.7 to 1.0 and
  // rests exactly on the body. It is also shifted back by 0.08 of the length: on a body of length
  // 1 centred at 0, the roof runs from -0.374 to 0.214 and leaves the longer hood at the front.
  auto* rb = AddShape(*bodyB, std::string("Mesh_Roof_") + std::string(EnumName(type)), 0, [&](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {body.center.x, body.size.y * 0.85f, body.center.z - body.size.z * 0.08f},
                        {footprint.x * 0.82f, body.size.y * 0.3f, footprint.z * 0.6f}, kRoofShade);
  });
  auto* col = g.AddComponent<engine::BoxCollider>();
  // The collider has the full body size, while the drawn footprint is 96 % of the width and 98 %
  // of the length. Two vehicles 1 wide whose colliders touch therefore still show a gap of 0.04
  // between them.
  col->center = body.center;
  col->size = body.size;
  auto* bus = g.AddComponent<T>();
  bus->busType = type;
  bus->maxMinions = rows;
  bus->upperModelTrans = upper->transform();
  bus->boxCollider = col;
  // The body must stay first: BuildHiddenLook and the double-decker template take front() of this
  // list as the vehicle's main renderer.
  bus->mainColorRend = {ra, rb};
  // The front corners of the body (the vehicle faces +z).
  float front = body.center.z + body.size.z * 0.5f;
  // The order of the loop fixes the order of the list: headPointTrans[0] is the corner on the -x
  // side and headPointTrans[1] the one on the +x side, both at ground level.
  for (float side : {-0.5f, 0.5f}) {
    auto* head = GameObject::Create("HeadPoint", g.transform());
    head->transform()->SetLocalPosition({body.size.x * side, 0, front});
    bus->headPointTrans.push_back(head->transform());
  }
  // Arrow and question mark share this parent 0.3 above the roof, so placing or turning the mark
  // carries both of them along.
  auto* mark = GameObject::Create("Mark", g.transform());
  mark->transform()->SetLocalPosition({0, body.size.y + 0.3f, 0});
  bus->markTrans = mark->transform();
  bus->arrowObject = GameObject::Create("Arrow", mark->transform());
  // The arrow is built around the mark's own origin and sized by the vehicle's width alone, so a
  // long bus gets the same arrow as a short vehicle of equal width.
  AddShape(*bus->arrowObject, "Mesh_Arrow", 0, [&](engine::Mesh& m) {
    MeshBuilder::AddArrow(m, {0, 0, 0}, body.size.x * 0.9f, body.size.x * 0.6f, kArrowColor);
  });
  bus->questionObject = GameObject::Create("QuestionMark", mark->transform());
  bus->smokeEffectObject = GameObject::Create("Smoke", g.transform());
  auto* counter = GameObject::Create("SeatCounter", g.transform());
  bus->obj_seatsCount = counter;
  bus->obj_seatBackground = GameObject::Create("SeatBackground", counter->transform());
  bus->txt_seatsCount = GameObject::Create("SeatText", counter->transform())->AddComponent<engine::Text>();
  bus->txt_seatsCount->alignment = engine::TextAnchor::MiddleCenter;  // centred on the vehicle
  bus->obj_done = GameObject::Create("Done", counter->transform());
  bus->onParkScaleFactor = 0.92f;
  // Tow-rope anchors at the head and the tail.
  auto* dau = GameObject::Create("DauRope", g.transform());
  // 0.35 of the height is the middle of the lower body box, so a rope meets the side of the body
  // and not its roof. The z values are the collider's front and back faces, slightly outside the
  // drawn body.
  dau->transform()->SetLocalPosition({0, body.size.y * 0.35f, front});
  bus->dauRope = dau->transform();
  auto* cuoi = GameObject::Create("CuoiRope", g.transform());
  cuoi->transform()->SetLocalPosition({0, body.size.y * 0.35f, body.center.z - body.size.z * 0.5f});
  bus->cuoiRope = cuoi->transform();
  return bus;
}

// ---- the special vehicle kinds, the fresh-per-level kinds, the blocker and the leader tag ----

template <class T>
T* BuildHiddenLook(GameObject& g, BusType type, int rows) {
  // For kinds with a second, hidden look; T must have the fields set below. BuildVehicle has to
  // run first, since the normal look is taken from the renderers it creates.
  T* bus = BuildVehicle<T>(g, type, rows);
  bus->normalRenderer = bus->mainColorRend.front();
  auto* hidden = GameObject::Create("Hidden", g.transform());
  // The hidden look starts switched off, so a new vehicle shows its normal body. The question mark
  // below is a child of this object and therefore appears and disappears with it.
  hidden->SetActive(false);
  bus->hiddenObject = hidden;
  bus->hiddenRenderer = hidden->AddComponent<engine::MeshRenderer>();
  bus->hiddenRenderer->sharedMaterials = {engine::Material::Create("BusHidden")};
  bus->hiddenQuesObject = GameObject::Create("HiddenQuestion", hidden->transform());
  bus->showEffect = GameObject::Create("ShowEffect", g.transform())->AddComponent<engine::ParticleSystem>();
  // Keeps the effect from playing as soon as the vehicle appears; it waits until something plays
  // it.
  bus->showEffect->main.playOnAwake = false;
  return bus;
}

// Returns an inactive child, so a vehicle starts with its siren off. The caller has to store the
// result in its lightObject, as the ambulance and the fire truck do.
GameObject* Light(GameObject& g) {
  auto* light = GameObject::Create("Siren", g.transform());
  light->SetActive(false);
  return light;
}

// Row counts follow the body, with 4 for a Car, 6 for a Van and 10 for a Bus, so a special kind
// holds as many rows as the plain vehicle of its size. The double-decker is the exception: a Bus
// body with 12 rows.
void RegisterSpecialKindTemplates() {
  // Special kinds have fixed bodies: Ambulance, VipProMax, Military a Van; PoliceCar a Car;
  // FireTruck, School a Bus.
  Templates::Register(kAmbulance, [](GameObject& g) {
    auto* bus = BuildVehicle<BusAmbulance>(g, BusType::Van, 6);
    bus->lightObject = Light(g);
    // CountRef is a fixed point 1.1 above the vehicle's origin. It is separate from the Count
    // object, which starts hidden at the origin itself, so the reference is not disturbed when the
    // count is moved.
    auto* ref = GameObject::Create("CountRef", g.transform());
    ref->transform()->SetLocalPosition({0, 1.1f, 0});
    bus->countRefTrans = ref->transform();
    auto* count = GameObject::Create("Count", g.transform());
    count->SetActive(false);
    bus->countObject = count;
    bus->countTrans = count->transform();
    bus->countText = GameObject::Create("CountText", count->transform())->AddComponent<engine::Text>();
    bus->countText->alignment = engine::TextAnchor::MiddleCenter;
  });
  Templates::Register(kVip, [](GameObject& g) { BuildVehicle<BusVipProMax>(g, BusType::Van, 6); });
  Templates::Register(kMilitary, [](GameObject& g) { BuildHiddenLook<BusMilitary>(g, BusType::Van, 6); });
  Templates::Register(kPolice, [](GameObject& g) { BuildHiddenLook<BusPolice>(g, BusType::Car, 4); });
  Templates::Register(
      kFireTruck, [](GameObject& g) { BuildHiddenLook<BusFireTruck>(g, BusType::Bus, 10)->lightObject = Light(g); });
  Templates::Register(kSchool, [](GameObject& g) { BuildVehicle<BusSchool>(g, BusType::Bus, 10); });
  // Static, so the lambdas below can use the table without capturing it, and it still exists when
  // a template is built after this function has returned. Its order, Car, Van, Bus, also fixes the
  // index order of the leader tag's reference points.
  static constexpr struct {
    BusType type;
    int rows;
  } bodies[] = {{BusType::Car, 4}, {BusType::Van, 6}, {BusType::Bus, 10}};
  for (const auto& b : bodies) {
    const std::string body(EnumName(b.type));
    // The table entry is copied into the lambda, so each of the three registrations keeps its own
    // type and row count.
    Templates::Register(kMultiDirection + body, [b](GameObject& g) {
      auto* bus = BuildVehicle<BusMultiDirection>(g, b.type, b.rows);
      // Half the body's length, read from the same body that BuildVehicle used: a body 3 long
      // gives 1.5.
      bus->offsetBack = BusBody(b.type)->size.z * 0.5f;
      bus->smokeOnSwitchEffect =
          GameObject::Create("SwitchSmoke", g.transform())->AddComponent<engine::ParticleSystem>();
      bus->smokeOnSwitchEffect->main.playOnAwake = false;
    });
    Templates::Register(kAutoMove + body, [b](GameObject& g) { BuildVehicle<BusAutoMove>(g, b.type, b.rows); });
  }
  Templates::Register(kDoubleDecker, [](GameObject& g) {
    auto* bus = BuildVehicle<BusDoubleDecker>(g, BusType::Bus, 12);
    bus->busHeight = 1.4f;
    // The closed look is the lower body box, here given two materials, one for each deck. The open
    // look uses two further renderers, LowerDeck and UpperDeck, with one material each.
    bus->closeRenderer = bus->mainColorRend.front();
    bus->closeRenderer->sharedMaterials = {engine::Material::Create("DoubleDeckerLower"),
                                           engine::Material::Create("DoubleDeckerUpper")};
    // Capturing `g` by reference is enough because the helper is called only inside this builder
    // and is not kept.
    auto deck = [&g](const char* name) {
      auto* r = GameObject::Create(name, g.transform())->AddComponent<engine::MeshRenderer>();
      r->sharedMaterials = {engine::Material::Create(std::string(name) + "Mat")};
      return r;
    };
    bus->firstOpenRenderer = deck("LowerDeck");
    bus->secondOpenRenderer = deck("UpperDeck");
    auto* swap = GameObject::Create("SwapMarker", g.transform());
    swap->SetActive(false);
    bus->swapObject = swap;
    bus->swapRenderer = swap->AddComponent<engine::MeshRenderer>();
    bus->swapRenderer->sharedMaterials = {engine::Material::Create("DoubleDeckerSwap")};
  });
  Templates::Register(kBlocker, [](GameObject& g) { BuildVehicle<BusBlocker>(g, BusType::Car, 4); });
  Templates::Register(kLeaderBusTag, [](GameObject& g) {
    auto* tag = g.AddComponent<LeaderBusTag>();
    // Each pass adds one front and one back point, so refTrans[i] and backRefTrans[i] describe the
    // same body: 0 the Car, 1 the Van, 2 the Bus. The points lie half a body length ahead of and
    // behind the tag's origin.
    for (const auto& b : bodies) {
      float half = BusBody(b.type)->size.z * 0.5f;
      auto* front = GameObject::Create("FrontRef", g.transform());
      front->transform()->SetLocalPosition({0, 0.9f, half});
      tag->refTrans.push_back(front->transform());
      auto* back = GameObject::Create("BackRef", g.transform());
      back->transform()->SetLocalPosition({0, 0.9f, -half});
      tag->backRefTrans.push_back(back->transform());
    }
    tag->tagObject = GameObject::Create("Tag", g.transform());
    tag->tagTrans = tag->tagObject->transform();
    tag->backTagObject = GameObject::Create("BackTag", g.transform());
    tag->backTagTrans = tag->backTagObject->transform();
    // Only the back tag starts hidden; the front one is visible from the beginning.
    tag->backTagObject->SetActive(false);
  });
}

// Registers the names that BuildJunkPile and BuildMapLoader later turn into prefabs, so it has to
// run before the scene is built. A new vehicle kind needs an entry here or in
// RegisterSpecialKindTemplates as well as its prefab field in BuildJunkPile.
void RegisterBoardTemplates() {
  Templates::Register(kCar, [](GameObject& g) { BuildVehicle(g, BusType::Car, 4); });
  Templates::Register(kVan, [](GameObject& g) { BuildVehicle(g, BusType::Van, 6); });
  Templates::Register(kBus, [](GameObject& g) { BuildVehicle(g, BusType::Bus, 10); });
  // Special kinds have fixed bodies: Ambulance, VipProMax, Military a Van; PoliceCar a Car;
  // FireTruck, School a Bus.
  RegisterSpecialKindTemplates();
  RegisterMoldKeyRopeTemplates();
  RegisterLinkTunnelSlideTemplates();
  Templates::Register(kConveyorTray, [](GameObject& g) {
    auto* tray = g.AddComponent<Tray>();
    // The plate is 0.06 thick and centred at 0.03, so it rests on the ground. At 0.78 wide it
    // reaches 0.39 to each side, which leaves 0.12 beyond the outermost stand points at 0.27.
    AddShape(g, "Mesh_Tray", kTrayOrder, [](engine::Mesh& m) {
      MeshBuilder::AddBox(m, {0, 0.03f, 0}, {0.78f, 0.06f, 0.32f}, kTrayColor);
    });
    auto* rowObj = GameObject::Create("Row", g.transform());
    auto* row = rowObj->AddComponent<AgentRow>();
    AddStandPoints(*row);
    tray->currentRow = row;
  });
  // A WaitingRow is passed as an AgentRow, and its stand points hang directly on the template's
  // root. On the conveyor tray they hang on a Row child instead, so that row is an object of its
  // own.
  Templates::Register(kWaitingRow, [](GameObject& g) { AddStandPoints(*g.AddComponent<WaitingRow>()); });
  Templates::Register(kMinion, [](GameObject& g) {
    auto* body = GameObject::Create("Body", g.transform());
    // The filter gets no mesh here. It is handed to the AnimMeshPlayer, while the renderer on the
    // same child goes to the Minion, which keeps the choice of frame apart from the choice of
    // material.
    auto* filter = body->AddComponent<engine::MeshFilter>();
    auto* rend = body->AddComponent<engine::MeshRenderer>();
    auto* shadow = GameObject::Create("Shadow", g.transform());
    auto* player = g.AddComponent<AnimMeshPlayer>();
    player->meshFilter = filter;
    auto* m = g.AddComponent<Minion>();
    m->anim = player;
    m->rend = rend;
    m->shadowObject = shadow;
    m->shadowTrans = shadow->transform();
  });
  Templates::Register(kLeaderMinionTag, [](GameObject& g) {
    auto* tag = g.AddComponent<LeaderMinionTag>();
    auto* ref = GameObject::Create("Ref", g.transform());
    ref->transform()->SetLocalPosition({0, 0.45f, 0});
    tag->refTrans = ref->transform();
    tag->tagTrans = GameObject::Create("Tag", g.transform())->transform();
  });
  Templates::Register(kLineupSlot, [](GameObject& g) {
    // Has the same plate as the conveyor tray, but no Row child: currentRow is not set by this
    // template. Code that handles both sorts of tray cannot rely on a row being there from the
    // start.
    g.AddComponent<Tray>()->autoRotate = true;
    AddShape(g, "Mesh_LineupSlot", kTrayOrder, [](engine::Mesh& m) {
      MeshBuilder::AddBox(m, {0, 0.03f, 0}, {0.78f, 0.06f, 0.32f}, kTrayColor);
    });
  });
  Templates::Register(kLineup, [](GameObject& g) {
    auto* path = g.AddComponent<ConveyorPath>();
    // A lane is an open path with two ends. The ribbon below is 0.8 wide against a plate of 0.78,
    // so 0.01 of lane shows on either side of a slot.
    path->isLoop = false;
    g.AddComponent<Lineup>();
    AddRibbon(g, path, 0.8f, kLaneColor);
  });
}

// The board's scene-wide event channels (the vehicles' hooks and the countdown listen to them).
void LoadEventChannels() {
  // Each name is joined to "events/", giving paths such as events/OnRevive. The loaded channels
  // are not kept here; BuildGame calls this before it creates the first object of the scene.
  for (const char* channel : {"OnBusMoveOutParkZone", "OnRevive", "TriggerFiretruck", "ShutDownFiretruck",
                              "TriggerAmbulance", "ShutDownAmbulance", "OnBusLeaveTheCity"})
    Resources::Load<VoidEventChannelSO>(std::string("events/") + channel);
}

// The camera: orthographic, tilted 60 degrees, seeing z -20 ... 4.2.
void BuildCamera() {
  auto* camObj = GameObject::Create("Main Camera");
  camObj->tag = "MainCamera";
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographic = true;
  cam->orthographicSize = 10.5f;
  // Position, tilt and size together decide what is seen. The view axis drops 17.6 at 60 degrees
  // and so meets the ground 10.2 further on, at about z -7.7. The half height of 10.5 covers 10.5
  // / sin 60, about 12.1, of ground to each side of that point. Changing one of the three values
  // moves both edges of the view.
  camObj->transform()->SetPositionAndRotation({0, 17.6f, -17.9f}, engine::Quaternion::Euler(60, 0, 0));
  camObj->AddComponent<CameraCon>()->cam = cam;
  auto* fitter = GameObject::Create("ResolutionFitter")->AddComponent<ResolutionFitter>();
  fitter->profiles = Resources::Load<ResolutionProfileSO>(ResolutionProfileSO::kAssetName);
  fitter->targetCamera = cam;
  auto* upperLimit = GameObject::Create("UpperMapLimit", fitter->transform());
  // Set as a world position, so the limit is right wherever the fitter, its parent, stands.
  upperLimit->transform()->SetPosition({0, 0, 1.8f});  // the far end of the lineups
  fitter->upperMapLimit = upperLimit->transform();
}

/// A slot's mark: a plate reading `mark` ("AD" on a slot locked behind an offer, "VIP" on one the
/// VIP pass opened), under a padlock when `padlock` is set.
void SlotMark(GameObject* marker, const char* mark, engine::Color plate, bool padlock) {
  auto* tag = GameObject::Create("Mark", marker->transform());
  // The ground plates are stacked so that none shares a surface with the next: slot 0 to 0.02,
  // offer marker 0.02 to 0.04, this plate 0.04 to 0.08. The text follows at 0.1, clear of the
  // plate's top.
  AddShape(*tag, std::string("Mesh_Mark_") + mark, 0, [plate](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {0, 0.06f, -0.45f}, {0.8f, 0.04f, 0.5f}, plate);
  });
  auto* text = GameObject::Create("MarkText", tag->transform());
  text->transform()->SetLocalPosition({0, 0.1f, -0.45f});
  auto* label = text->AddComponent<engine::Text>();
  label->alignment = engine::TextAnchor::MiddleCenter;
  label->fontSize = 26;
  label->color = engine::Color::white();
  label->text = mark;
  // Mark and padlock are both children of the marker, so hiding the marker hides them together,
  // and a mark without a padlock is complete at this point.
  if (!padlock) return;
  auto* lock = GameObject::Create("Lock", marker->transform());
  // The padlock lies flat, drawn to be seen from above, with +z as its top. The body covers z 0.04
  // to 0.46, the two legs start inside it at 0.43 and end at 0.73, and the crossbar from 0.68 to
  // 0.76 closes them. The keyhole begins at y 0.22, exactly on the body's upper face, so it is not
  // buried in it.
  AddShape(*lock, std::string("Mesh_Lock_") + mark, 0, [](engine::Mesh& m) {
    const engine::Color body{0.2f, 0.22f, 0.28f}, shackle{0.75f, 0.78f, 0.84f};
    MeshBuilder::AddBox(m, {0, 0.12f, 0.25f}, {0.5f, 0.2f, 0.42f}, body);
    MeshBuilder::AddBox(m, {-0.17f, 0.12f, 0.58f}, {0.08f, 0.1f, 0.3f}, shackle);
    MeshBuilder::AddBox(m, {0.17f, 0.12f, 0.58f}, {0.08f, 0.1f, 0.3f}, shackle);
    MeshBuilder::AddBox(m, {0, 0.12f, 0.72f}, {0.42f, 0.1f, 0.08f}, shackle);
    MeshBuilder::AddBox(m, {0, 0.23f, 0.25f}, {0.1f, 0.02f, 0.14f}, shackle);  // the keyhole
  });
}

// The lot: x -4.4 ... 4.4, z -18.4 ... -6.4; passenger line at z -3.6; slots facing +z at z -5.2.
void BuildParkingLot() {
  GameObject* lotObj = GameObject::Create("ParkingLot");
  // The lot stays inactive while it is being filled and is switched on in the last line, so its
  // components wake with their slots, points and scenery already in place. Anything new that they
  // read on waking has to be set before that line.
  lotObj->SetActive(false);
  auto* lot = lotObj->AddComponent<ParkingLot>();
  lot->minPoint = {-4.4f, 0, -18.4f};
  lot->maxPoint = {4.4f, 0, -6.4f};
  lot->minionRunAwayLinePoint = {0, 0, -3.6f};
  lot->endOfMinionLinePoint = {4.4f, 0, -3.6f};
  for (int k = 0; k < 8; ++k) {
    auto* s = GameObject::Create("ParkSlot_" + std::to_string(k), lotObj->transform());
    // The eight slots are centred on x 0: slot 0 stands at -3.85 and slot 7 at 3.85. Width and
    // spacing belong together, as a plate of 0.98 on a pitch of 1.1 leaves a gap of 0.12.
    s->transform()->SetPosition({-3.85f + 1.1f * static_cast<float>(k), 0, -5.2f});
    auto* slot = s->AddComponent<ParkSlot>();
    // The leftmost slot is the only VIP slot. The flag is set before the two setup calls below.
    slot->isVipSlot = k == 0;
    slot->adsObject = GameObject::Create("AdsMarker", s->transform());
    slot->vipObject = GameObject::Create("VipMarker", s->transform());
    slot->normalLineObject = GameObject::Create("Lines", s->transform());
    slot->rend = AddShape(*s, "Mesh_ParkSlot", kPathOrder, [](engine::Mesh& m) {
      MeshBuilder::AddBox(m, {0, 0.01f, 0}, {0.98f, 0.02f, 2.1f}, kSlotColor);
    });
    AddShape(*slot->adsObject, "Mesh_AdsMarker", kTrayOrder, [](engine::Mesh& m) {
      MeshBuilder::AddBox(m, {0, 0.03f, 0}, {0.8f, 0.02f, 1.9f}, kAdsMarkerColor);
    });
    SlotMark(slot->adsObject.get(), "AD", {0.48f, 0.36f, 0.93f}, true);
    SlotMark(slot->vipObject.get(), "VIP", {0.85f, 0.62f, 0.1f}, false);
    slot->blinkMat = engine::Material::Create("ParkSlotBlink");
    auto* tapArea = s->AddComponent<engine::BoxCollider>();  // a tap on a locked slot opens its offer
    // Slightly larger than the drawn plate, but still narrower than the pitch of 1.1, so
    // neighbouring tap areas stay 0.1 apart and a tap cannot hit two slots.
    tapArea->size = {1.0f, 0.1f, 2.2f};
    // True for slots 5, 6 and 7, false for 0 to 4. The call comes after the markers, the renderer
    // and the blink material are assigned, so the slot is complete when it is set up.
    slot->SetupSlot(k >= 5);
    if (k == 0) slot->SetupVipSlot(true);
    // Slots are added from left to right, so parkSlots[k] is the object named ParkSlot_k.
    lot->parkSlots.push_back(slot);
  }
  // Stand points of the single line: at least trayCount x 4 (the stadium's 20 trays), one per
  // passenger along the belt's upper straight and beyond.
  for (int i = 0; i < 20 * 4; ++i) lot->minionsStandPos.push_back({-2.8f + 0.07f * static_cast<float>(i), 0, -1.3f});
  // The last valid index, 79 for 80 points, and not their count. The points start at x -2.8 with a
  // step of 0.07, so the last one stands at 2.73. The loop above uses the same product; change
  // both together.
  lot->minionStandPosMaxIndex = 20 * 4 - 1;
  auto* light = GameObject::Create("Light", lotObj->transform());
  lot->lightObject = light;
  auto* tutRef = GameObject::Create("BabyTutRefPoint", lotObj->transform());
  tutRef->transform()->SetPosition({0, 0, -7.4f});
  lot->babyTutRefPoint = tutRef->transform();
  auto* noffRef = GameObject::Create("SpecialCarNoffRefPoint", lotObj->transform());
  noffRef->transform()->SetPosition({-3.3f, 0, -6.9f});
  lot->specialCarIngameNoffRefPoint = noffRef->transform();
  // Comes after the slots and points are filled, since the scenery is given the whole lot to work
  // on.
  BuildLotScenery(*lot);  // the stop board and the counts, the barriers, the level plate
  lotObj->SetActive(true);
}

// The vehicles' and passengers' materials, one of each per colour.
void AddColourMaterials(JunkPile& pile) {
  // Indexed by the numeric value of JunkColor, so the order of the rows matters. The 17 entries
  // match the loop from 0 to 16; a further colour needs a new entry here and a higher loop bound.
  static const engine::Color kColors[] = {{0.16f, 0.45f, 0.95f}, {0.9f, 0.18f, 0.2f},   {0.2f, 0.75f, 0.3f},
                                          {1, 0.85f, 0.1f},      {0.6f, 0.3f, 0.85f},   {1, 0.5f, 0.75f},
                                          {0.55f, 0.35f, 0.2f},  {0.2f, 0.85f, 0.9f},   {1, 0.55f, 0.1f},
                                          {0.15f, 0.15f, 0.15f}, {0.95f, 0.95f, 0.95f}, {1, 1, 1},
                                          {0.1f, 0.2f, 0.6f},    {0.85f, 0.1f, 0.1f},   {0.9f, 0.75f, 0.2f},
                                          {0.35f, 0.45f, 0.25f}, {1, 0.8f, 0.1f}};
  for (int c = 0; c <= 16; ++c) {
    std::string n = std::string(EnumName(static_cast<JunkColor>(c)));
    auto* m = engine::Material::Create("Bus_" + n);
    m->SetColor("_Color", kColors[c]);
    // Every list in this loop grows by one entry per pass, so the same colour index finds the
    // matching material in all of them. Skipping a colour for one list would shift the entries
    // after it.
    pile.busMats.push_back(m);
    auto* gray = engine::Material::Create("BusGray_" + n);
    gray->SetColor("_Color", {0.5f, 0.5f, 0.5f});
    pile.busGrayMats.push_back(gray);
    // Created without a "_Color" of its own, unlike the normal, gray and passenger materials.
    pile.busRainbowMats.push_back(engine::Material::Create("BusRainbow_" + n));
    pile.junkColorList.push_back(kColors[c]);
    auto* minionMat = engine::Material::Create("Minion_" + n);
    minionMat->SetColor("_Color", kColors[c]);
    pile.minionMats.push_back({minionMat});
  }
}

// The factory: the vehicle and passenger templates and the colour materials.
JunkPile* BuildJunkPile() {
  auto* pile = GameObject::Create("JunkPile")->AddComponent<JunkPile>();
  // Prefabs are looked up by template name, which works because RegisterGameScene registers the
  // board templates before the scene. Most special kinds are held as plain Bus prefabs;
  // multi-direction, auto-move and double-decker keep their own type.
  pile->carPrefab = Templates::Prefab<Bus>(kCar);
  pile->vanPrefab = Templates::Prefab<Bus>(kVan);
  pile->busPrefab = Templates::Prefab<Bus>(kBus);
  pile->ambulancePrefabs = Templates::Prefab<Bus>(kAmbulance);
  pile->policePrefab = Templates::Prefab<Bus>(kPolice);
  pile->fireTruckPrefab = Templates::Prefab<Bus>(kFireTruck);
  pile->vipProMaxPrefab = Templates::Prefab<Bus>(kVip);
  pile->militaryPrefab = Templates::Prefab<Bus>(kMilitary);
  pile->schoolPrefab = Templates::Prefab<Bus>(kSchool);
  // Both lists are filled in the order Car, Van, Bus, so index 0 is the Car version, 1 the Van and
  // 2 the Bus. The names are put together exactly as they were at registration.
  for (BusType t : {BusType::Car, BusType::Van, BusType::Bus}) {
    pile->busMultiDirectionPrefabs.emplace_back(
        Templates::Prefab<BusMultiDirection>(kMultiDirection + std::string(EnumName(t))));
    pile->busAutoMovePrefabs.emplace_back(Templates::Prefab<BusAutoMove>(kAutoMove + std::string(EnumName(t))));
  }
  pile->busDoubleDeckerPrefabs = Templates::Prefab<BusDoubleDecker>(kDoubleDecker);
  pile->leaderBusTagPrefab = Templates::Prefab<LeaderBusTag>(kLeaderBusTag);
  WireMoldKeyRopeTemplates(*pile);
  AddColourMaterials(*pile);
  pile->minionPrefab = Templates::Prefab<Minion>(kMinion);
  pile->leaderMinionTagPrefab = Templates::Prefab<LeaderMinionTag>(kLeaderMinionTag);
  // Runs last, when the pile already has its vehicle and passenger prefabs and its colour
  // materials.
  BuildLinkTunnelSlide(*pile);  // tunnels, links and the slide
  return pile;
}

// The passengers' baked meshes: 20 idle, 16 run and 10 seat frames, 30 of each per special kind.
void BuildAnimMesher() {
  auto* meshes = GameObject::Create("AnimMesher")->AddComponent<AnimMesher>();
  FillMeshes(meshes->idleMeshes, "Minion_Idle", 20);
  FillMeshes(meshes->runMeshes, "Minion_Run", 16);
  FillMeshes(meshes->sitMeshes, "Minion_Seat", 10);
  // Holds pointers to the mesher's own lists, not copies, so filling through this table fills the
  // component itself.
  struct SpecialSet {
    const char* name;
    AnimMesher::Meshes *idle, *run, *sit;
  };
  const SpecialSet specials[] = {
      {"Ambulance", &meshes->ambulanceIdleMeshes, &meshes->ambulanceRunMeshes, &meshes->ambulanceSitMeshes},
      {"Police", &meshes->policeIdleMeshes, &meshes->policeRunMeshes, &meshes->policeSitMeshes},
      {"FireTruck", &meshes->fireTruckIdleMeshes, &meshes->fireTruckRunMeshes, &meshes->fireTruckSitMeshes},
      {"Vip", &meshes->vipIdleMeshes, &meshes->vipRunMeshes, &meshes->vipSitMeshes},
      {"Military", &meshes->militaryIdleMeshes, &meshes->militaryRunMeshes, &meshes->militarySitMeshes},
      {"School", &meshes->schoolIdleMeshes, &meshes->schoolRunMeshes, &meshes->schoolSitMeshes},
  };
  for (const SpecialSet& k : specials) {
    // The names combine kind, movement and frame, for example Minion_Police_Idle_0. All special
    // sets have the same number of frames, so one constant serves for the three movements.
    FillMeshes(*k.idle, std::string("Minion_") + k.name + "_Idle", AnimMesher::kSpecialMeshCount);
    FillMeshes(*k.run, std::string("Minion_") + k.name + "_Run", AnimMesher::kSpecialMeshCount);
    FillMeshes(*k.sit, std::string("Minion_") + k.name + "_Seat", AnimMesher::kSpecialMeshCount);
  }
  // Taken from the lists after they are filled, which gives 20, 16 and 10. Changing a frame number
  // above therefore needs no change here, but moving these lines up would store zeros.
  meshes->idleCount = static_cast<int>(meshes->idleMeshes.size());
  meshes->runCount = static_cast<int>(meshes->runMeshes.size());
  meshes->sitCount = static_cast<int>(meshes->sitMeshes.size());
}

// The emoji layer: six bubble slots over the passengers.
void BuildEmojiLayer() {
  auto* emojiObj = GameObject::Create("EmojiPopping");
  // Inactive while the bubbles and the timing options are filled in, so that the component does
  // not wake on empty lists.
  emojiObj->SetActive(false);
  auto* emoji = emojiObj->AddComponent<EmojiPopping>();
  for (int i = 0; i < 6; ++i) {
    auto* bubble = GameObject::Create("Emoji_" + std::to_string(i), emojiObj->transform());
    bubble->AddComponent<engine::MeshRenderer>()->sharedMaterials = {
        engine::Material::Create("Emoji_" + std::to_string(i))};
    bubble->SetActive(false);
    // Object and transform are added in the same pass, so the same index in both lists means the
    // same bubble.
    emoji->emojiObjects.push_back(bubble);
    emoji->emojiTrans.push_back(bubble->transform());
  }
  emoji->durationOptions = {1.6f, 2.0f, 2.4f};
  emoji->timeSpaceOptions = {0.8f, 1.2f, 1.8f};
  emojiObj->SetActive(true);  // wakes (cur set) and hides itself
}

// The clear booster's helicopter, hidden until it flies.
void BuildHelicopter() {
  auto* heliObj = GameObject::Create("Helicoptar");
  auto* heliModel = GameObject::Create("Model", heliObj->transform());
  heliModel->AddComponent<engine::MeshFilter>()->sharedMesh = engine::Mesh::Create("Mesh_Helicopter");
  heliModel->AddComponent<engine::MeshRenderer>();
  // Only the model is switched off. The root with the Helicoptar component stays active, so the
  // component is present while nothing is visible.
  heliModel->SetActive(false);
  auto* heli = heliObj->AddComponent<Helicoptar>();
  heli->model = heliModel;
  heli->flyHeight = 6;
  heli->moveSpeed = 12;
}

// Dispatch objects: the belt, the lineup area, the station, the record, the helicopter, the
// transport centre. Returns the lineup area, which the map loader fills.
LineupArea* BuildDispatch() {
  auto* belt = GameObject::Create("Conveyor");
  auto* conveyor = belt->AddComponent<Conveyor>();
  // The path sits on the same object as the conveyor and is assigned before the ribbon asks for
  // it. The drawn belt and the conveyor thus share one path and cannot drift apart. At 0.9 the
  // band is wider than a lane, leaving 0.06 beside a tray on each side.
  conveyor->conveyorPath = belt->AddComponent<ConveyorPath>();
  AddRibbon(*belt, conveyor->conveyorPath.get(), 0.9f, kBeltColor);
  auto* area = GameObject::Create("LineupArea")->AddComponent<LineupArea>();
  GameObject::Create("BusStation")->AddComponent<BusStation>();
  auto* record = GameObject::Create("TrafficRecord")->AddComponent<TrafficRecord>();
  // A child of the record, so the burst moves with it. It neither starts by itself nor loops, and
  // the Stop below also clears particles, so nothing is left on screen before the first pop.
  auto* pop = GameObject::Create("TrafficRecordPop", record->transform())->AddComponent<engine::ParticleSystem>();
  pop->main.playOnAwake = false;
  pop->main.loop = false;
  pop->main.duration = 0.6f;
  pop->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
  record->popEffect = pop;
  BuildHelicopter();
  GameObject::Create("TransportCenter")->AddComponent<TransportCenter>();
  return area;
}

// The map loader, starting on the stadium.
void BuildMapLoader(LineupArea* area) {
  auto* loaderObj = GameObject::Create("MapLoader");
  auto* mesher = GameObject::Create("Map", loaderObj->transform());
  auto* loader = loaderObj->AddComponent<MapLoader>();
  // The map's mesh belongs to the Map child, apart from the loader's own object; the loader
  // reaches it through this filter.
  loader->mapMesher = mesher->AddComponent<engine::MeshFilter>();
  mesher->AddComponent<engine::MeshRenderer>();
  loader->mapDic = Resources::Load<MapDictionary>("maps/MapDictionary");
  loader->levelMapList = Resources::Load<LevelMapList>("maps/LevelMapList");
  // Selects the map that the loader starts with; the dictionary and the level list above are the
  // sources for others.
  loader->currentMap = Resources::Load<MapConfig>("maps/Stadium");
  // The two tray prefabs differ: the belt's tray brings its own row, while the lineup's slot has
  // none and turns by itself. Swapping them would give the belt trays without a row.
  loader->conveyorTrayPrefab = Templates::Prefab<Tray>(kConveyorTray);
  loader->lineupTrayPrefab = Templates::Prefab<Tray>(kLineupSlot);
  loader->baseLineupPrefab = Templates::Prefab<Lineup>(kLineup);
  loader->rowPrefab = Templates::Prefab<WaitingRow>(kWaitingRow);
  loader->lineupArea = area;
}

// The game scene, part by part, in the order its objects are created.
void BuildGame() {
  // The configuration is loaded before any object exists, and its result is not needed here.
  Resources::Load<Config>(Config::kAssetName);
  LoadEventChannels();
  BuildCamera();
  BuildParkingLot();
  // The pile is kept because the minigame board at the end is built on it, with all its prefabs
  // set. In the same way the lineup area has to exist before the map loader that refers to it.
  JunkPile* pile = BuildJunkPile();
  BuildAnimMesher();
  BuildEmojiLayer();
  LineupArea* area = BuildDispatch();
  BuildMapLoader(area);
  BuildMinigameBoard(*pile);
}

}  // namespace

// The single entry point of this code. Templates are registered first because BuildGame looks them
// up by name. BuildGame itself is handed over and not called, so no object of the scene is created
// at this point.
void RegisterGameScene() {
  RegisterBoardTemplates();
  engine::SceneManager::RegisterScene(kGameScene, BuildGame);
}

}  // namespace velorim::scenes
