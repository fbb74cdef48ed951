#pragma once

#include "platform/display/node.hpp"

class Value;

class Emitter : public Handle<Emitter> {
 public:
  Emitter start() const;
  // Particles already in flight live on.
  Emitter stop() const;
  int particleCount() const;
};

// Starts at once. The fields, each number with an optional "<name>Variance", are `textureFileName`,
// `maxParticles`, `duration` (seconds; below 0 without end), `particleLifespan`, `angle`, `speed`,
// `sourcePositionx/y`, `gravityx/y`, `start/finishParticleSize`, `rotationStart/End`,
// `start/finishColorRed/Green/Blue/Alpha` and `isAdditive`.
Emitter newEmitter(const Value& parameters, BaseDir base = BaseDir::unnamed);
