#pragma once
// ICacheService: a per-type object cache. Values are keyed by the type argument of each call.
#include <any>
#include <functional>
#include <typeindex>

namespace Marrowick::Scripts::Utilities {

class ICacheService {
 public:
  virtual ~ICacheService() = default;
  virtual void Clear() = 0;

 protected:
  virtual void SetAny(std::type_index type, std::any value) = 0;
  virtual const std::any* Find(std::type_index type) const = 0;
  virtual void RemoveAny(std::type_index type) = 0;
};

}  // namespace Marrowick::Scripts::Utilities
