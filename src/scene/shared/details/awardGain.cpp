/*
 * Words the caption for a kind of gain and opens the reward reveal with it.
 */
#include "scene/shared/details/awardGain.hpp"

#include "gamelib/awards/rewardReveal.hpp"

namespace details {

// For areaSide a value of 1 means the winning side and any other the losing one. Only
// allianceNamed reads placeName, and it ignores value. A kind outside the cases gives an empty
// caption.
std::string gainCaption(GainKind kind, int value, std::string_view placeName) {
  switch (kind) {
    case GainKind::areaSide: return value == 1 ? "获胜区奖励" : "战败区奖励";
    case GainKind::place: return concat("恭喜大人获得第", value, "名");
    case GainKind::areaPlace: return concat("恭喜大人所在区服获得第", value, "名");
    case GainKind::alliancePlace: return concat("恭喜大人所在联盟获得第", value, "名");
    case GainKind::allianceNamed: return concat("恭喜大人所在联盟获得", placeName);
    case GainKind::tier: return concat("恭喜大人获得第", value, "档奖励");
  }
  return {};
}

Popup showAwardGain(Node over, const Awards& awards, GainKind kind, int value, std::string_view placeName) {
  return gUI::showRewardReveal(awards, {.parent = over, .caption = gainCaption(kind, value, placeName)});
}

}  // namespace details
