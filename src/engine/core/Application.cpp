/*
 * Keeps the device settings in one engine service, behind static accessors. State looks the
 * service up on every call, so values belong to the current engine. Setters only store the value
 * as given, and a reader sees it at its next call.
 */
#include "engine/core/Application.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

struct ApplicationState final : EngineService {
  int targetFrameRate = -1;
  int vSyncCount = 1;
  bool multiTouchEnabled = true;
  RefreshRate refreshRate;
  bool fog = true;
  Event<> lowMemory;
};
ApplicationState& State() { return Engine::Get().Service<ApplicationState>(); }

}  // namespace

int Application::targetFrameRate() { return State().targetFrameRate; }
void Application::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }
int Application::vSyncCount() { return State().vSyncCount; }
void Application::SetVSyncCount(int count) { State().vSyncCount = count; }
bool Application::multiTouchEnabled() { return State().multiTouchEnabled; }
void Application::SetMultiTouchEnabled(bool enabled) { State().multiTouchEnabled = enabled; }
RefreshRate Application::refreshRate() { return State().refreshRate; }
void Application::SetRefreshRate(RefreshRate rate) { State().refreshRate = rate; }
bool Application::fog() { return State().fog; }
void Application::SetFog(bool on) { State().fog = on; }
// Returned by reference, so handlers join the same event that NotifyLowMemory raises.
Event<>& Application::lowMemory() { return State().lowMemory; }
void Application::NotifyLowMemory() { State().lowMemory.Invoke(); }

}  // namespace engine
