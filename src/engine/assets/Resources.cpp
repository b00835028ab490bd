/*
 * Turns asset names into JSON files under one root and remembers per engine what each name gave.
 * Load asks Cached first; for a new name it runs Fill, which reads through ReadJson, and then
 * Remember, which also stores failures as null entries so that the file is not tried again. The
 * name table holds raw pointers while the owned list holds the objects, so both must change
 * together: ReleaseUnused drops the table entries before it destroys their objects.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>
#include <unordered_set>

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Shared by the whole process, unlike the root in Store, and built on first use, so it can be set
// before an engine exists.
std::optional<std::filesystem::path>& DefaultRoot() {
  static std::optional<std::filesystem::path> root;
  return root;
}

std::filesystem::path ExecutableDir() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return std::filesystem::current_path(ec);
  return exe.parent_path();
}

std::filesystem::path FindRootNearExecutable() {
  std::error_code ec;
  for (std::filesystem::path dir = ExecutableDir(); !dir.empty(); dir = dir.parent_path()) {
    auto candidate = dir / "assets";
    if (std::filesystem::is_directory(candidate, ec)) return candidate;
    // The parent of "/" is "/" itself, so without this stop the walk would never end.
    if (dir == dir.parent_path()) break;
  }
  return ExecutableDir() / "assets";
}

}  // namespace

bool Resources::IsSafeName(std::string_view name) {
  if (name.empty() || name.front() == '/') return false;
  if (name.find('\\') != std::string_view::npos || name.find('\0') != std::string_view::npos) return false;
  size_t start = 0;
  // The test is <= so that a trailing slash is caught: for "a/" the second round starts at 2, the
  // size, finds an empty part and refuses the name.
  while (start <= name.size()) {
    size_t end = name.find('/', start);
    if (end == std::string_view::npos) end = name.size();
    std::string_view part = name.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

std::string Resources::Key(std::string_view name) {
  constexpr std::string_view ext = ".json";
  // "levels/Level_1.json" and "levels/Level_1" share one key. One ending is removed at most, and a
  // bare ".json" stays whole.
  if (name.size() > ext.size() && name.substr(name.size() - ext.size()) == ext) name.remove_suffix(ext.size());
  return std::string(name);
}

void Resources::SetRoot(std::filesystem::path root) { store().root = std::move(root); }

void Resources::SetDefaultRoot(std::filesystem::path root) { DefaultRoot() = std::move(root); }

std::filesystem::path Resources::Root() {
  Store& s = store();
  // The first use fixes the root for this engine; a later SetDefaultRoot affects only engines that
  // have not resolved theirs.
  if (!s.root) s.root = DefaultRoot() ? *DefaultRoot() : FindRootNearExecutable();
  return *s.root;
}

std::string AssetRefName(const nlohmann::json& j) { return j.is_null() ? std::string() : j.get<std::string>(); }

std::optional<nlohmann::json> Resources::ReadJson(std::string_view name) {
  const std::string key = Key(name);
  if (!IsSafeName(key)) {
    Debug::LogErrorFormat("Asset name refused: \"{}\"", key);
    return std::nullopt;
  }
  const auto path = Root() / (key + ".json");
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogErrorFormat("Asset not found: {} ({})", key, path.string());
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  // With exceptions off, a parse error comes back as a discarded value, tested next.
  auto j = nlohmann::json::parse(text.str(), nullptr, /*allow_exceptions=*/false);
  if (j.is_discarded()) {
    Debug::LogErrorFormat("Asset is not valid JSON: {} ({})", key, path.string());
    return std::nullopt;
  }
  return j;
}

std::vector<std::string> Resources::List(std::string_view folder) {
  std::vector<std::string> names;
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  if (!prefix.empty() && !IsSafeName(prefix)) {
    Debug::LogErrorFormat("Asset folder refused: \"{}\"", prefix);
    return names;
  }
  std::error_code ec;
  const auto dir = prefix.empty() ? Root() : Root() / prefix;
  std::filesystem::directory_iterator it(dir, ec), end;
  if (ec) {
    Debug::LogErrorFormat("Asset folder not found: {} ({})", prefix, dir.string());
    return names;
  }
  for (; it != end; it.increment(ec)) {
    if (ec) break;
    const auto& p = it->path();
    if (p.extension() != ".json" || !it->is_regular_file(ec)) continue;
    std::string stem = p.stem().string();
    names.push_back(prefix.empty() ? stem : prefix + "/" + stem);
  }
  // Directory iteration has no defined order; sorting makes the load order in LoadAll repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool Resources::Cached(std::string_view name, std::type_index type, ScriptableObject*& out) {
  Store& s = store();
  auto it = s.assets.find(name);
  if (it == s.assets.end()) return false;
  out = nullptr;
  // The type must match exactly, base classes included, since Load casts the result with
  // static_cast. True with a null out means the name is known but gives nothing, so Load returns
  // nullptr without reading the file.
  if (it->second.type != type) {
    Debug::LogErrorFormat("Asset {} was loaded as another type", name);
  } else {
    out = it->second.asset;
  }
  return true;
}

void Resources::Remember(std::string_view name, std::type_index type, std::unique_ptr<ScriptableObject> asset) {
  Store& s = store();
  Entry e;
  e.type = type;
  // Taken before the move below empties the pointer. A null asset adds an entry but no owned
  // object.
  e.asset = asset.get();
  if (asset) s.owned.push_back(std::move(asset));
  s.assets.emplace(std::string(name), e);
}

bool Resources::Fill(std::string_view name, ScriptableObject& asset) {
  auto j = ReadJson(name);
  if (!j) return false;
  try {
    if (asset.FromJson(*j)) return true;
    Debug::LogErrorFormat("Asset rejected: {} (unexpected content)", name);
  } catch (const nlohmann::json::exception& e) {
    Debug::LogErrorFormat("Asset is malformed: {} ({})", name, e.what());
  } catch (const std::exception& e) {
    Debug::LogErrorFormat("Asset is malformed: {} ({})", name, e.what());
  }
  return false;
}

bool Resources::IsLoaded(std::string_view name) {
  Store& s = store();
  auto it = s.assets.find(Key(name));
  return it != s.assets.end() && it->second.asset != nullptr;
}

std::shared_ptr<SimpleOperation> Resources::UnloadUnusedAssets() {
  Store& s = store();
  // One hook and one operation serve all requests until the release runs.
  if (!s.pendingRelease) {
    s.pendingRelease = std::make_shared<SimpleOperation>();
    s.releaseHook = Engine::Get().AddHook(FramePhase::Release, [] { ReleaseUnused(); });
  }
  return s.pendingRelease;
}

size_t Resources::ReleaseUnused() {
  Store& s = store();
  Engine::Get().RemoveHook(s.releaseHook);
  // Moved out before anything is destroyed, so a request made by a destructor gets its own
  // operation and hook instead of joining this one.
  std::shared_ptr<SimpleOperation> op = std::move(s.pendingRelease);
  size_t released = 0;
  // If A holds the only Ref to B, round one releases A, round two B, and round three finds
  // nothing: released is 2.
  for (;;) {
    // The object's own control block is the only owner left when no Ref (or bound handler,
    // tween, resolved AssetRef) points at it.
    std::vector<std::unique_ptr<Object>> unused;
    for (auto& o : s.owned)
      if (o->control().use_count() == 1) unused.push_back(std::move(o));
    if (unused.empty()) break;
    // The moves above left null pointers, which the next round would dereference.
    std::erase(s.owned, nullptr);
    std::unordered_set<const Object*> gone;
    for (const auto& o : unused) gone.insert(o.get());
    // Entries of failed loads have a null asset, which is never in gone, so they survive.
    std::erase_if(s.assets, [&gone](const auto& kv) { return gone.contains(kv.second.asset); });
    released += unused.size();
    unused.clear();  // their own references go with them; the next round sees what that freed
  }
  if (released > 0) Debug::LogFormat("Released {} unused assets", released);
  if (op) op->done = true;
  return released;
}

}  // namespace engine
