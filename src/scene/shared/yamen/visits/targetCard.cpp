/*
 * Fills the search card prefab for one found player: the body, an honour picture or an office
 * stamp, the area badge and the bound texts. The bindings hold copies of the values, so the card
 * does not need the target afterwards and does not follow later changes to it.
 */
#include "scene/shared/yamen/visits/targetCard.hpp"

#include <algorithm>

#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "model/honors.hpp"
#include "platform/display/image.hpp"
#include "util/text.hpp"

namespace yamen {
namespace {

constexpr int smallOffice = 19;

}  // namespace

Prefab createTargetCard(const yamen::SearchTarget& target, const Value& labels, const std::string& areaBadge,
                        const std::array<Value, 2>& lastValues) {
  const Prefab card = gFabsMgr("shared.yamen.visits.searchFabs").create("createCard", labels);
  card["_gBody"].add(userModel::createBody({.figureID = target.figureID,
                                            .officeLV = target.officeLv,
                                            .honorID = target.honorID,
                                            .fashionID = target.fashionID}));
  const std::vector<int> titles = userModel::getAllHonorProps();
  // An honour listed among the honour props shows its own picture; for any other honorID the
  // office stamp takes that place.
  if (std::ranges::find(titles, target.honorID) != titles.end()) {
    card["_gMark"].add(newImage(
        gFabsMgr("shared.yamen.visits.searchFabs").picture("honorTitle", {{"honorID", target.honorID}})));
  } else {
    // Stamps below smallOffice are drawn a tenth larger: office 18 gets 1.1, office 19 gets 1.
    card["_gMark"]
        .add(userModel::createOfficeStamp(target.officeLv))
        .setScale(target.officeLv < smallOffice ? 1.1 : 1);
  }
  gUI::createNumImg({.num = areaBadge, .imgType = 43, .parent = card["_gAreaNum"]});
  card.bind({{"name", [name = target.name] { return name; }},
             {"power", [power = target.power] { return power; }},
             {"servantCount", [count = target.servantCount] { return count; }},
             {"detail", [value = lastValues[0]] { return value; }},
             {"standing", [value = lastValues[1]] { return value; }}});
  return card;
}

}  // namespace yamen
