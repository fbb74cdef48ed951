#pragma once

#include <cstdint>

// A timer, tween or frame listener. It ends with its owner, so the handle matters only for ending it sooner.
class Task {
 public:
  Task() = default;
  explicit Task(uint64_t id) : id_(id) {}

  bool isActive() const;
  void cancel() const;
  void pause() const;
  void resume() const;

 private:
  uint64_t id_ = 0;
};
