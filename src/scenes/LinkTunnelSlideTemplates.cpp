// Templates and scene values of the colour link, the tunnel and the bus slide. Each link and
// tunnel answers OnBusMoveOutParkZone through a hook on its template (in the order the loader
// activates them: links, then tunnels). The tunnel's mouth (its hollow) stands where a released
// vehicle stops, sized per body, on the ignore-raycast layer so that a tap there reaches the
// vehicle standing in the mouth. The slide runs along the lot's lowest band (z -17.6, the level
// generator keeps the band free of board vehicles), above the booster bar at every camera profile:
// seven anchors from x 6 to -6 (six carriers' worth of segments, eight carriers), tappable for x
// strictly inside (-3.9, 3.9), its search box the column of the lot above the band over the tapped
// vehicle. Its counter stands at the belt's right end, past the lot's edge, and hides with it.
#include "board/items/BusSlide.h"
#include "board/items/ColorLink.h"
#include "board/items/ItemEventHook.h"
#include "board/level/BusBodies.h"
#include "board/level/JunkPile.h"
#include "board/lot/BusTunnel.h"
#include "board/vehicles/BusHollow.h"
#include "engine/core/Core.h"
#include "engine/media/Particles.h"
#include "engine/media/Rendering.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Text.h"
#include "scenes/MeshBuilder.h"
#include "scenes/Scenes.h"

namespace velorim::scenes {

using namespace Game::Scripts::Bus;
using engine::GameObject;
using engine::Templates;
using engine::Vector3;

namespace {

constexpr const char* kTunnel = "BusTunnel";
constexpr const char* kColorLink = "ColorLink";
constexpr engine::Color kTunnelColor{0.36f, 0.34f, 0.4f};
constexpr engine::Color kBarrierColor{0.95f, 0.8f, 0.15f};
constexpr engine::Color kLinkColor{1, 1, 1};
constexpr engine::Color kSlideColor{0.28f, 0.3f, 0.36f};
constexpr BusType kBodies[] = {BusType::Car, BusType::Van, BusType::Bus};

void Shape(GameObject& g, const std::string& meshName, Vector3 center, Vector3 size, engine::Color tint) {
  auto* mesh = engine::Mesh::Create(meshName);
  MeshBuilder::AddBox(*mesh, center, size, tint);
  g.AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
  g.AddComponent<engine::MeshRenderer>();
}

engine::ParticleSystem* Burst(GameObject& parent) {
  auto* p = GameObject::Create("Burst", parent.transform())->AddComponent<engine::ParticleSystem>();
  p->main.playOnAwake = false;
  p->main.loop = false;
  p->main.duration = 0.5f;
  return p;
}

void BuildTunnel(GameObject& g) {
  auto* tunnel = g.AddComponent<BusTunnel>();
  Shape(g, "Mesh_Tunnel", {0, kTunnelBody.size.y / 2, kTunnelBody.center.z}, kTunnelBody.size, kTunnelColor);
  auto* park = GameObject::Create("BusParkTrans", g.transform());
  park->transform()->SetLocalPosition({0, 0, BusTunnel::kParkDistance});
  tunnel->busParkTrans = park->transform();
  auto* init = GameObject::Create("BusInitTrans", g.transform());
  init->transform()->SetLocalPosition({0, 0, 0.4f});
  tunnel->busInitTrans = init->transform();
  auto* barrier = GameObject::Create("Barrier", g.transform());
  barrier->transform()->SetLocalPosition({-0.5f, 0.55f, kTunnelBody.size.z * 0.5f + 0.05f});
  Shape(*barrier, "Mesh_TunnelBarrier", {0.5f, 0, 0}, {1.0f, 0.06f, 0.06f}, kBarrierColor);
  tunnel->barrierTrans = barrier->transform();
  tunnel->rootBarrierRotate = {0, 0, 0};
  tunnel->targetBarrierRotate = {0, 0, 80};
  auto* rootBadge = GameObject::Create("RootBadge", g.transform());
  rootBadge->transform()->SetLocalPosition({0, 1.2f, 0});
  tunnel->rootBadgeTrans = rootBadge->transform();
  auto* badge = GameObject::Create("Badge", g.transform());
  tunnel->badgeTrans = badge->transform();
  tunnel->numLeftText = GameObject::Create("NumLeft", badge->transform())->AddComponent<engine::Text>();
  tunnel->numLeftText->alignment = engine::TextAnchor::MiddleCenter;

  auto* mouth = GameObject::Create("Mouth", park->transform());
  mouth->layer = 2;  // ignore raycast: taps go to the vehicle in the mouth
  std::vector<engine::Ref<engine::BoxCollider>> colliders;
  for (BusType t : kBodies) {
    auto* col = mouth->AddComponent<engine::BoxCollider>();
    col->center = BusBody(t)->center;
    col->size = BusBody(t)->size;
    colliders.emplace_back(col);
  }
  auto* hollow = mouth->AddComponent<BusHollow>();
  hollow->busTunnel = tunnel;
  hollow->busCollider = colliders;
  hollow->boxCollider = colliders.front();
  tunnel->busHollow = hollow;
  AddItemEventHook<BusTunnel>(g, VoidEventType::OnBusMoveOutParkZone, [](BusTunnel& t) { t.OnBusMoveOutParkZone(); });
}

void BuildColorLink(GameObject& g) {
  auto* link = g.AddComponent<ColorLink>();
  auto marker = [&g](const char* name) {
    auto* m = GameObject::Create(name, g.transform());
    auto* mesh = engine::Mesh::Create(std::string("Mesh_") + name);
    MeshBuilder::AddDisc(*mesh, {0, 0, 0}, 0.22f, 16, kLinkColor);
    m->AddComponent<engine::MeshFilter>()->sharedMesh = mesh;
    m->AddComponent<engine::MeshRenderer>();
    return m;
  };
  GameObject* a = marker("LinkMarker");
  GameObject* b = marker("SubLinkMarker");
  link->effectObject = a;
  link->effectTrans = a->transform();
  link->effect = Burst(*a);
  link->subEffectObject = b;
  link->subEffectTrans = b->transform();
  link->subEffect = Burst(*b);
  for (size_t i = 0; i < 3; ++i) link->localPosition[i] = {0, BusBody(kBodies[i])->size.y + 0.05f, 0};
  AddItemEventHook<ColorLink>(g, VoidEventType::OnBusMoveOutParkZone, [](ColorLink& l) { l.OnBusMoveOut(); });
}

}  // namespace

void RegisterLinkTunnelSlideTemplates() {
  Templates::Register(kTunnel, BuildTunnel);
  Templates::Register(kColorLink, BuildColorLink);
}

void BuildLinkTunnelSlide(JunkPile& pile) {
  pile.busTunnelPrefab = Templates::Prefab<BusTunnel>(kTunnel);
  pile.colorLinkPrefab = Templates::Prefab<ColorLink>(kColorLink);
  for (BusType t : kBodies) {
    auto* m = engine::Material::Create("TransitColor_" + std::string(EnumName(t)), "TransitColor");
    pile.transitColorMat.emplace_back(m);
  }

  auto* root = GameObject::Create("BusSlide");
  auto* slide = root->AddComponent<BusSlide>();
  constexpr float z = -17.6f;  // a Van on it spans z -18.25 .. -16.95
  auto* belt = GameObject::Create("Belt", root->transform());
  Shape(*belt, "Mesh_Slide", {0, 0.01f, z}, {13.0f, 0.02f, 1.1f}, kSlideColor);
  slide->slideMat = engine::Material::Create("SlideBelt");
  belt->GetComponent<engine::MeshRenderer>()->sharedMaterials = {slide->slideMat.get()};
  slide->slideObject = belt;
  for (int i = 0; i <= 6; ++i) slide->anchorPosList.push_back({6.0f - 2.0f * static_cast<float>(i), 0, z});
  for (int i = 0; i < 8; ++i) {
    auto* carrier = GameObject::Create("Carrier_" + std::to_string(i), root->transform());
    carrier->transform()->SetPosition(slide->anchorPosList.front());
    slide->movingTransList.emplace_back(carrier->transform());
  }
  slide->touchableMinMaxX = {-3.9f, 3.9f};
  slide->checkBoxCenter = {0, 0.5f, -11.7f};  // z -17.0 (the band's top) .. -6.4 (the lot's top)
  slide->checkBoxHalfExtent = {0.4f, 0.5f, 5.3f};
  slide->edgePointOnMap = {0, 0, -17.0f};  // where the slide's vehicles enter the board's ground
  auto* count = GameObject::Create("SlideCount", belt->transform());
  count->transform()->SetPosition({4.6f, 0.2f, z});
  slide->countText = count->AddComponent<engine::Text>();
  slide->countText->alignment = engine::TextAnchor::MiddleCenter;
  belt->SetActive(false);
}

}  // namespace velorim::scenes
