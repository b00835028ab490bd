#pragma once
// The verifier's play variants (PlayVariant, LevelCheck.h) applied to a fresh session: the game
// scene is built, the level is not loaded yet.
//
// The remote snapshot is a file in the form the game's --remote-config reads: a JSON object of
// remote key -> value (texts as they are; numbers, booleans, objects and arrays as their JSON
// text); the cache of the last fetch that the game keeps in its data folder
// (remote_config_cache.json) is one. It is applied as the game applies a fetch: the values are what
// the in-process analytics service serves, the game's own fetch activates them and maps them onto
// the ads facade (the remote keys the mapping reads), and the boot's hand-on then parses the
// facade's texts into the level store's assist tables and the game manager's hardness rows. So the
// level loads with the heavy rule, map shape and nerf flag of its hardness row, and the anchor cuts
// of the trigger tables. Besides the remote keys, a snapshot may name the facade's level-table
// texts that the scene sets rather than the mapping (SceneTextKeys: the campaign-segmented trigger
// and tunnel tables, the truncate lists, the super levels, the purchase-campaign switch); they are
// set first. A facade and a game manager exist for the play only then (inactive objects, so neither
// boots: no advertising, connectivity or frame-rate work), as they exist in the game.
//
// Bad input: a snapshot that is not a JSON object does not read (RemoteSnapshot::Read gives the
// reason; levelcheck stops with it). A snapshot the mapping stops on (the game's mapping stops at
// the first value of the wrong form, e.g. a boolean key whose value is no boolean; a missing key
// reads as empty, false or 0) or whose tables do not parse refuses the play with the game's error
// line, so a verdict never silently stands for a snapshot that was only half applied.
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levelcheck/LevelCheck.h"

namespace engine {
class Engine;
}

namespace velorim::levelcheck {

struct RemoteSnapshot {
  std::map<std::string, std::string> values;
  uint64_t hash = 0;  // FNV-1a of the file
  /// nullopt with the reason for a missing file or one that is not a JSON object.
  static std::optional<RemoteSnapshot> Read(const std::filesystem::path& file, std::string& why);
};

/// The facade's level-table texts a snapshot may set besides the remote keys.
const std::vector<std::string>& SceneTextKeys();

/// Applies the variant to the session on `engine` (the game scene built, no level loaded) for the
/// shown level: the remote snapshot, the anchor cut, the tutorials seen, the heavy-vehicle count
/// and the trigger switch. False with the reason when the snapshot does not apply.
bool ApplyVariant(const PlayVariant& variant, int level, engine::Engine& engine, std::string& why);

/// Whether the game lets the difficulty trigger act at the shown level: its file sets
/// triggerNerfUser or the variant's remote hardness row for its asset index sets the nerf flag
/// (or the variant forces it everywhere). Plays on an engine of its own.
bool TriggerAllowed(const std::filesystem::path& assets, const PlayVariant& variant, int level);

}  // namespace velorim::levelcheck
