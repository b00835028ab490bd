/*
 * Implements the pose and hierarchy operations on top of three stored local values. Setters
 * convert world input to the parent's space, store it and call Changed, which marks the cached
 * world values of the whole subtree stale; the next read rebuilds them through Recompute, parents
 * first. The hierarchy itself lives in the GameObjects, whose child lists and scene root lists own
 * the objects, so SetParent and SetSiblingIndex work by moving a unique_ptr between or within
 * those lists. Destroyed objects may linger in the lists and are skipped when children are
 * counted, fetched or searched.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

// Both values are stored before the single Changed call, so OnPoseChanged runs once and sees the
// complete pose.
void Transform::SetLocalPositionAndRotation(const Vector3& p, const Quaternion& q) {
  localPosition_ = p;
  localRotation_ = q.normalized();
  Changed();
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parentObject();
  return p ? p->transform() : nullptr;
}

namespace {
// Shared by all transforms, so two of them never carry the same stamp. Starting at 1 leaves 0 for
// values never computed. Relaxed order is enough because only uniqueness matters.
std::atomic<uint64_t> nextWorldStamp{1};
}  // namespace

void Transform::MarkWorldStale() {
  // The early exit holds because Recompute makes the parent valid before the child, so a valid
  // transform never sits below a stale one. Clearing `valid` by hand elsewhere would break this.
  if (!world_.valid) return;  // already stale, and so is every descendant
  world_.valid = false;
  world_.inverseValid = false;
  if (GameObject* g = gameObject())
    for (const auto& c : g->children())
      if (Transform* t = c->transform()) t->MarkWorldStale();
}

void Transform::Recompute() const {
  Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (const Transform* p = parent()) {
    // World() recomputes a stale parent first, so the recursion climbs only to the nearest valid
    // ancestor.
    const WorldCache& pw = p->World();
    world_.matrix = pw.matrix * local;
    // Rotation and scale are combined separately instead of being extracted from the matrix. A
    // parent scale of (2, 2, 2) and a local scale of (1, 3, 1) give (2, 6, 2).
    world_.rotation = (pw.rotation * localRotation_).normalized();
    world_.position = pw.matrix.MultiplyPoint3x4(localPosition_);
    world_.lossyScale = Vector3::Scale(pw.lossyScale, localScale_);
  } else {
    world_.matrix = local;
    world_.rotation = localRotation_;
    world_.position = localPosition_;
    world_.lossyScale = localScale_;
  }
  // The inverse is left for WorldInverse to compute on demand, as many transforms are never asked
  // for it.
  world_.inverseValid = false;
  world_.stamp = nextWorldStamp.fetch_add(1, std::memory_order_relaxed);
  world_.valid = true;
}

const Matrix4x4& Transform::WorldInverse() const {
  // World() has to come first: it may recompute, which clears inverseValid. `w` refers to world_
  // itself, so the flag tested next is the current one.
  const WorldCache& w = World();
  if (!w.inverseValid) {
    world_.inverse = w.matrix.inverse();
    world_.inverseValid = true;
  }
  return world_.inverse;
}

void Transform::SetPosition(const Vector3& pos) {
  Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(pos) : pos;
  Changed();
}

void Transform::SetRotation(const Quaternion& q) {
  Transform* p = parent();
  // The world rotation is parent * local, so the local one is the parent's inverse * q, in that
  // order.
  localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * q : q).normalized();
  Changed();
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetRotation(q);
  SetPosition(p);
}

void Transform::Translate(const Vector3& d, Space space) {
  if (space == Space::World)
    SetPosition(position() + d);
  else
    SetPosition(position() + TransformDirection(d));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's;
// swapping the operands would swap the two spaces.
void Transform::Rotate(const Vector3& eulers, Space space) {
  Quaternion q = Quaternion::Euler(eulers);
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * q);
  else
    SetRotation(q * rotation());
}

void Transform::Rotate(const Vector3& axis, float angle, Space space) {
  if (space == Space::Self)
    SetLocalRotation(localRotation_ * Quaternion::AngleAxis(angle, axis));
  else
    SetRotation(Quaternion::AngleAxis(angle, axis) * rotation());
}

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float angle) {
  Quaternion q = Quaternion::AngleAxis(angle, axis);
  // Only the offset from the point is rotated: around the origin, half a turn about the y axis
  // takes (1, 0, 0) to (-1, 0, 0). The object then turns by the same angle, so it keeps its facing
  // relative to the point.
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& worldUp) {
  Vector3 f = worldPoint - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (f.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(f, worldUp));
}

void Transform::LookAt(const Transform* target, const Vector3& worldUp) {
  if (target) LookAt(target->position(), worldUp);
}

Transform* Transform::root() const {
  const Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return const_cast<Transform*>(t);
}

int Transform::childCount() const {
  int n = 0;
  for (const auto& c : gameObject()->children())
    if (c->IsAlive()) ++n;
  return n;
}

Transform* Transform::GetChild(int index) const {
  int i = 0;
  for (const auto& c : gameObject()->children()) {
    if (!c->IsAlive()) continue;
    if (i++ == index) return c->transform();
  }
  return nullptr;
}

int Transform::GetSiblingIndex() const {
  const GameObject* g = gameObject();
  const auto& list = g->parentObject() ? g->parentObject()->children() : g->scene()->roots_;
  int i = 0;
  for (const auto& c : list) {
    if (c.get() == g) return i;
    // Counts only live objects in front of this one, matching GetChild: in the list A, a destroyed
    // B, C, the index of C is 1.
    if (c->IsAlive()) ++i;
  }
  return 0;
}

void Transform::SetSiblingIndex(int index) {
  GameObject* g = gameObject();
  auto& list = g->parentObject() ? g->parentObject()->children_ : g->scene()->roots_;
  auto it = std::find_if(list.begin(), list.end(), [g](const auto& p) { return p.get() == g; });
  if (it == list.end()) return;
  // Ownership is taken out before the erase, which would otherwise destroy the object.
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  // Clamped after the removal, so the index refers to the list without this object: moving A to 2
  // in A, B, C gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, std::move(owned));
}

void Transform::SetAsLastSibling() {
  GameObject* g = gameObject();
  const auto& list = g->parentObject() ? g->parentObject()->children_ : g->scene()->roots_;
  // One past the last valid index; SetSiblingIndex clamps it to the end.
  SetSiblingIndex(static_cast<int>(list.size()));
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty() && cur) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Transform* next = nullptr;
    // Takes the first live match at each level and never goes back: with two children named "Arm",
    // "Arm/Hand" searches only the first. An empty path gives nullptr.
    for (const auto& c : cur->gameObject()->children())
      if (c->IsAlive() && c->name == part) {
        next = c->transform();
        break;
      }
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(cur == this ? nullptr : cur);
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
  // parenting an object to itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

void Transform::DetachChildren() {
  // Collected first, because SetParent removes entries from the list being walked.
  std::vector<Transform*> kids;
  for (const auto& c : gameObject()->children())
    if (c->IsAlive()) kids.push_back(c->transform());
  for (Transform* k : kids) k->SetParent(nullptr, true);
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* g = gameObject();
  if (!g->IsAlive()) return;
  if (newParent && !newParent->IsAlive()) newParent = nullptr;
  // An unchanged parent needs no work, except for a root still in the staging scene: Place passes
  // nullptr to move it out, though its parent is already null.
  if (newParent == parent() && (newParent || g->scene() != Engine::Get().staging())) return;
  if (newParent && newParent->IsChildOf(this)) {
    Debug::LogErrorFormat("Cannot parent '{}' under its own descendant '{}'", g->name, newParent->name());
    return;
  }
  // Read while the old parent still applies; after the move these would give values under the new
  // one.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();

  Engine& e = Engine::Get();
  std::unique_ptr<GameObject> owned = e.DetachFromOwner(g);
  if (!owned) return;
  if (newParent) {
    e.AttachChild(std::move(owned), newParent->gameObject());
  } else {
    Scene* target = g->scene_;
    // An object must not stay in the staging scene or join one that is unloading, so it goes to
    // the creation scene instead.
    if (target == nullptr || target == e.staging() || target->unloading_) target = e.CreationScene();
    e.AttachRoot(std::move(owned), target);
  }
  if (worldPositionStays) {
    Transform* p = parent();
    localRotation_ = (p ? Quaternion::Inverse(p->rotation()) * worldRot : worldRot).normalized();
    localPosition_ = p ? p->InverseTransformPoint(worldPos) : worldPos;
    if (p) {
      Vector3 ps = p->lossyScale();
      // A parent scale of 0 can't be divided out, so that component takes the world value.
      // Otherwise world scale 6 under a parent scale of 2 becomes 3.
      auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
      localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    } else {
      localScale_ = worldScale;
    }
  }
  OnParentChanged(worldPositionStays);
  Changed();
  // Comes last, so that whatever wakes here sees the final parent and pose.
  e.RefreshActive(g);
}

}  // namespace engine
