/*
 * Appends each line, stamped with Time::frameCount, to a queue held as an engine service; once
 * 8192 lines are stored, the oldest is dropped before the new one goes in.
 */
#include "engine/render/DebugDraw.h"

#include "engine/core/Engine.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

struct DebugLines final : EngineService {
  std::deque<DebugLine> lines;
};
std::deque<DebugLine>& Log() { return Engine::Get().Service<DebugLines>().lines; }

}  // namespace

void DebugDraw::DrawLine(const Vector3& start, const Vector3& end, const Color& color) {
  auto& log = Log();
  if (log.size() >= kMaxLines) log.pop_front();
  log.push_back(DebugLine{start, end, color, Time::frameCount});
}

const std::deque<DebugLine>& DebugDraw::Lines() { return Log(); }

void DebugDraw::Clear() { Log().clear(); }

}  // namespace engine
