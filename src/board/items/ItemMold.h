#pragma once
// ItemMold: a curtained cover over a group of vehicles. While it stands its vehicles cannot be
// tapped and weigh 1000 more (heavily blocked for the station); a label on the cover shows what is
// still required. It opens when its requirement is met:
//   RequireNumberOfCar    numberOfBus vehicles moved out anywhere on the board;
//   RequireNumberOfColor  numberOfBus vehicles of targetColor moved out (the target follows the
//                         level's colour casting);
//   RequireKey            every mould key delivered (one ItemKeyLock per key vehicle; numberOfBus
//                         is not read).
// The loader creates moulds through the factory (JunkPile::GetItemMold) and calls Setup once; the
// template's listener answers every OnBusMoveOutParkZone with OnBusMovedOut; a key lock calls
// CheckUnlockKey when its key arrives. A count of 0 never opens.
//
// Opening (ReleaseBus): the vehicles still standing are free at once (one towed out from under
// the cover by its tower stays untouchable); after 0.4 s of real time the labels shrink
// over 0.64 s, then the curtain plays its opening animation once, after which the mould's object is
// deactivated. Every delayed step is bound to the mould: a mould destroyed mid-opening (the board
// cleared) stops its waits and nothing acts on it afterwards. Destroying a mould destroys its key
// locks; the factory destroys moulds when the board is cleared.
#include <string>
#include <vector>

#include "board/level/ItemMoldType.h"
#include "board/level/JunkColor.h"
#include "board/level/LevelRecords.h"
#include "engine/core/Core.h"
#include "engine/curve/AnimationCurve.h"
#include "engine/media/Animator.h"
#include "engine/media/Rendering.h"
#include "engine/media/Skeletal.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"

namespace Game::Scripts::Bus {

class Bus;
class ItemKeyLock;

class ItemMold : public engine::MonoBehaviour {
 public:
  static constexpr int BOOST_WEIGHT = 1000;
  /// The shader property id of "_tiling".
  static int TILING();

  std::vector<engine::Ref<Bus>> busList;
  ItemMoldType itemMoldType = ItemMoldType::RequireNumberOfCar;
  int busMoveRemain = 0;
  std::vector<engine::Ref<Bus>> keyBusList;
  JunkColor targetColor = JunkColor::Blue;
  std::vector<engine::Ref<ItemKeyLock>> keyLockList;

  // Template values.
  engine::Ref<engine::Text> numberReqText, keyReqText, colorReqText;
  engine::Ref<engine::Transform> coverTrans;
  engine::Ref<engine::Transform> numberReqTextTrans, keyReqTextTrans, colorReqTextTrans;
  engine::Ref<engine::GameObject> numberReqTextObject, keyReqTextObject, colorReqTextObject;
  engine::Ref<engine::SpriteRenderer> colorBusIconRend;
  engine::Ref<ItemKeyLock> keyLockPrefab;
  engine::Ref<engine::Animation> lockPopAnim;
  engine::Ref<engine::SkeletonAnimation> curtainAnim;
  // The curtain's skeleton: a skeleton component is not copied with a template, so each mould adds
  // its own on creation, on curtainObject, from curtainSkeleton (when curtainAnim is not set).
  engine::Ref<engine::GameObject> curtainObject;
  engine::Ref<engine::SkeletonDataAsset> curtainSkeleton;
  std::string openAnim = "open";
  engine::AnimationCurve shrinkCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  engine::Ref<engine::Material> curtainMat;

  /// Covers `covered` (key moulds: one key lock per vehicle of `keys`, in order) as `data` says.
  void Setup(const std::vector<engine::Ref<Bus>>& covered, const std::vector<engine::Ref<Bus>>& keys,
             const ItemMoldData& data);
  /// A vehicle moved out of its place (the station's LastMovedBus): counting kinds count it.
  void OnBusMovedOut();
  /// One key delivered.
  void CheckUnlockKey();
  void ModifyBusWeight(int delta);
  /// The remaining count in the label of the mould's kind.
  void UpdateNumber();
  /// Frees the vehicles and opens the curtain.
  void ReleaseBus();
  /// Local scale (factor, factor, factor) on all three label nodes.
  void SetTextTransScale(float factor);

  /// The opening has started (the requirement was met).
  bool IsReleased() const { return released_; }

  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Text* KindText() const;
  engine::Transform* KindTextTrans() const;
  void CountDown();
  bool released_ = false;
  engine::Coroutine releaseWait_, goneWait_;
  engine::Tween shrinkTween_;
};

}  // namespace Game::Scripts::Bus

// A mould holds its key locks and their template by handle; copying a mould needs the whole type.
#include "board/items/ItemKeyLock.h"  // IWYU pragma: export
