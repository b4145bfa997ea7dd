#pragma once

namespace Engine {

/// Base of the inspector attributes that settings records put on their fields. At run time they
/// are plain data; editor tooling may read them.
class PropertyAttribute {
 public:
  virtual ~PropertyAttribute() = default;

 protected:
  PropertyAttribute() = default;
};

}  // namespace Engine
