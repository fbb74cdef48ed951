#include "scene/active/rankRace/rankDialogs.hpp"

#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "scene/shared/contest/listLines.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace rankRace {
namespace {

using rankStrip::fillList;
using rankStrip::Line;
using rankStrip::LineStyle;

// A line's height is the layout's; those that are pressed shrink a little.
LineStyle lineStyle(const char* builder, const char* height, double pressScale = 0.95) {
  return {builder, gFabsMgr(raceLayout).number(height), 0, pressScale, raceLayout};
}

// `box` names the layout's point that is the frame's size.
Prefab openDialog(const char* builder, const char* box, const char* scoreName, const PopupOptions& options) {
  const Popup popup = gUI::openPopup(options);
  const Point size = gFabsMgr(raceLayout).point(box);
  const OldBox frame = gUI::createCommonBox(size.x, size.y, popup);
  popup.closeWith(frame.btnClose());
  return frame.add(gFabsMgr(raceLayout).create(builder, {{"score", scoreName}}));
}

// The first three have medals; the rest share a plate with the place over it.
void showBadge(Prefab line, size_t place) {
  constexpr size_t medals = 3;
  line.bind({{"medal", [place] { return std::min(place, medals + 1); }}});
  if (place > medals)
    layout::centerInX(0, {gUI::createNumImg({.num = place, .imgType = 10, .parent = line["_gBadge"]})});
}

void addRankLine(std::vector<Line>& lines, const std::string& name, const std::string& score,
                 Callback onTap) {
  lines.push_back(
      {{name, score}, contest::podiumColor(lines), onTap, [place = lines.size() + 1](Prefab line) {
         showBadge(line, place);
       }});
}

Line& addMemberLine(std::vector<Line>& lines, const RushMember& member) {
  lines.push_back({{concat(lines.size() + 1), member.name, numlib::Y(member.growth)}});
  return lines.back();
}

std::string orNone(const std::string& name) { return name.empty() ? "无" : name; }

std::string playerScore(int kind, int64_t score) {
  return kind == stageKind ? gFunc::getPointName(score) : concat(score);
}

void showMemberGrowth(Node parent, int kind, const Contender& alliance, const RushData& rush) {
  const Prefab body = openDialog("createMemberGrowth", "memberGrowthBox", raceKind(kind).measure,
                                 {.parent = parent, .backIndex = 7});
  body.bind({{"alliance", [name = alliance.name] { return name; }},
             {"total", [score = alliance.score] { return numlib::Y(score); }}});
  std::vector<Line> lines;
  for (const RushMember& member : rush.allianceSprintInfo) {
    addMemberLine(lines, member).onTap = [parent, id = member.userID] {
      gUI::playerInfo({.userID = id, .parent = parent});
    };
  }
  fillList(body.list("_list"), std::move(lines), lineStyle("createMemberLine", "memberLineHeight"));
}

// Gives whether there were any.
bool listOwnMembers(Prefab body, const RushData& rush, bool showsVotes) {
  std::vector<Line> lines;
  for (const RushMember& member : rush.allianceMenberInfo) {
    Line& line = addMemberLine(lines, member);
    if (!showsVotes) continue;
    const auto votes = rush.voteInfo.find(member.userID);
    line.cells.push_back(concat(votes == rush.voteInfo.end() ? 0 : votes->second));
    const bool isMvp = rush.voteUserID > 0 && member.userID == rush.voteUserID;
    line.decorate = [isMvp](Prefab node) { node.bind({{"isMvp", [isMvp] { return isMvp; }}}); };
  }
  const bool hasMembers = !lines.empty();
  fillList(body.list("_listMember"), std::move(lines),
           showsVotes ? lineStyle("createVotedLine", "memberLineHeight", 1)
                      : lineStyle("createMemberLine", "memberLineHeight"));
  return hasMembers;
}

}  // namespace

void showPlayerRanks(Node parent, int kind, const RaceData& data, Callback onClose) {
  const Prefab body = openDialog("createPlayerRanks", "playerRanksBox", raceKind(kind).column,
                                 {.parent = parent, .maskAlpha = 0.5, .backIndex = 7, .onClose = onClose});
  std::vector<Line> lines;
  for (const Contender& player : data.tPlayerData) {
    addRankLine(lines, player.name, playerScore(kind, player.score),
                [parent, id = player.id] { gUI::playerInfo({.userID = id, .parent = parent}); });
  }
  fillList(body.list("_list"), std::move(lines), lineStyle("createRankLine", "rankLineHeight"));
  const std::string rank = data.rankLimit.mayJoin == 0 ? "暂无排名" : data.tMyData.rank.text();
  body.bind({{"name", [] { return orNone(userModel::data().nickName); }},
             {"rank", [rank] { return rank; }},
             {"total", [score = playerScore(kind, data.tMyData.score)] { return score; }}});
}

void showAllianceRanks(Node parent, int kind, std::shared_ptr<AllianceRankViewModel> model,
                       Callback onClose) {
  const Prefab body = openDialog("createAllianceRanks", "allianceRanksBox", raceKind(kind).column,
                                 {.parent = parent, .maskAlpha = 0.5, .backIndex = 6, .onClose = onClose});
  std::vector<Line> lines;
  for (const Contender& alliance : model->data.tPlayerData) {
    const Callback showMembers =
        body.whileAlive([=] { showMemberGrowth(parent, kind, alliance, model->rush); });
    addRankLine(lines, alliance.name, numlib::Y(alliance.score),
                [=] { model->reqGetAllianceInfo(kind, alliance.id, showMembers); });
  }
  fillList(body.list("_list"), std::move(lines), lineStyle("createRankLine", "rankLineHeight"));
  const bool hasMembers =
      listOwnMembers(body, model->rush, model->isShowMVP(model->getRankActiveConfig(kind)));
  body.bind({{"alliance", [model] { return orNone(model->data.tMyData.allianceName); }},
             {"total", [model] { return numlib::Y(model->data.tMyData.score); }},
             {"hasNoMembers", [hasMembers] { return !hasMembers; }}});
}

}  // namespace rankRace
