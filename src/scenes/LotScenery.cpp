// The parking lot's scenery and labels in the game scene, the objects SetupMap switches per layout:
// - the stop board: a sign standing at the station, left of the belt (x -5.25, z -2.1, outside the
//   lot and off every vehicle path), shown while the third line is closed (the single line
//   included). The single-line scenery paints the passengers-left count and a passenger icon on
//   its face.
// - the multi-line scenery: a count board of its own right of the belt (its passengers-left
//   label) and, at the far end of each lineup (x -2, 0, 2; z 2.0), the barrier of line 0, 1, 2
//   with its pair of lights (turn, other) and its counter board with the pair (count, spent mark).
//   Every barrier part hangs under the multi-line scenery, so a single-line level shows none.
// - the level plate: painted on the ground above the lineups (z 3.6), the level number on it;
//   shown on the screen layouts that do not show the level themselves.
// The labels are world texts (no canvas above them), drawn by the window over the meshes; the
// boards' faces are tilted 60 degrees like every camera profile, so they face the player.
#include "board/lot/ParkingLot.h"
#include "engine/core/Core.h"
#include "engine/media/Rendering.h"
#include "engine/ui/Text.h"
#include "scenes/MeshBuilder.h"
#include "scenes/Scenes.h"

namespace velorim::scenes {

using engine::Color;
using engine::GameObject;
using engine::Vector3;

namespace {

constexpr float kBoardX = 5.25f;     // the boards' distance from the middle: beside the belt's ends
constexpr float kBoardZ = -2.1f;     // between the belt's straights
constexpr float kFaceHeight = 1.4f;  // the face's centre above the ground
constexpr float kBoardWidth = 1.8f, kBoardHeight = 1.0f;
constexpr float kFaceTilt = 60;          // degrees about x: the face looks at the cameras
constexpr float kLineX[3] = {-2, 0, 2};  // the lineups
constexpr float kBarrierZ = 2.0f;        // past the lineups' far end
constexpr float kLevelPlateZ = 3.6f;

constexpr Color kPostColor{0.55f, 0.58f, 0.64f};
constexpr Color kBoardColor{1.0f, 0.8f, 0.18f};
constexpr Color kBoardHeaderColor{0.85f, 0.2f, 0.2f};
constexpr Color kInkColor{0.12f, 0.13f, 0.18f};
constexpr Color kBarrierColor{0.95f, 0.8f, 0.15f};
constexpr Color kTurnLightColor{0.2f, 0.85f, 0.3f};
constexpr Color kWaitLightColor{0.9f, 0.2f, 0.2f};
constexpr Color kPlateColor{0.3f, 0.33f, 0.4f};

engine::MeshRenderer* Shape(GameObject& g, const std::string& meshName, Vector3 center, Vector3 size, Color tint) {
  auto* filter = g.GetComponent<engine::MeshFilter>();
  if (!filter) filter = g.AddComponent<engine::MeshFilter>();
  if (!filter->sharedMesh) filter->sharedMesh = engine::Mesh::Create(meshName);
  MeshBuilder::AddBox(*filter->sharedMesh, center, size, tint);
  auto* rend = g.GetComponent<engine::MeshRenderer>();
  return rend ? rend : g.AddComponent<engine::MeshRenderer>();
}

engine::Text* Label(const std::string& name, engine::Transform* parent, Vector3 local, float fontSize, Color color) {
  auto* obj = GameObject::Create(name, parent);
  obj->transform()->SetLocalPosition(local);
  auto* text = obj->AddComponent<engine::Text>();
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->fontSize = fontSize;
  text->color = color;
  return text;
}

/// A sign on a post standing at `at`: returns its face (x across, y up the face, -z towards the
/// player), `width` x `height`.
GameObject* Sign(const std::string& name, engine::Transform* parent, Vector3 at, float width, float height,
                 float faceHeight, Color face) {
  auto* root = GameObject::Create(name, parent);
  root->transform()->SetPosition(at);
  auto* post = GameObject::Create("Post", root->transform());
  Shape(*post, "Mesh_SignPost", {0, faceHeight * 0.5f, 0.05f}, {0.1f, faceHeight, 0.1f}, kPostColor);
  auto* panel = GameObject::Create("Face", root->transform());
  panel->transform()->SetLocalPosition({0, faceHeight, 0});
  panel->transform()->SetLocalRotation(engine::Quaternion::Euler(kFaceTilt, 0, 0));
  Shape(*panel, "Mesh_SignFace", {0, 0, 0}, {width, height, 0.06f}, face);
  return panel;
}

/// An object under `parent` with the pose of `face`, so that its children lie on the face.
GameObject* OnFace(const std::string& name, engine::Transform* parent, const engine::Transform& face) {
  auto* obj = GameObject::Create(name, parent);
  obj->transform()->SetPositionAndRotation(face.position(), face.rotation());
  return obj;
}

/// The passengers-left count on a board's face: a passenger icon and the number beside it (four
/// digits fit: the largest shipped level has 1384 passengers).
engine::Text* CountOnFace(const std::string& name, engine::Transform* parent, const engine::Transform& face) {
  auto* on = OnFace(name, parent, face);
  auto* icon = GameObject::Create("PassengerIcon", on->transform());
  Shape(*icon, "Mesh_PassengerIcon", {-0.66f, 0.1f, -0.05f}, {0.18f, 0.18f, 0.02f}, kInkColor);
  Shape(*icon, "Mesh_PassengerIcon", {-0.66f, -0.18f, -0.05f}, {0.28f, 0.32f, 0.02f}, kInkColor);
  return Label("Count", on->transform(), {0.22f, -0.06f, -0.06f}, 48, kInkColor);
}

void BuildBarriers(Game::Scripts::Bus::ParkingLot& lot, engine::Transform* multi) {
  for (int j = 0; j < 3; ++j) {
    const std::string n = std::to_string(j);
    const Vector3 at{kLineX[j], 0, kBarrierZ};
    // The barrier: a bar across the line on two posts, its lights on the left post.
    auto* barrier = GameObject::Create("Barrier_" + n, multi);
    barrier->transform()->SetPosition(at);
    Shape(*barrier, "Mesh_Barrier", {0, 0.45f, 0}, {0.9f, 0.08f, 0.08f}, kBarrierColor);
    Shape(*barrier, "Mesh_Barrier", {-0.47f, 0.25f, 0}, {0.06f, 0.5f, 0.06f}, kPostColor);
    Shape(*barrier, "Mesh_Barrier", {0.47f, 0.25f, 0}, {0.06f, 0.5f, 0.06f}, kPostColor);
    lot.barrierObjects.emplace_back(barrier);
    for (auto [kind, tint] : {std::pair{"TurnLight_", kTurnLightColor}, std::pair{"WaitLight_", kWaitLightColor}}) {
      auto* light = GameObject::Create(kind + n, barrier->transform());
      Shape(*light, std::string("Mesh_") + kind, {-0.47f, 0.6f, 0}, {0.14f, 0.14f, 0.14f}, tint);
      lot.barrierLightObjects.emplace_back(light);
    }
    // The counter: a small board over the line, the count or, once spent, a mark.
    auto* counter = GameObject::Create("BarrierCount_" + n, multi);
    counter->transform()->SetPosition(at);
    GameObject* face = Sign("Board", counter->transform(), at, 0.7f, 0.45f, 0.75f, kBoardColor);
    lot.barrierCountObjects.emplace_back(counter);
    auto* shown = OnFace("CountShown_" + n, counter->transform(), *face->transform());
    lot.barrierCountTexts.emplace_back(Label("CountText", shown->transform(), {0, 0, -0.06f}, 36, kInkColor));
    auto* spent = OnFace("CountSpent_" + n, counter->transform(), *face->transform());
    Shape(*spent, "Mesh_CountSpent", {0, 0, -0.05f}, {0.36f, 0.08f, 0.02f}, kInkColor);
    lot.barrierTextObjects.emplace_back(shown);
    lot.barrierTextObjects.emplace_back(spent);
  }
}

}  // namespace

void BuildLotScenery(Game::Scripts::Bus::ParkingLot& lot) {
  engine::Transform* root = lot.transform();

  // The station's stop board, its red header over the face.
  GameObject* stopFace =
      Sign("StopBoard", root, {-kBoardX, 0, kBoardZ}, kBoardWidth, kBoardHeight, kFaceHeight, kBoardColor);
  Shape(*stopFace, "Mesh_SignFace", {0, kBoardHeight * 0.5f - 0.07f, -0.035f}, {kBoardWidth, 0.14f, 0.02f},
        kBoardHeaderColor);
  lot.stopBoardObject = stopFace->transform()->parent()->gameObject();

  auto* single = GameObject::Create("SingleLineScenery", root);
  lot.singleLineObject = single;
  lot.minionCountText = CountOnFace("MinionCount", single->transform(), *stopFace->transform());

  auto* multi = GameObject::Create("MultiLineScenery", root);
  lot.multiLineObject = multi;
  GameObject* multiFace = Sign("CountBoard", multi->transform(), {kBoardX, 0, kBoardZ}, kBoardWidth, kBoardHeight,
                               kFaceHeight, kBoardColor);
  lot.minionMultiCountText = CountOnFace("MinionMultiCount", multi->transform(), *multiFace->transform());
  BuildBarriers(lot, multi->transform());
  multi->SetActive(false);  // until a level's SetupMap

  auto* plate = GameObject::Create("LevelPlate", root);
  plate->transform()->SetPosition({0, 0, kLevelPlateZ});
  Shape(*plate, "Mesh_LevelPlate", {0, 0.01f, 0}, {2.0f, 0.02f, 1.0f}, kPlateColor);
  lot.showLevelTextObject = plate;
  lot.currentLevelText = Label("LevelText", plate->transform(), {0, 0.05f, 0}, 72, Color::white());
}

}  // namespace velorim::scenes
