#pragma once

#include "model/award.hpp"

// Awards that the server has granted, but that reach the player record only with their ceremonies.
class OwedAwards {
 public:
  void owe(const Awards& awards);
  // Pays one owed list; one that is not owed, or no longer, is not paid again.
  void pay(const Awards& awards);
  // No ceremony will come: pays everything, and from now on pays at once.
  void release();

 private:
  std::vector<Awards> lists_;
  bool isReleased_ = false;
};
