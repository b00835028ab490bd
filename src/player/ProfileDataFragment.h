#pragma once
// ProfileDataFragment: the player's public identity (static cur, set when the asset loads): the
// saved display name, avatar and frame; the picture tables every player row draws from
// (spr_avatars, spr_frames: sprite names set on the asset); and the table of display names given
// to simulated opponents (`names`, read from the asset "player/OpponentNames", not saved).
// - GetAvatarAndFrame(avatar, frame): the two pictures; an index outside its table (one from the
//   game server) falls back to index 0; an empty table gives nullptr for that picture.
// - Readers draw opponent names uniformly at random with repetition; the order means nothing.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/json/Fields.h"
#include "engine/media/Rendering.h"
#include "player/DataFragment.h"

class ProfileDataFragment : public DataFragment {
 public:
  struct Data {
    int32_t idChoose = 0;
    int32_t idAvatar = 0;
    int32_t idFrame = 0;
    std::string userName;
    VELORIM_FIELDS(Data, idChoose, idAvatar, idFrame, userName)
  };

  static inline engine::Ref<ProfileDataFragment> cur;
  std::vector<engine::Ref<engine::Sprite>> spr_avatars;
  std::vector<engine::Ref<engine::Sprite>> spr_frames;
  Data gameData;
  std::vector<std::string> names;

  bool FromJson(const nlohmann::json& j) override;
  void OnLoaded() override { cur = this; }
  void Load() override;
  void Save() override { SaveData(gameData, key); }
  void ResetData() override { gameData = Data(); }

  std::pair<engine::Sprite*, engine::Sprite*> GetAvatarAndFrame(int avatarIndex, int frameIndex) const;
};
