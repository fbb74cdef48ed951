/*
 * Writes lists of awards as text and merges awards of the same thing. Both text functions share
 * `listed` and differ only in whether an owner's name is put in front. Neither merges, so a caller
 * who wants each thing named once calls `conbineFormat` first.
 */
#include "gamelib/texts/awardTexts.hpp"

#include <algorithm>

#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace gFunc {
namespace {

// A servant or wife that the model does not find gives no name, and the entry then starts with the
// award itself.
std::string ownerOf(const Award& award) {
  if (award.kind == Award::Kind::servant && userModel::servant(award.id))
    return userModel::servant(award.id)->name;
  if (award.kind == Award::Kind::wife && userModel::wife(award.id)) return userModel::wife(award.id)->name;
  return "";
}

std::string listed(const Awards& awards, std::string_view separator, bool namesOwners) {
  std::vector<std::string> entries;
  for (const Award& award : awards) {
    entries.push_back(
        concat(namesOwners ? ownerOf(award) : "", userModel::getFormatName(award), separator, award.amount));
  }
  return stringUtil::join(entries, "、");
}

}  // namespace

std::string getAwardToStr(const Awards& awards, std::string_view separator) {
  return listed(awards, separator, false);
}

std::string getAwardToFullStr(const Awards& awards, std::string_view separator) {
  return listed(awards, separator, true);
}

Awards conbineFormat(const Awards& awards) {
  Awards merged;
  for (Award award : awards) {
    // The loop works on a copy, so the caller's awards keep their `subID`. Clearing it lets player
    // awards with the same id merge whatever their `subID` was.
    if (award.kind == Award::Kind::player) award.subID = 0;
    const auto same = std::ranges::find_if(merged, [&](const Award& other) {
      return other.kind == award.kind && other.id == award.id && other.subID == award.subID;
    });
    if (same == merged.end()) {
      merged.push_back(award);
    } else {
      // Amounts of 10 and 5 become one entry of 15; its other fields come from the first.
      same->amount = mathlib::added(same->amount, award.amount);
    }
  }
  return merged;
}

}  // namespace gFunc
