#pragma once
// Data assets read from JSON files under the asset folder, and the store of data objects made in
// code (materials, textures, clips, meshes).
//
// Asset names are paths below the asset folder without the ".json" ending, with "/" between
// folders: "levels/Level_1" is <root>/levels/Level_1.json.
//
// Contract:
// - Resources::Load<T>(name) reads the file once per engine, fills a new T through T::FromJson and
//   runs T::OnLoaded (where an asset registers its static instance); later calls return the same
//   object. A missing file, a parse error, a wrong-typed member (any nlohmann::json exception
//   thrown by FromJson) or FromJson returning false logs one error naming the file and gives
//   nullptr, now and on every later call. Nothing is thrown to the caller.
// - Resources::LoadAll<T>(folder): every "*.json" directly in that folder (not below), in name
//   order, each loaded as by Load; broken files are logged and left out.
// - A name that is absolute or climbs out of the folder (".." parts, backslashes, empty parts) is
//   refused with a logged error: outside input never reaches files outside the asset folder.
// - Asking for a loaded asset as another type logs an error and gives nullptr.
// - AssetRef<T> names another asset (a JSON string) and loads it on first use, so assets may refer
//   to each other in any order, cycles included.
// - The asset folder: Resources::SetRoot for this engine, else the process default
//   (SetDefaultRoot, set by the app's --assets option), else the first "assets" folder found next
//   to the executable or in one of its parent folders.
// - Objects of code-made data (Material::Create, Texture2D::Create, ...) are owned by the engine
//   through Resources::Keep. Assets and data objects live until the engine ends or until they are
//   released as unused (below); every one is destroyed with its engine, so static Ref<T> slots
//   read empty afterwards.
// - Holding: whatever keeps an asset or data object beyond one call holds it in a Ref<T> (a
//   resolved AssetRef, a tween target and an event handler bound to it count as well). A raw
//   pointer is only for the length of a call and never crosses the end of a frame.
// - UnloadUnusedAssets(): at the end of the current frame (after the deferred destroys, in
//   FramePhase::Release), every loaded asset and data object that nothing holds is destroyed,
//   repeatedly until none is left, so a chain held only by released objects goes as well; objects
//   that only hold each other in a cycle stay. A released asset loads again from its file on its
//   next Load, as a new object (OnLoaded runs again). Remembered load failures stay. Requests made
//   before one release runs share it; the operation is done once it ran.
#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"

namespace engine {

/// Base of data assets (the engine's scriptable objects).
class ScriptableObject : public Object {
 public:
  /// The asset's name (its path below the asset folder, without ".json"), or the name given in code.
  std::string name;

  /// Fills the asset from its file. May throw nlohmann::json exceptions (caught and logged by the
  /// loader); returns false to reject the file.
  virtual bool FromJson(const nlohmann::json& j) = 0;
  /// Load hook: runs once, after the asset is stored (register static instances here).
  virtual void OnLoaded() {}

 protected:
  ScriptableObject() = default;
};

class Resources {
 public:
  template <class T>
  static T* Load(std::string_view name);
  template <class T>
  static std::vector<T*> LoadAll(std::string_view folder);

  /// Reads and parses a JSON file below the asset folder (not cached); nullopt (logged) on failure.
  static std::optional<nlohmann::json> ReadJson(std::string_view name);
  /// Asset names ("folder/file") of the "*.json" files directly in `folder`, in name order.
  static std::vector<std::string> List(std::string_view folder);

  /// Asset folder of the current engine.
  static void SetRoot(std::filesystem::path root);
  static std::filesystem::path Root();
  /// Process default, used by engines that were not given a root.
  static void SetDefaultRoot(std::filesystem::path root);

  /// True for a relative name without "..", ".", empty parts, backslashes or NUL.
  static bool IsSafeName(std::string_view name);

  /// Hands a code-made data object to the engine, which owns it until it ends or releases it
  /// as unused.
  template <class T>
  static T* Keep(std::unique_ptr<T> obj);

  /// Releases what nothing holds at the end of this frame (see the contract above).
  static std::shared_ptr<SimpleOperation> UnloadUnusedAssets();
  /// True while the asset of that name is loaded in this engine (false after a failed load).
  static bool IsLoaded(std::string_view name);

 private:
  struct Entry {
    std::type_index type = typeid(void);
    ScriptableObject* asset = nullptr;  // nullptr: the file failed to load
  };
  struct Store : EngineService {
    std::optional<std::filesystem::path> root;
    std::map<std::string, Entry, std::less<>> assets;
    std::vector<std::unique_ptr<Object>> owned;
    std::shared_ptr<SimpleOperation> pendingRelease;
    Engine::HookId releaseHook = 0;
  };
  static Store& store() { return Engine::Get().Service<Store>(); }
  /// The cache key of a name: without a trailing ".json".
  static std::string Key(std::string_view name);
  /// Finds a cached entry; false when `name` is new.
  static bool Cached(std::string_view name, std::type_index type, ScriptableObject*& out);
  static void Remember(std::string_view name, std::type_index type, std::unique_ptr<ScriptableObject> asset);
  /// Reads, parses and fills `asset`; false (logged) on any failure.
  static bool Fill(std::string_view name, ScriptableObject& asset);
  /// The release asked for by UnloadUnusedAssets; returns how many objects went.
  static size_t ReleaseUnused();
};

/// Reference from one asset to another, by name; loads the target on first use.
template <class T>
class AssetRef {
 public:
  /// Read and written by the object-graph reader as the target's name (null for none).
  using JsonNamedRef = void;
  AssetRef() = default;
  explicit AssetRef(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  bool empty() const { return name_.empty(); }
  /// The target, or nullptr when no name is set or it does not load.
  T* get() const {
    if (name_.empty()) return nullptr;
    if (!cached_) cached_ = Resources::Load<T>(name_);
    return cached_.get();
  }
  T* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }

 private:
  std::string name_;
  mutable Ref<T> cached_;
};

/// The target name of an AssetRef in JSON: a string, or "" for null. Other kinds throw
/// nlohmann::json's type error, so the loader reports the file.
std::string AssetRefName(const nlohmann::json& j);

/// Reads an AssetRef from a JSON string (null or absent: empty). Other kinds throw, so the loader
/// reports the file.
template <class T>
void from_json(const nlohmann::json& j, AssetRef<T>& r) {
  r = AssetRef<T>(AssetRefName(j));
}

// ---- templates ----

template <class T>
T* Resources::Load(std::string_view name) {
  static_assert(std::is_base_of_v<ScriptableObject, T>, "assets derive from engine::ScriptableObject");
  const std::string key = Key(name);
  ScriptableObject* found = nullptr;
  if (Cached(key, typeid(T), found)) return static_cast<T*>(found);
  auto asset = std::make_unique<T>();
  asset->name = key;
  if (!Fill(key, *asset)) {
    Remember(key, typeid(T), nullptr);
    return nullptr;
  }
  T* raw = asset.get();
  Remember(key, typeid(T), std::move(asset));
  raw->OnLoaded();
  return raw;
}

template <class T>
std::vector<T*> Resources::LoadAll(std::string_view folder) {
  std::vector<T*> out;
  for (const std::string& n : List(folder))
    if (T* a = Load<T>(n)) out.push_back(a);
  return out;
}

template <class T>
T* Resources::Keep(std::unique_ptr<T> obj) {
  T* raw = obj.get();
  store().owned.push_back(std::move(obj));
  return raw;
}

}  // namespace engine
