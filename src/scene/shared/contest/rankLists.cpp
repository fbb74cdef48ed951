/*
 * Opens the contest's list dialogs. Each public function turns model data into rankStrip lines and
 * passes them with a DialogStyle to openRankDialog, which builds popup, box and body and fills the
 * list. Taps lead deeper, from a server to its players or from an alliance to its members, by way
 * of a request whose callback opens the next dialog from the model's data. Callbacks and bindings
 * run later than the function that made them, so they hold copies of what they need.
 */
#include "scene/shared/contest/rankLists.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/contest/listLines.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

using rankStrip::fillList;
using rankStrip::Line;
using rankStrip::LineStyle;

constexpr int linesAStep = 10;

// A dialog opened from another has the higher backIndex: server players 8 over the server list's
// 7, members 10 over the alliance list's 9. Styles that don't name a size or mask take the
// defaults below.
struct DialogStyle {
  const char* builder;
  OldBox (*createBox)(double width, double height, Node parent);
  int backIndex;
  LineStyle line;
  Size size{700, 1020};
  double maskAlpha = 0.7;
};

constexpr DialogStyle areaDialog{
    "createAreaList", gUI::createCommonBox, 7, {"createDarkLine", 75, linesAStep, 0.95}};
constexpr DialogStyle newAreaDialog{
    "createNewAreaList", gUI::createBattlefieldBox, 7, {"createAreaLine", 75, linesAStep}};
constexpr DialogStyle areaPlayerDialog{
    "createAreaPlayerList", gUI::createCommonBox, 8, {"createDarkLine", 75, linesAStep}, {700, 900}};
constexpr DialogStyle allianceDialog{
    "createAllianceList", gUI::createBattlefieldBox, 9, {"createAllianceLine", 75, linesAStep}};
// Shares the alliance list's line style but has its own body, as newAlliRank fills in no own
// alliance for spectators.
constexpr DialogStyle spectatorDialog{"createSpectatorAllianceList", gUI::createBattlefieldBox, 9,
                                      allianceDialog.line};
constexpr DialogStyle memberDialog{
    "createMemberList", gUI::createBattlefieldBox, 10, {"createMemberLine", 60, linesAStep}};
constexpr DialogStyle playerDialog{
    "createPlayerList", gUI::createCommonBox, 9, {"createPlayerLine", 70, 0, 0.95}, {710, 1010}, 0.5};
constexpr LineStyle votedMemberLine{"createVotedMemberLine", 60, linesAStep};

// The popup is what the public functions return; the body is for callers that still have parts to
// bind or lists to fill.
struct RankDialog {
  Popup popup;
  Prefab body;
};

// The answer is taken at once and not by reference, so this must be called before the lines are
// moved into openRankDialog.
cui::Bindings emptyBinding(const std::vector<Line>& lines) {
  return {{"isEmpty", [isEmpty = lines.empty()] { return isEmpty; }}};
}

// `bindings` are those of the dialog's own lines, and are written once.
RankDialog openRankDialog(const DialogStyle& style, Node group, int activeType, std::vector<Line> lines,
                          cui::Bindings bindings = {}) {
  // Each piece is the parent of the next: the group holds the popup, the popup the box, and the
  // box the body.
  const Popup popup =
      gUI::openPopup({.parent = group, .maskAlpha = style.maskAlpha, .backIndex = style.backIndex});
  const OldBox box = style.createBox(style.size.width, style.size.height, popup);
  popup.closeWith(box.btnClose());
  const Prefab body = box.add(listFabs().create(style.builder, {{"score", scoreKindName(activeType)}}));
  // areaDetailRank and openAreaList pass no bindings; the latter binds the footer piece itself
  // afterwards.
  if (!bindings.empty()) body.bind(std::move(bindings));
  fillList(body.list("_list"), std::move(lines), style.line);
  return {popup, body};
}

Node openAreaList(const DialogStyle& style, const AreaListOptions& options, std::string (*format)(int64_t),
                  Fn<void(int64_t area)> onTap) {
  std::vector<Line> lines;
  for (const AreaScore& row : options.scoreList) {
    // podiumColor sees the list before this line is added, so the first row finds 0 lines and gets
    // the first podium colour.
    lines.push_back({{gFunc::getPlatString(row.area), format(row.score)}, podiumColor(lines)});
    // Without onTap the lines do not react. The area is copied because `row` ends with the loop.
    if (onTap) lines.back().onTap = [onTap, area = row.area] { onTap(area); };
  }
  const auto [popup, body] = openRankDialog(style, options.group, options.activeType, std::move(lines));

  const int64_t ownArea = runtimeData::data().areaType;
  const int place = placeOf(ownArea, options.scoreList);
  // Places count from 1, so place 3 reads scoreList[2]. A place of 0 means that the own server is
  // not listed; the footer then gets hasNoPlace and a score of 0, and the list is not indexed.
  body.piece("_footer").bind({{"area", [ownArea] { return gFunc::getPlatString(ownArea); }},
                              {"place", [place] { return place; }},
                              {"hasPlace", [place] { return place > 0; }},
                              {"hasNoPlace", [place] { return place <= 0; }},
                              {"ownScore", [ownScore = format(place > 0 ? options.scoreList[place - 1].score
                                                                        : 0)] { return ownScore; }}});
  return popup;
}

// `index` counts from 0 and is shown plus one. A member without a score is shown with 0.
Line memberLine(const Member& member, size_t index, const PlayerCardOptions& card) {
  return {.cells = {concat(index + 1), member.name, gUI::alliancePositionName(member.position),
                    fullScore(member.score.value_or(0))},
          .onTap = [card] { gUI::playerInfo(card); }};
}

cui::Bindings allianceBindings(const std::string& name, int64_t score) {
  return {{"alliance", [name] { return name; }}, {"allianceScore", [score] { return fullScore(score); }}};
}

// hasNoMembers is kept apart from isEmpty, because the dialog has two lists: the ranking of
// alliances and the own members.
cui::Bindings ownAllianceBindings(const ContestData& data) {
  cui::Bindings bindings = allianceBindings(data.myAllianceInfo.name, data.myAlliRank.score);
  bindings.emplace_back("hasNoMembers",
                        [hasNoMembers = data.myAlliRank.members.empty()] { return hasNoMembers; });
  return bindings;
}

void showOwnMembers(Prefab body, const ContestData& data, Node group) {
  // Read once, so that the number of cells and the line prefab agree: with voting on, every line
  // has a fifth cell and uses votedMemberLine.
  const bool showsVotes = userModel::data().isOpenMvpVote.isOn();
  std::vector<Line> lines;
  for (const Member& member : data.myAlliRank.members) {
    Line line = memberLine(member, lines.size(), {.userID = member.userID, .parent = group});
    if (showsVotes) {
      // A member who does not appear in the vote data is shown with 0 votes.
      const auto vote = data.mvpVoteData.find(member.userID);
      line.cells.push_back(concat(vote == data.mvpVoteData.end() ? 0 : vote->second.votes));
      // lines is empty only for the first member, so the mark goes to the first entry, and only
      // once isMvpGet is set. This relies on the order of members in the data and on push_back
      // coming last.
      line.decorate = [isMvp = data.isMvpGet && lines.empty()](Prefab node) {
        node.bind({{"isMvp", [isMvp] { return isMvp; }}});
      };
    }
    lines.push_back(line);
  }
  fillList(body.list("_listMember"), std::move(lines), showsVotes ? votedMemberLine : memberDialog.line);
}

}  // namespace

Node allAreaRank(const AreaListOptions& options) {
  // Model, type and group are copied, since a tap can come after the caller's options are gone.
  const auto openPlayers = [model = options.model, type = options.activeType,
                            group = options.group](int64_t area) {
    // areaDetailRank reads detailScore, so it opens from the request's callback and not directly
    // on the tap. whileAlive drops that callback once the group is gone.
    model->reqMultiDetailRank(type, area,
                              group.whileAlive([model, group] { areaDetailRank(*model, group); }));
  };
  return openAreaList(areaDialog, options, [](int64_t score) { return concat(score); }, openPlayers);
}

// Passing an empty function makes this a plain list whose lines lead nowhere.
Node newAllAreaRank(const AreaListOptions& options) {
  return openAreaList(newAreaDialog, options, fullScore, {});
}

Node areaDetailRank(ContestModel& model, Node group) {
  std::vector<AreaPlayer>& players = model.data.detailScore;
  // Sorts the model's own vector in place, highest score first, which is why the model is not
  // const here. It must come before the loop, as podiumColor goes by position.
  tablelib::bubbleSort(players, [](const AreaPlayer& a, const AreaPlayer& b) { return a.score > b.score; });
  std::vector<Line> lines;
  for (const AreaPlayer& player : players) {
    lines.push_back({{player.name, numlib::Y(player.score, 4)}, podiumColor(lines)});
  }
  return openRankDialog(areaPlayerDialog, group, 0, std::move(lines)).popup;
}

Node newAlliRank(std::shared_ptr<ContestModel> model, int activeType, Node group) {
  std::vector<Line> lines;
  for (const RankRow& alliance : model->data.rankList) {
    // The row is copied into the callback, so the member dialog can still show the alliance's name
    // if rankList changes before the answer arrives.
    const Callback showMembers =
        group.whileAlive([=] { alliDetail(*model, activeType, alliance.name, group); });
    lines.push_back({{alliance.name, gFunc::getPlatString(alliance.area), fullScore(alliance.score)},
                     podiumColor(lines),
                     [=] { model->reqGatAlliDetail(activeType, alliance, showMembers); }});
  }
  // Taken here because both branches below move the lines away.
  cui::Bindings bindings = emptyBinding(lines);
  if (userModel::data().isPlayer == spectator)
    return openRankDialog(spectatorDialog, group, activeType, std::move(lines), std::move(bindings)).popup;
  std::ranges::move(ownAllianceBindings(model->data), std::back_inserter(bindings));
  const auto [popup, body] =
      openRankDialog(allianceDialog, group, activeType, std::move(lines), std::move(bindings));
  // Fills the second list of the same body, so the dialog has to be open already.
  showOwnMembers(body, model->data, group);
  return popup;
}

// Shows what alliDatail holds at the moment, so the request for this alliance must have been
// answered first. The name comes from the tapped row, the score from the answer.
Node alliDetail(const ContestModel& model, int activeType, const std::string& alliName, Node group) {
  const AllianceGroup& alliance = model.data.alliDatail;
  std::vector<Line> lines;
  for (const Member& member : alliance.members) {
    lines.push_back(
        memberLine(member, lines.size(), {.userID = member.userID, .area = member.area, .parent = group}));
  }
  return openRankDialog(memberDialog, group, activeType, std::move(lines),
                        allianceBindings(alliName, alliance.score))
      .popup;
}

Node createRankView(const ContestModel& model, int activeType, Node group) {
  const ContestData& data = model.data;
  std::vector<Line> lines;
  for (const RankRow& row : data.tPlayerData) {
    // The colour tells servers apart, blue for the model's own and red for others; places get no
    // podium colours here.
    lines.push_back(
        {{row.name, gFunc::getPlatString(row.area), numlib::Y(row.score)},
         row.area == model.areaType ? gColor::blue1 : gColor::red,
         [row, group] { gUI::playerInfo({.userID = row.id, .area = row.area, .parent = group}); }});
  }
  // Reaching the limit is not enough: with outNumber at 500, a score of 500 is out and 501 is
  // kept. With noOutNumber nobody is out.
  const bool isOut = data.outNumber != noOutNumber && data.tMyData.score <= data.outNumber;
  cui::Bindings bindings = emptyBinding(lines);
  // Name and area are read whenever the bindings run, while place and score are copies from the
  // time of opening.
  bindings.insert(bindings.end(),
                  {{"nickName", [] { return userModel::data().nickName; }},
                   {"area", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
                   {"place", [rank = data.tMyData.rank.text()] { return rank; }},
                   {"ownScore", [score = data.tMyData.score] { return numlib::Y(score); }},
                   {"scoreColor", [isOut] { return std::string(isOut ? "outScore" : "keptScore"); }}});
  return openRankDialog(playerDialog, group, activeType, std::move(lines), std::move(bindings)).popup;
}

}  // namespace contest
