/*
 * Converts world points to canvas points, measures angles in the XY plane, handles a transform's
 * direct children, scales sprites and formats times. RemoveChildren and DisableAllChild loop over
 * the copy made by GetAllChilds, so they do not depend on the live child list. Transform arguments
 * are used unchecked and must not be null.
 */
#include "framework/template/GameHelper.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace BaseSystem {

namespace {
constexpr float kRad2Deg = 57.29578f;

struct TemplateHelperRng : engine::EngineService {
  engine::SystemRandom rng;
};

std::string Pad(int v) { return v < 10 ? "0" + std::to_string(v) : std::to_string(v); }
}  // namespace

engine::SystemRandom& GameHelper::rng() { return engine::Engine::Get().Service<TemplateHelperRng>().rng; }

// The result is measured from the canvas centre: viewport (0.75, 0.5) on an 800 x 600 canvas gives
// (600 - 400, 300 - 300) = (200, 0).
engine::Vector2 GameHelper::WorldToCanvas(engine::Canvas* canvas, engine::Vector3 world_position,
                                          engine::Camera* camera) {
  if (!camera) camera = engine::Camera::main();
  if (!camera || !canvas) return {};
  engine::Vector3 v = camera->WorldToViewportPoint(world_position);
  auto* rect = dynamic_cast<engine::RectTransform*>(canvas->transform());
  engine::Vector2 size = rect ? rect->rect().size() : engine::Vector2{};
  return {v.x * size.x - size.x * 0.5f, v.y * size.y - size.y * 0.5f};
}

// A target straight above gives 90 - 90 = 0, and one to the right gives 0 - 90 = -90.
float GameHelper::GetAngle(engine::Transform* t, engine::Vector2 target) {
  engine::Vector3 from = t->position();
  return std::atan2(target.y - from.y, target.x - from.x) * kRad2Deg - 90.0f;
}

float GameHelper::GetAngle(engine::Vector3 from, engine::Vector3 target) {
  return std::atan2(target.y - from.y, target.x - from.x) * kRad2Deg - 90.0f;
}

float GameHelper::GetAngle(engine::Vector2 t) { return std::atan2(t.y, t.x) * kRad2Deg; }
float GameHelper::GetAngle(engine::Vector3 t) { return std::atan2(t.y, t.x) * kRad2Deg; }

// Zero means straight below here: atan2 gives -90 degrees there and 90 is added.
float GameHelper::GetAngleZero(engine::Vector3 t, engine::Vector3 target) {
  return std::atan2(target.y - t.y, target.x - t.x) * kRad2Deg + 90.0f;
}

// The step must not be negative. From 2 towards 5 by 2 gives 4, then 5, because the last step is
// cut at `b`.
float GameHelper::Lerp(float t, float b, float s) {
  if (t < b) return t + s >= b ? b : t + s;
  if (t > b) return t - s <= b ? b : t - s;
  return b;
}

std::vector<engine::GameObject*> GameHelper::GetAllChilds(engine::Transform* t) {
  std::vector<engine::GameObject*> out;
  for (int i = 0; i < t->childCount(); ++i) out.push_back(t->GetChild(i)->gameObject());
  return out;
}

void GameHelper::RemoveChildren(engine::Transform* t) {
  for (engine::GameObject* g : GetAllChilds(t)) engine::Object::Destroy(g);
}

void GameHelper::DisableAllChild(engine::Transform* t) {
  for (engine::GameObject* g : GetAllChilds(t)) g->SetActive(false);
}

void GameHelper::DestroyAllChildren(engine::Transform* parent) {
  // Counting down keeps the remaining indexes valid even if a child leaves the list.
  for (int i = parent->childCount() - 1; i >= 0; --i) engine::Object::Destroy(parent->GetChild(i)->gameObject());
}

std::vector<engine::Vector3> GameHelper::FlipList(const std::vector<engine::Vector3>& l) {
  std::vector<engine::Vector3> out;
  out.reserve(l.size());
  for (const auto& p : l) out.emplace_back(-p.x, p.y, 0.0f);
  return out;
}

void GameHelper::SetSizeX(engine::SpriteRenderer* render, float size) {
  if (!render || !render->sprite || render->sprite->rect.width == 0.0f) return;
  // A size of 50 on a width of 200 gives 0.25. x and y share the factor, so proportions hold, and
  // a mirroring set by FlipX is overwritten.
  float k = size / render->sprite->rect.width;
  render->transform()->SetLocalScale({k, k, 0.0f});
}

void GameHelper::SetSizeY(engine::SpriteRenderer* render, float size) {
  if (!render || !render->sprite || render->sprite->rect.height == 0.0f) return;
  float k = size / render->sprite->rect.height;
  render->transform()->SetLocalScale({k, k, 0.0f});
}

void GameHelper::FlipX(engine::Transform* t) {
  engine::Vector3 s = t->localScale();
  t->SetLocalScale({-s.x, s.y, s.z});
}

void GameHelper::FlipX(engine::Transform* t, float dir) {
  engine::Vector3 s = t->localScale();
  // The sign comes from `dir` alone, so repeated calls do not flip back; 0 counts as positive.
  t->SetLocalScale({dir >= 0 ? std::fabs(s.x) : -std::fabs(s.x), s.y, s.z});
}

int64_t GameHelper::CurrentTimeInSecond() {
  // Local ticks make GetDayNow change at local midnight; at UTC+2 the result is 7200 above the UTC
  // count.
  int64_t local = engine::Engine::Get().device().LocalNowTicks();
  return (local - engine::kUnixEpochTicks) / engine::kTicksPerSecond;
}

// Minutes do not roll over into hours: 3725 gives 62:05.
std::string GameHelper::FormatTimeMMSS(int second) { return Pad(second / 60) + ":" + Pad(second % 60); }

std::string GameHelper::FormatTimeHHMMSS(int second) {
  // For 3725 the rest is 125, which gives 01:02:05.
  int rest = second % 3600;
  return Pad(second / 3600) + ":" + Pad(rest / 60) + ":" + Pad(rest % 60);
}

}  // namespace BaseSystem
