#include "platform/device/Device.h"

#include "engine/core/Engine.h"

namespace platform {

namespace {
struct DeviceHolder final : engine::EngineService {
  Device::Settings settings;
};
}  // namespace

Device::Settings& Device::settings() { return engine::Engine::Get().Service<DeviceHolder>().settings; }

}  // namespace platform
