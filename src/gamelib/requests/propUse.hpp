#pragma once

#include <string>

#include "model/award.hpp"
#include "util/fn.hpp"

namespace gReq {

struct PropUse {
  int propID = 0;
  int64_t num = 1;
  std::string attach;
  // Of `onereqUseProp` alone.
  bool isHonor = false;
  int iType = 0;
};

// Gets the award rows as they came, and the props among them of which the player held none.
using PropUseHandler = Fn<void(const Value& awards, const Awards& newProps)>;

// With none of the prop held these only toast.
void reqUseProp(const PropUse& use, PropUseHandler done = {});
void onereqUseProp(const PropUse& use, PropUseHandler done = {});
// Whether each element is a list that begins with an award.
bool getAwardType(const Value& awards);

void reqRestoreServant(int servantID, int attackType, int propID, Callback done);

}  // namespace gReq
