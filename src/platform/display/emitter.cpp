/*
 * Simulates and draws particle effects described by a `Value` of parameters. Each frame `advance`
 * moves the living particles, removes the expired and makes new ones, while `draw` blends each
 * particle between its first and last look by its age. The `Emitter` handle starts and stops the
 * object behind it. Stopping ends the making of particles, and the frame task goes on until the
 * last one has expired.
 */
#include "platform/display/emitter.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/object.hpp"
#include "platform/display/picture.hpp"
#include "platform/render/canvas.hpp"
#include "util/context.hpp"
#include "util/rng.hpp"
#include "util/value.hpp"

namespace {

// Both looks are drawn at birth, so nothing random happens afterwards. `lifespan` is at least
// 0.01, which keeps the division in `draw` valid.
struct Particle {
  struct Look {
    double size, rotation;
    Color color;
  };

  Point position, velocity;
  double age, lifespan;
  Look first, last;
};

// Each emitter draws its own chance, seeded by the order emitters were made in: a walk plays the same way
// each time, whatever else the screen holds.
struct EmittersMade {
  uint64_t count = 0;
};

uint64_t nextSeed() { return ++state<EmittersMade>().count; }

class EmitterObject final : public display::Object {
 public:
  // Emission begins at once. The picture is held by reference and must outlive the object; the
  // capacity is 50 when not given, and 0 makes an emitter without particles.
  EmitterObject(const Value& parameters, const display::Picture& picture)
      : parameters_(parameters),
        picture_(picture),
        capacity_(std::clamp(parameters["maxParticles"].asInt(50), 0, 2000)),
        gravity_{parameters["gravityx"].number(), parameters["gravityy"].number()} {
    isAdditive = parameters["isAdditive"].flag();
    start();
  }

  // A missing or negative duration means no end. On a running emitter this resets the time left
  // and keeps its particles; the frame task is added again just when it has been cancelled.
  void start() {
    const double duration = parameters_["duration"].number(-1);
    secondsLeft = duration < 0 ? HUGE_VAL : duration;
    if (!motion_.isActive()) motion_ = handle().onFrame([this](Millis elapsed) { advance(elapsed / 1s); });
  }

  void draw(render::Canvas& canvas, const render::State& state) const override {
    const Bounds source = Bounds::at(0, 0, picture_.size.width, picture_.size.height);
    for (const Particle& particle : particles) {
      // At age 0.5 of a lifespan of 2 the share is 0.25, so a size going from 16 to 0 is drawn as
      // 12.
      const auto mix = [share = particle.age / particle.lifespan](double a, double b) {
        return std::lerp(a, b, share);
      };
      const Color &from = particle.first.color, &to = particle.last.color;
      const double size = mix(particle.first.size, particle.last.size);
      render::State placed = state;
      // Positions are relative to the matrix in `state`, so a change of that matrix carries the
      // living particles along. The picture is drawn as a square of the blended size, whatever its
      // own proportions.
      placed.matrix = state.matrix * Matrix::placing(particle.position,
                                                     mix(particle.first.rotation, particle.last.rotation));
      canvas.drawPicture(placed, picture_, source, Bounds::centred({size, size}),
                         {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b), mix(from.a, to.a)});
    }
  }

  std::vector<Particle> particles;
  double secondsLeft = 0;

 private:
  // Spreads a parameter evenly about its value: a speed of 100 with a variance of 20 and a
  // fraction of 0.75 gives 110. A number is drawn even when the variance is 0, so adding, dropping
  // or reordering calls changes the particles that follow.
  double drawn(const std::string& name, double usual = 0) {
    return parameters_[name].number(usual) +
           parameters_[name + "Variance"].number() * (2 * chance_.fraction() - 1);
  }

  // Builds parameter names from `when`, such as "startColorRed" and "startParticleSize". The
  // rotation is passed whole because its names do not follow that pattern.
  Particle::Look look(const std::string& when, const char* rotation) {
    const auto channel = [&](const char* name) { return drawn(when + "Color" + name, 1); };
    return {drawn(when + "ParticleSize", 16),
            drawn(rotation),
            {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")}};
  }

  void emit() {
    const Point position{drawn("sourcePositionx"), drawn("sourcePositiony")};
    const Matrix heading = Matrix::placing({}, drawn("angle"));
    // Braces evaluate their items from left to right, which fixes the order of the draws. The
    // velocity is the speed along the x axis, turned by the angle.
    particles.push_back({position, heading.apply(Point{drawn("speed"), 0}), 0,
                         std::max(drawn("particleLifespan", 1), 0.01), look("start", "rotationStart"),
                         look("finish", "rotationEnd")});
  }

  void advance(double seconds) {
    changing();
    for (Particle& particle : particles) {
      particle.age += seconds;
      particle.velocity = particle.velocity + Point{gravity_.x * seconds, gravity_.y * seconds};
      particle.position =
          particle.position + Point{particle.velocity.x * seconds, particle.velocity.y * seconds};
    }
    // Expired particles go before new ones are made, so their places can be filled in the same
    // frame.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // This rate keeps the emitter about full: 50 particles living 2 s each need 25 a second.
    const double rate = capacity_ / std::max(parameters_["particleLifespan"].number(1), 0.01);
    // The fraction of a particle is carried over to later frames. At 25 a second and 60 frames a
    // second about 0.42 is owed per frame, so one appears every second or third frame. The last
    // frame counts just the time left, and the cap limits what a long frame can owe.
    owed_ = std::min<double>(owed_ + std::clamp(secondsLeft, 0.0, seconds) * rate, capacity_);
    for (; owed_ >= 1 && std::ssize(particles) < capacity_; --owed_) emit();
    secondsLeft -= seconds;
    if (secondsLeft <= 0) owed_ = 0;
    if (secondsLeft <= 0 && particles.empty()) motion_.cancel();
  }

  // Particles fly where they will.
  Bounds drawnArea() const override { return display::anywhere; }

  Value parameters_;
  const display::Picture& picture_;
  int capacity_;
  Point gravity_;
  double owed_ = 0;
  rng::Generator chance_{nextSeed()};
  Task motion_;
};

EmitterObject* emitterOf(Node node) { return display::objectOf<EmitterObject>(node); }

}  // namespace

Emitter Emitter::start() const {
  // Without an emitter behind the handle nothing happens; the handle is returned either way so
  // that calls can be chained.
  if (auto* emitter = emitterOf(*this)) emitter->start();
  return *this;
}

Emitter Emitter::stop() const {
  if (auto* emitter = emitterOf(*this)) emitter->secondsLeft = 0;
  return *this;
}

int Emitter::particleCount() const { return emitterOf(*this) ? std::ssize(emitterOf(*this)->particles) : 0; }

Emitter newEmitter(const Value& parameters, BaseDir base) {
  const auto* picture = display::requirePicture({parameters["textureFileName"].text(), base});
  // Without its picture no object is made, and the caller gets an empty handle.
  return picture ? display::make<EmitterObject>(parameters, *picture).as<Emitter>() : Emitter();
}
