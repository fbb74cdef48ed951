/*
 * Hides a Box2D world behind numbered circles measured in points. Each number is the key to its
 * body and is also stored in that body, so a contact found during a step can be passed to the
 * listener as two numbers.
 */
#include "platform/physics/world.hpp"

#include <box2d/box2d.h>

#include <map>

namespace physics {
namespace {

// Box2D is tuned for bodies of a few metres.
constexpr double pointsPerMetre = 100;

// A centre at (250, 100) becomes (2.5, 1).
b2Vec2 metres(Point centre) {
  return {static_cast<float>(centre.x / pointsPerMetre), static_cast<float>(centre.y / pointsPerMetre)};
}

}  // namespace

struct World::Impl : b2ContactListener {
  b2World world{b2Vec2(0, 0)};
  std::map<Body, b2Body*> bodies;
  Body next = 1;
  std::function<void(Body, Body)> began;

  Impl() { world.SetContactListener(this); }

  // Runs inside the step, while Box2D has the world locked: the listener must not add, move or
  // remove circles, only note what touched.
  void BeginContact(b2Contact* contact) override {
    if (!began) return;
    const auto a = static_cast<Body>(contact->GetFixtureA()->GetBody()->GetUserData().pointer);
    const auto b = static_cast<Body>(contact->GetFixtureB()->GetBody()->GetUserData().pointer);
    began(a, b);
  }
};

World::World() : impl_(std::make_unique<Impl>()) {}
World::~World() = default;

World::Body World::addCircle(Point centre, double radius, bool isSensor) {
  // Numbers are not reused after a removal, so moving or removing with an old one finds nothing
  // and does nothing.
  const Body id = impl_->next++;
  b2BodyDef definition;
  // Two static bodies never meet, so a sensor is a dynamic body that nothing pushes.
  definition.type = isSensor ? b2_dynamicBody : b2_staticBody;
  definition.position = metres(centre);
  // Setting a transform does not wake a body, and contacts without an awake moving body are
  // skipped.
  definition.allowSleep = false;
  definition.userData.pointer = static_cast<uintptr_t>(id);
  b2Body* body = impl_->world.CreateBody(&definition);
  b2CircleShape shape;
  shape.m_radius = static_cast<float>(radius / pointsPerMetre);
  b2FixtureDef fixture;
  fixture.shape = &shape;
  fixture.isSensor = isSensor;
  fixture.density = 0;
  fixture.restitution = 0;
  fixture.friction = 0;
  body->CreateFixture(&fixture);
  impl_->bodies[id] = body;
  return id;
}

void World::moveTo(Body body, Point centre) {
  if (auto found = impl_->bodies.find(body); found != impl_->bodies.end()) {
    // A jump, not a sweep: circles that pass each other between two steps do not touch.
    found->second->SetTransform(metres(centre), 0);
  }
}

void World::remove(Body body) {
  if (auto found = impl_->bodies.find(body); found != impl_->bodies.end()) {
    impl_->world.DestroyBody(found->second);
    impl_->bodies.erase(found);
  }
}

void World::step() { impl_->world.Step(1.0f / 60, 1, 1); }

void World::onBegan(std::function<void(Body, Body)> listener) { impl_->began = std::move(listener); }

}  // namespace physics
