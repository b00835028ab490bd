#pragma once
// BaseSystem::SystemNetwork: an empty class of the template framework, kept for scenes.
namespace BaseSystem {

class SystemNetwork {};

}  // namespace BaseSystem
