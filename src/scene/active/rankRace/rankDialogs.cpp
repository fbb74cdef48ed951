/*
 * Opens the rank dialogs of a race: the players' list, the alliances' list with the own alliance's
 * members, and the members of a tapped alliance. Model rows are turned into records, which are
 * bound to a layout inside a common frame; a hook then gives the ranked lines their place numbers
 * and taps. The lists are copied when a dialog opens, so a later request that refills the model
 * doesn't change the lines on show or what a tap on them refers to.
 */
#include "scene/active/rankRace/rankDialogs.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "scene/active/rankRace/raceKinds.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/numlib.hpp"

namespace rankRace {
namespace {

// The length of `podiumInks` and the limit past which a place is drawn as a number, so the
// layout's medals and inks have to change along with it.
constexpr size_t medals = 3;
constexpr const char* podiumInks[medals] = {"firstInk", "secondInk", "thirdInk"};

// `box` names the layout's point that is the frame's size.
Prefab openDialog(const char* builder, const char* box, const char* scoreName, const PopupOptions& options) {
  const Popup popup = gUI::openPopup(options);
  const Point size = gFabsMgr(raceLayout).point(box);
  const OldBox frame = gUI::createCommonBox(size.x, size.y, popup);
  popup.closeWith(frame.btnClose());
  // The caller gets the content, not the frame, and binds its own data to it. `score` fills the
  // one text that differs between races.
  return frame.add(gFabsMgr(raceLayout).create(builder, {{"score", scoreName}}));
}

// A ranked line: the first three have medals and their own colours; the rest share a plate with the place
// over it.
Value rankRecord(size_t index, const std::string& name, const std::string& score) {
  // Index 0 gives place 1, medal 1 and `firstInk`. Index 7 gives place 8, medal 4, which stands
  // for the shared plate, and `plainInk`. The choice of ink tests the place first, so the array is
  // never read past its third entry.
  const size_t place = index + 1;
  return {{"index", index}, {"place", place}, {"medal", std::min(place, medals + 1)},
          {"name", name},   {"score", score}, {"ink", place <= medals ? podiumInks[index] : "plainInk"}};
}

// Carries the user id along with the texts, because the tap on a member's line finds the player
// through the record.
Value memberRecord(const RushMember& member, size_t index) {
  return {{"userID", member.userID},
          {"place", index + 1},
          {"name", member.name},
          {"growth", numlib::Y(member.growth)}};
}

// A tapped line shrinks a little as it is pressed.
void onLineTap(Prefab line, Callback action) {
  const auto onTap = [action] {
    gMusic::playEffect("button");
    action();
  };
  gFunc::setTap(line, onTap, gFabsMgr(raceLayout).number("linePressScale"));
}

// Gives each ranked line its place past the medals and its tap.
cui::RowHook rankLines(Fn<void(size_t index)> onTap) {
  return [onTap](Prefab line, const Value& record) {
    const size_t place = record["place"].integer();
    // The first three places are left without a number image, their medal showing the place
    // already.
    if (place > medals)
      layout::centerInX(0, {gUI::createNumImg({.num = place, .imgType = 10, .parent = line["_gBadge"]})});
    // The index, not the place, goes to the action: it counts from 0 and fits the caller's copy of
    // the list directly.
    onLineTap(line, [onTap, index = record["index"].integer()] { onTap(index); });
  };
}

std::string orNone(const std::string& name) { return name.empty() ? "无" : name; }

// In the stage race the score stands for a point that has a name, so it is shown by that name;
// elsewhere it is the plain number.
std::string playerScore(int kind, int64_t score) {
  return kind == stageKind ? gFunc::getPointName(score) : concat(score);
}

void showMemberGrowth(Node parent, int kind, const Contender& alliance, const RushData& rush) {
  const Prefab body = openDialog("createMemberGrowth", "memberGrowthBox", raceKind(kind).measure,
                                 {.parent = parent, .backIndex = 7});
  const auto onTap = [parent](Prefab line, const Value& record) {
    onLineTap(line, [parent, id = record["userID"].integer()] {
      gUI::playerInfo({.userID = id, .parent = parent});
    });
  };
  // The name, the total and the rows are all copied into the bindings. `rush.allianceSprintInfo`
  // is overwritten by the next alliance asked for, and the references passed in needn't outlive
  // this call.
  body.bind({{"alliance", [name = alliance.name] { return name; }},
             {"total", [score = alliance.score] { return numlib::Y(score); }},
             {"members", [members = cui::rowsOf(rush.allianceSprintInfo, memberRecord)] { return members; }}},
            {{"members", onTap}});
}

// With their votes once the vote is open, the MVP marked.
Value ownMembers(const RushData& rush, bool showsVotes) {
  // An empty list leaves the voted view without lines; `showAllianceRanks` fills the plain view in
  // that case.
  if (!showsVotes) return Value::list();
  return cui::rowsOf(rush.allianceMenberInfo, [&rush](const RushMember& member, size_t index) {
    Value record = memberRecord(member, index);
    const auto votes = rush.voteInfo.find(member.userID);
    // A member without an entry in `voteInfo` has received no votes and shows 0.
    record.set("votes", concat(votes == rush.voteInfo.end() ? 0 : votes->second));
    // An MVP id of 0 means none, so it is ruled out before the comparison; otherwise a row with
    // the default id 0 would be marked.
    record.set("isMvp", rush.voteUserID > 0 && member.userID == rush.voteUserID);
    return record;
  });
}

}  // namespace

void showPlayerRanks(Node parent, int kind, const RaceData& data, Callback onClose) {
  const Prefab body = openDialog("createPlayerRanks", "playerRanksBox", raceKind(kind).column,
                                 {.parent = parent, .maskAlpha = 0.5, .backIndex = 7, .onClose = onClose});
  const Value ranks = cui::rowsOf(data.tPlayerData, [kind](const Contender& player, size_t index) {
    return rankRecord(index, player.name, playerScore(kind, player.score));
  });
  // Keeps its own copy of the players, so the index of a tapped line still finds the same player
  // after the model's list is replaced.
  const auto showPlayer = [parent, players = data.tPlayerData](size_t index) {
    gUI::playerInfo({.userID = players[index].id, .parent = parent});
  };
  // A player who may not join, with an explicit 0, is shown as unranked whatever rank the model
  // holds. Where `mayJoin` is empty, the rank is shown.
  const std::string rank = data.rankLimit.mayJoin == 0 ? "暂无排名" : data.tMyData.rank.text();
  body.bind({{"ranks", [ranks] { return ranks; }},
             {"name", [] { return orNone(userModel::data().nickName); }},
             {"rank", [rank] { return rank; }},
             {"total", [score = playerScore(kind, data.tMyData.score)] { return score; }}},
            {{"ranks", rankLines(showPlayer)}});
}

void showAllianceRanks(Node parent, int kind, std::shared_ptr<AllianceRankViewModel> model,
                       Callback onClose) {
  const Prefab body = openDialog("createAllianceRanks", "allianceRanksBox", raceKind(kind).column,
                                 {.parent = parent, .maskAlpha = 0.5, .backIndex = 6, .onClose = onClose});
  const std::vector<Contender> alliances = model->data.tPlayerData;
  const Value ranks = cui::rowsOf(alliances, [](const Contender& alliance, size_t index) {
    return rankRecord(index, alliance.name, numlib::Y(alliance.score));
  });
  // The growth dialog opens from the reply and reads `model->rush` at that point, since the reply
  // has just filled `allianceSprintInfo`. `whileAlive` ties this to the list still being open.
  const auto showMembers = [=](size_t index) {
    const Contender& alliance = alliances[index];
    model->reqGetAllianceInfo(
        kind, alliance.id, body.whileAlive([=] { showMemberGrowth(parent, kind, alliance, model->rush); }));
  };
  const RushData& rush = model->rush;
  // Decided once at opening, so the rows and the two visibility flags agree even if the vote opens
  // while the dialog is up.
  const bool showsVotes = model->isShowMVP(model->getRankActiveConfig(kind));
  // One of `members` and `votedMembers` is left empty, depending on `showsVotes`. The alliance's
  // name and total are read through the model at each call, unlike the rows.
  body.bind({{"ranks", [ranks] { return ranks; }},
             {"alliance", [model] { return orNone(model->data.tMyData.allianceName); }},
             {"total", [model] { return numlib::Y(model->data.tMyData.score); }},
             {"members",
              [members = showsVotes ? Value::list() : cui::rowsOf(rush.allianceMenberInfo, memberRecord)] {
                return members;
              }},
             {"votedMembers", [voted = ownMembers(rush, showsVotes)] { return voted; }},
             {"showsVotes", [showsVotes] { return showsVotes; }},
             {"hidesVotes", [showsVotes] { return !showsVotes; }},
             {"hasNoMembers", [empty = rush.allianceMenberInfo.empty()] { return empty; }}},
            {{"ranks", rankLines(showMembers)}});
}

}  // namespace rankRace
