#pragma once

#include "platform/engine/behaviour.h"

namespace engine {

// The view the renderer draws from; the first active one tagged "MainCamera" is main.
class Camera : public Behaviour {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 200.0f;

  static Camera* main();
};

}  // namespace engine
