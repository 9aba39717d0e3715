#include "engine/physics/box2d_step.h"

#include <box2d/box2d.h>

#include "engine/physics/physics_world.h"

namespace engine {

void StepBox2D(b2World& world, float seconds) {
  world.Step(seconds, PhysicsWorld::kVelocityIterations, PhysicsWorld::kPositionIterations);
}

}  // namespace engine

// Box2D times the parts of every step for its profile (b2World::GetProfile)
// and every time-of-impact search for its statistics, each reading with
// gettimeofday: some 80 ns a call on a virtual machine, and a step of 30 balls
// makes about 200 of them (six for each ball, which is an island of its own),
// a third of a headless game's time. The engine reads none of those figures.
// The shared Box2D library calls its timer through the dynamic linker, which
// binds the calls to the program's own definitions ahead of the library's:
// these read no clock, so the profile's and the statistics' times read 0.
// This file is always linked, since PhysicsWorld steps through StepBox2D.
#if defined(__linux__) || defined(__APPLE__)
b2Timer::b2Timer() {
  Reset();
}

void b2Timer::Reset() {
  m_start_sec = 0;
  m_start_usec = 0;
}

float b2Timer::GetMilliseconds() const {
  return 0.0f;
}
#endif
