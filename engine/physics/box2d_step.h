#pragma once

class b2World;

namespace engine {

// One Box2D step of `seconds` with the engine's iterations. Box2D's own step
// timers read no clock in this program (see box2d_step.cpp).
void StepBox2D(b2World& world, float seconds);

}  // namespace engine
