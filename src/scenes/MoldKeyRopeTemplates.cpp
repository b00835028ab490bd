// The board items that tie vehicles together: the mould (cover, curtain, three labels, the colour
// icon), the mould key, the vehicle key marker and the tow rope, and their wiring into the factory.
// Each mould and mould key answers OnBusMoveOutParkZone through a hook on its template.
#include "board/items/ItemEventHook.h"
#include "board/items/ItemKey.h"
#include "board/items/ItemKeyLock.h"
#include "board/items/ItemMold.h"
#include "board/items/ItemRope.h"
#include "board/items/Rope.h"
#include "board/items/RopeMesh.h"
#include "board/level/JunkPile.h"
#include "engine/core/Core.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/media/Skeletal.h"
#include "engine/ui/Text.h"
#include "scenes/MeshBuilder.h"
#include "scenes/Scenes.h"

namespace velorim::scenes {
namespace {

using namespace Game::Scripts::Bus;
using engine::Color;
using engine::GameObject;
using engine::Templates;
using engine::Vector3;

// Each name is used twice, once to register a builder and once to fetch its prefab.
constexpr const char* kItemMold = "ItemMold";
constexpr const char* kItemKeyLock = "ItemKeyLock";
constexpr const char* kItemKey = "ItemKey";
constexpr const char* kItemRope = "ItemRope";

// These three are baked into the boxes of the mould's cover, key and lock. The vehicle key's boxes
// are built without a colour.
constexpr Color kCoverColor{0.55f, 0.42f, 0.7f};
constexpr Color kKeyColor{1, 0.82f, 0.2f};
constexpr Color kLockColor{0.75f, 0.75f, 0.8f};

/// A mesh renderer on `g` with a new mesh filled by `fill` and its own material.
template <class Fill>
engine::MeshRenderer* Shape(GameObject& g, const std::string& name, Fill fill) {
  auto* filter = g.AddComponent<engine::MeshFilter>();
  auto* mesh = engine::Mesh::Create("Mesh_" + name);
  // The caller fills the mesh, so one object can be made of several boxes, such as the shaft and
  // head of a key.
  fill(*mesh);
  filter->sharedMesh = mesh;
  auto* rend = g.AddComponent<engine::MeshRenderer>();
  rend->sharedMaterials = {engine::Material::Create(name)};
  return rend;
}

// Makes a hidden text under `root` and writes its transform and text into the references given.
// The three requirement labels of a mould all start hidden, so the one that applies has to be
// switched on; the object is returned for that and for parenting more to it.
GameObject* Label(const char* name, GameObject& root, engine::Ref<engine::Transform>& trans,
                  engine::Ref<engine::Text>& text) {
  auto* g = GameObject::Create(name, root.transform());
  trans = g->transform();
  text = g->AddComponent<engine::Text>();
  text->fontSize = 48;
  text->alignment = engine::TextAnchor::MiddleCenter;
  g->SetActive(false);
  return g;
}

// Builds the mould with one box serving as both cover and curtain. Since coverTrans and
// curtainObject refer to the same object, moving, scaling or hiding it through one field shows in
// the other.
void BuildItemMold(GameObject& g) {
  auto* mold = g.AddComponent<ItemMold>();
  auto* cover = GameObject::Create("Cover", g.transform());
  mold->coverTrans = cover->transform();
  auto* rend = Shape(*cover, "MoldCover", [](engine::Mesh& m) {
    // Centred at 0.8 with a height of 1.6, the box stands on the ground. Its footprint is one unit
    // square, so a scale on the cover is directly its size.
    MeshBuilder::AddBox(m, {0, 0.8f, 0}, {1, 1.6f, 1}, kCoverColor);  // tall enough to hide a vehicle and its mark
  });
  // The cover's own material, so changing curtainMat changes what the cover shows.
  mold->curtainMat = rend->sharedMaterial();
  mold->curtainObject = cover;
  mold->curtainSkeleton = engine::SkeletonDataAsset::Create("MoldCurtain", {{"open", 0.8f}});
  // Must match the animation name given to the skeleton asset above.
  mold->openAnim = "open";
  mold->numberReqTextObject = Label("NumberReq", g, mold->numberReqTextTrans, mold->numberReqText);
  mold->keyReqTextObject = Label("KeyReq", g, mold->keyReqTextTrans, mold->keyReqText);
  mold->colorReqTextObject = Label("ColorReq", g, mold->colorReqTextTrans, mold->colorReqText);
  // A child of the colour label, so it appears and disappears with it.
  auto* icon = GameObject::Create("ColorBusIcon", mold->colorReqTextObject->transform());
  mold->colorBusIconRend = icon->AddComponent<engine::SpriteRenderer>();
  mold->colorBusIconRend->sprite = engine::Sprite::Named("mold_bus_icon");
  auto* pop = g.AddComponent<engine::Animation>();
  pop->playAutomatically = false;
  pop->AddClip(engine::AnimationClip::Create("LockPop", 0.3f), "LockPop");
  // The clip is looked up by name and made the default, which has to come after AddClip; playing
  // without a name then runs LockPop.
  pop->clip = pop->GetClip("LockPop");
  mold->lockPopAnim = pop;
  mold->shrinkCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
  mold->keyLockPrefab = Templates::Prefab<ItemKeyLock>(kItemKeyLock);
  // The lambda is handed the mould as an argument and captures nothing. A captured `mold` would
  // tie the hook to the template's component and not to the mould that hears the event.
  AddItemEventHook<ItemMold>(g, VoidEventType::OnBusMoveOutParkZone, [](ItemMold& m) { m.OnBusMovedOut(); });
}

// Builds the mould's key with the lock beneath it. The key is visible from the start while the
// lock is hidden, so the lock has to be switched on when it is wanted.
void BuildItemKeyLock(GameObject& g) {
  auto* lock = g.AddComponent<ItemKeyLock>();
  auto* key = GameObject::Create("Key", g.transform());
  Shape(*key, "MoldKey", [](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {0, 0.45f, 0}, {0.12f, 0.3f, 0.04f}, kKeyColor);
    // The head spans y 0.59 to 0.69 and the shaft 0.3 to 0.6, so they overlap by 0.01 and no gap
    // shows. The lock's top is at 0.2, which leaves the key 0.1 clear above it.
    MeshBuilder::AddBox(m, {0, 0.64f, 0}, {0.2f, 0.1f, 0.04f}, kKeyColor);
  });
  lock->keyObject = key;
  lock->keyTrans = key->transform();
  auto* lockModel = GameObject::Create("Lock", g.transform());
  Shape(*lockModel, "MoldLock", [](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {0, 0.1f, 0}, {0.22f, 0.2f, 0.08f}, kLockColor);
  });
  lockModel->SetActive(false);
  lock->lockObject = lockModel;
  lock->lockTrans = lockModel->transform();
  lock->keyPreAnimTrans = GameObject::Create("KeyPreAnim", g.transform())->transform();
  auto* unlock = g.AddComponent<engine::Animation>();
  unlock->playAutomatically = false;
  lock->animUnlock = unlock;
  lock->defaultKeyEulerAngles = {0, 45, 0};
  AddItemEventHook<ItemKeyLock>(g, VoidEventType::OnBusMoveOutParkZone, [](ItemKeyLock& k) { k.OnBusMovedOut(); });
}

// Builds the marker carried by a vehicle, with key and lock as separate models whose renderers are
// kept on the component.
void BuildItemKey(GameObject& g) {
  auto* key = g.AddComponent<ItemKey>();
  auto* keyModel = GameObject::Create("KeyModel", g.transform());
  // The boxes lie above the model's origin, so doubling the scale lifts them as well as enlarging
  // them: a centre at 0.55 ends up at 1.1.
  keyModel->transform()->SetLocalScale({2, 2, 2});
  key->keyRender = Shape(*keyModel, "VehicleKey", [](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {0, 0.55f, 0}, {0.06f, 0.16f, 0.02f});
    MeshBuilder::AddBox(m, {0, 0.66f, 0}, {0.11f, 0.05f, 0.02f});
  });
  auto* lockModel = GameObject::Create("LockModel", g.transform());
  lockModel->transform()->SetLocalScale({2, 2, 2});
  key->lockRender = Shape(*lockModel, "VehicleLock", [](engine::Mesh& m) {
    MeshBuilder::AddBox(m, {0, 0.55f, 0}, {0.12f, 0.1f, 0.04f});
  });
  auto* animator = g.AddComponent<engine::Animator>();
  animator->runtimeAnimatorController = engine::RuntimeAnimatorController::Create("LockOpen");
  animator->runtimeAnimatorController->AddClip("Open", 0.5f);
  // Disabled so that the Open clip does not start by itself; the animator has to be enabled to
  // play it.
  animator->SetEnabled(false);
  key->_animator = animator;
  auto* pose = GameObject::Create("ViTriCam", g.transform());
  pose->transform()->SetLocalPosition({0, 1.2f, -0.4f});
  // The same 60 degree pitch that WireMoldKeyRopeTemplates gives a flying key through eulerKey.
  pose->transform()->SetLocalRotation(engine::Quaternion::Euler(60, 0, 0));
  key->viTriCam = pose->transform();
}

// Builds the rope from two end points, a Rope that describes the line between them and a RopeMesh
// that is given the filter to draw into.
void BuildItemRope(GameObject& g) {
  auto* item = g.AddComponent<ItemRope>();
  item->tru1 = GameObject::Create("Tru1", g.transform())->transform();
  item->tru2 = GameObject::Create("Tru2", g.transform())->transform();
  auto* rope = g.AddComponent<Rope>();
  // The rope uses the item's own end transforms, so moving tru1 or tru2 moves the rope's ends with
  // no further copying.
  rope->startPoint = item->tru1;
  rope->endPoint = item->tru2;
  rope->sag = 0.12f;
  rope->segments = 10;
  item->rope = rope;
  auto* filter = g.AddComponent<engine::MeshFilter>();
  auto* rend = g.AddComponent<engine::MeshRenderer>();
  item->ropeMat = engine::Material::Create("Rope");
  item->ropeMat->SetColor("_Color", {0.45f, 0.3f, 0.15f});
  // The item and the renderer share this one material, so recolouring ropeMat recolours the
  // visible rope.
  rend->sharedMaterials = {item->ropeMat};
  auto* mesh = g.AddComponent<RopeMesh>();
  mesh->rope = rope;
  mesh->filter = filter;
  mesh->width = 0.05f;
  item->ropeMesh = mesh;
}

}  // namespace

// The key lock is registered before the mould because BuildItemMold asks for its prefab; that name
// must be known by the time a mould is built.
void RegisterMoldKeyRopeTemplates() {
  Templates::Register(kItemKeyLock, BuildItemKeyLock);
  Templates::Register(kItemMold, BuildItemMold);
  Templates::Register(kItemKey, BuildItemKey);
  Templates::Register(kItemRope, BuildItemRope);
}

// Hands the finished prefabs to the factory, so it has to run after RegisterMoldKeyRopeTemplates.
// The key lock is absent here because the mould already holds its prefab.
void WireMoldKeyRopeTemplates(JunkPile& pile) {
  pile.itemMoldPrefab = Templates::Prefab<ItemMold>(kItemMold);
  pile.keyPrefab = Templates::Prefab<ItemKey>(kItemKey);
  pile.ropePrefabs = Templates::Prefab<ItemRope>(kItemRope);
  // A flying key first rises above the middle of the lot, towards the camera.
  pile.posKey = {0, 3.2f, -9.5f};
  pile.eulerKey = {60, 0, 0};
}

}  // namespace velorim::scenes
