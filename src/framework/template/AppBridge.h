#pragma once
// BaseSystem::AppBridge: an empty class of the template framework, kept for scenes.
namespace BaseSystem {

class AppBridge {};

}  // namespace BaseSystem
