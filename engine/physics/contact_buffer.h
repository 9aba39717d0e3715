#pragma once

#include <cstdint>
#include <vector>

#include <box2d/box2d.h>

namespace engine {

// One begin-touch seen during a step: the two colliders (by the id kept in the
// fixtures' user data) and whether either fixture is a sensor.
struct ContactRecord {
  std::uint32_t colliderA = 0;
  std::uint32_t colliderB = 0;
  bool trigger = false;
};

// Collects begin-touch events while Box2D steps; nothing else runs inside the
// step. The buffer keeps its capacity between steps, so a running field makes
// no allocation per contact.
class ContactBuffer final : public b2ContactListener {
 public:
  explicit ContactBuffer(std::size_t reserve = 256) { records_.reserve(reserve); }

  void BeginContact(b2Contact* contact) override {
    b2Fixture* a = contact->GetFixtureA();
    b2Fixture* b = contact->GetFixtureB();
    records_.push_back({static_cast<std::uint32_t>(a->GetUserData().pointer),
                        static_cast<std::uint32_t>(b->GetUserData().pointer),
                        a->IsSensor() || b->IsSensor()});
  }

  // A touch found outside Box2D (a swept circle's bounce).
  void Add(const ContactRecord& record) { records_.push_back(record); }

  const std::vector<ContactRecord>& Records() const { return records_; }
  void Clear() { records_.clear(); }

 private:
  std::vector<ContactRecord> records_;
};

}  // namespace engine
