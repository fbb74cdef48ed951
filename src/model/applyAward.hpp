#pragma once

#include "model/award.hpp"
#include "util/fn.hpp"

namespace userModel {

struct AwardOptions {
  bool isShowSkin = true;
};

// Changes the record at once. An entry that names nothing known is logged and skipped.
void award(const Awards& list, AwardOptions options = {});
// Takes the amounts away.
void reduce(const Awards& costs);

// How the rules show a gain: `state<userModel::Ceremonies>()`.
struct Ceremonies {
  Fn<void(int propID)> honor;
  Fn<void(int propID)> fashion;
  Fn<void(int skinPropID)> skin;
  Fn<void(const Award&)> badge;
  // Shows what waits in `tShowWifeBookUp`.
  Callback wifeBookRises;
};

}  // namespace userModel
