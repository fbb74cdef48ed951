/*
 * Chooses which standings the main view shows for a contest and builds them. A contest between two
 * sides gets the score animation, others a rank panel, with alliance contests split further by
 * place awards. The model's flags decide whether the score may already appear and whose rank data
 * the panel uses.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewResults.hpp"

#include "scene/shared/contest/details.hpp"
#include "scene/shared/contest/rankPanels.hpp"

namespace newAreaYamen {
namespace {

constexpr int pairOfServers = 2;

// Also true for 0 or 1 areas, unlike the exact match in isPairContest.
bool isFewSides(const NewAreaYamenViewModel& model) { return model.area.joinAreaNum <= pairOfServers; }

Node allianceStandings(Node root, const std::shared_ptr<contest::ContestModel>& contest,
                       const NewAreaYamenViewModel& model, const Standing& standing) {
  const AreaData& area = model.area;
  const int type = area.activeType;
  if (standing.hasPositionAwards) {
    // An empty node means no panel: addStandings shows the score animation for this case instead.
    if (isFewSides(model)) return {};
    return contest::multiTopRank(
        {.model = contest, .activeType = type, .g = root, .scoreList = area.aeraTotalInfo});
  }
  // Until the details have been shown the panel is given no ranks; afterwards it gets the list and
  // own score held in the model.
  if (area.isShowDetails) return contest::multiTopRank({.model = contest, .activeType = type, .g = root});
  return contest::multiTopRank(
      {.model = contest, .activeType = type, .g = root, .rankList = area.rankList, .myScore = area.myScore});
}

}  // namespace

bool isPairContest(const NewAreaYamenViewModel& model, const Standing& standing) {
  return model.isTwoArea() ||
         (model.isAllianceYamen() && standing.hasPositionAwards && model.area.joinAreaNum == pairOfServers);
}

Node resultAnimation(std::shared_ptr<const contest::ContestModel> contest, const NewAreaYamenViewModel& model,
                     const Standing& standing, bool isPlay) {
  return contest::createResultAnimation({.model = std::move(contest),
                                         .activeType = model.area.activeType,
                                         .data = model.area.aeraTotalInfo,
                                         .isEnd = standing.hasEnded,
                                         .isPlay = isPlay,
                                         .tItemConfig = standing.time.value_or(ActivityTime{})});
}

void addStandings(Node results, Node root, const std::shared_ptr<contest::ContestModel>& contest,
                  const NewAreaYamenViewModel& model, const Standing& standing) {
  if (!contest) return;
  const AreaData& area = model.area;
  const bool revealsScore =
      model.isTwoArea() || (model.isAllianceYamen() && standing.hasPositionAwards && isFewSides(model));
  // The score stays off the main view until scoreRevealed clears the flag, and is then added with
  // isPlay false.
  if (!area.isFirstEnterYaMen && revealsScore) results.add(resultAnimation(contest, model, standing, false));
  if (model.isAllianceYamen()) {
    if (const Node panel = allianceStandings(root, contest, model, standing)) results.add(panel);
  } else if (!model.isTwoArea()) {
    results.add(contest::multiPersonalRank(
        {.model = contest, .activeType = area.activeType, .g = root, .scoreList = area.aeraTotalInfo}));
  }
}

}  // namespace newAreaYamen
