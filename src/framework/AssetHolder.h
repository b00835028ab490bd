#pragma once
// AssetHolder: the long-lived manager whose references keep the shared assets loaded from the first
// scene on (loading an asset registers its static `ins`), and the treasure widgets' pop curves.
// Every field is set by the scene. questList, achivementList, so and eventSO belong to other
// subsystems and are held by their base type.
#include "engine/assets/Resources.h"
#include "engine/curve/AnimationCurve.h"
#include "framework/AudioClipSO.h"
#include "framework/ProjectileSO.h"
#include "framework/SingleTons.h"

class AssetHolder : public SingleTons<AssetHolder> {
 public:
  engine::Ref<AudioClipSO> audioClipSO;
  engine::Ref<ProjectileSO> projectileSO;
  engine::Ref<engine::ScriptableObject> questList;
  engine::Ref<engine::ScriptableObject> achivementList;
  engine::Ref<engine::ScriptableObject> so;
  engine::Ref<engine::ScriptableObject> eventSO;

  engine::AnimationCurve treasurePopDisplayCurve;
  engine::AnimationCurve treasurePopShowOnDisplayCurve;
  engine::AnimationCurve treasurePopToPlayCurve;
  engine::AnimationCurve treasurePopOnDisappear;
};
