#pragma once
// MeshPoint: an authoring aid that picks vertices of a mesh.
// Init reads the vertices of meshFilter's mesh and resets index and instanceIndex; DisPlay moves
// `indicator` to vertex `index` (taken as a world position; an index outside the list is logged
// and nothing moves); DisplayNext / DisPlayPrev step index by +1 / -1 and display; Take1 / Take2
// record the indicator's position in one / two and move oneindicator / twoindicator there;
// GetPoint creates "Point <instanceIndex>" at the midpoint of one and two, then counts up.
#include <vector>

#include "engine/core/Core.h"
#include "engine/media/Rendering.h"

class MeshPoint : public engine::MonoBehaviour {
 public:
  engine::Ref<engine::MeshFilter> meshFilter;
  engine::Ref<engine::Transform> indicator;
  engine::Ref<engine::Transform> oneindicator;
  engine::Ref<engine::Transform> twoindicator;
  int index = 0;
  int instanceIndex = 0;
  std::vector<engine::Vector3> vertices;
  engine::Vector3 one;
  engine::Vector3 two;

  void Init();
  void DisPlay();
  void DisplayNext() {
    ++index;
    DisPlay();
  }
  void DisPlayPrev() {
    --index;
    DisPlay();
  }
  void Take1() { Take(one, oneindicator.get()); }
  void Take2() { Take(two, twoindicator.get()); }
  engine::GameObject* GetPoint();

 private:
  void Take(engine::Vector3& slot, engine::Transform* marker);
};
