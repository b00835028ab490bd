#pragma once
// AudioClipSO: the sound table, clips and volumes indexed by SoundType (soundDatas) and MusicType
// (musicDatas). OnLoaded stores the asset in `ins`.
//
// Asset file:
//   {"soundDatas": [{"clip": "<clip name>", "length": 0.4, "volume": 1.0}, ...],
//    "musicDatas": [{"clip": "<clip name>", "length": 96.0, "volume": 0.7}]}
// Entries are in enumeration order. A null or absent "clip" leaves the entry without a clip (it
// plays nothing); "volume" defaults to 1 and "length" (seconds) to 1.
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/media/Audio.h"

class AudioClipSO : public engine::ScriptableObject {
 public:
  struct AudioData {
    engine::Ref<engine::AudioClip> clip;
    float volume = 1.0f;
  };

  static inline engine::Ref<AudioClipSO> ins;

  std::vector<AudioData> soundDatas;
  std::vector<AudioData> musicDatas;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { ins = this; }
};
