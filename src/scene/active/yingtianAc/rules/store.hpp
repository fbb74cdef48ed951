#pragma once

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "model/storeKeys.hpp"
#include "scene/active/yingtianAc/rules/charges.hpp"

// The academy's record in the player's store. Each mark holds the `iStart` or `iEnd` of the run that it was
// last written for, so that a new run raises everything again.
namespace yingtianAc::store {

using storageData::Slot;

inline const Slot<int64_t> iStart{storageData::tUserPerData, {"yingtianData", "iStart"}};    // run last left
inline const Slot<Charge> event{storageData::tUserPerData, {"yingtianData", "event"}};       // as it was left
inline const Slot<int> point{storageData::tUserPerData, {"yingtianData", "point"}};          // 0: none drawn
inline const Slot<int64_t> showEnd{storageData::tUserPerData, {"yingtianData", "showEnd"}};  // closing story
inline const Slot<int64_t> showOpen{storageData::tUserPerData, {"yingtianData", "showOpen"}};
inline const Slot<int64_t> mission{storageData::tUserPerData, {"yingtianData", "mission"}};  // tasks seen
inline const Slot<int>& award = userModel::academyAward;

}  // namespace yingtianAc::store
