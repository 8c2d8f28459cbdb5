#pragma once

#include "platform/engine/scene.h"
#include "platform/engine/transform.h"

namespace game {

class NewRatingManager;

// The persistent rating manager with its five-star form and begging panels,
// which live under its object and so outlast the scene that asks for a rating.
NewRatingManager& BuildRatingPrompts(engine::Scene& scene);

// A rate-us button that shows once the rating system is on; it offers the
// five-star form.
void BuildRateUsButton(engine::Transform& parent);

}  // namespace game
