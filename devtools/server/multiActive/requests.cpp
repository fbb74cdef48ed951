// The themed item events: one local theme and one of a group of servers, each with its own art pack.
#include <algorithm>

#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/server.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "util/filelib.hpp"
#include "util/text.hpp"

namespace server {
namespace {

constexpr int localTheme = 3, crossTheme = 1001, fullBlood = 100000, firstRival = 52000;
constexpr const char* calendar = "multiActive";

struct Theme {
  // Points are spent by exchanges, while score only grows and decides the rank. Blood runs down
  // from full to 0, and recharged is what the packs of type 2 are measured against.
  int64_t points = 0, score = 0, blood = fullBlood, recharged = 120;
  // Times used so far, keyed by packID and exchangeID; an id that is not there counts as 0.
  std::map<int, int64_t> bought, exchanged;
  std::vector<int> rechargeClaimed;
  bool isPersonalClaimed = false, isAllianceClaimed = false, isPrizeClaimed = false;
};

// One per account. A theme comes into being with its defaults when first asked for; the notices
// lie outside the map, so both themes show the same ones.
struct Themes {
  std::map<int, Theme> byID;
  std::vector<Value> notices;
};

// The cross-server requests are known by their code alone: 201400 and 240000_GC count as cross,
// 091300 does not.
bool isCross(const Call& call) { return call.code.find("_GC") != std::string::npos || call.code[0] == '2'; }
int themeOf(const Call& call) {
  // Falls back to rankType for requests that carry the theme's id there. Any id but the two themes
  // is turned away before it can add an entry to the map.
  const int id = call["activityID"].asInt(call["rankType"].asInt());
  if (id != localTheme && id != crossTheme) refuse("活动不存在");
  return id;
}
// The reference points into the account's own map, so changes made through it last beyond the
// request.
Theme& theme(Call& call) { return call.account.of<Themes>().byID[themeOf(call)]; }

// Must give the same paths as the routes at the end, which are written out in full: id 3 becomes
// /packs/active3.zip.
std::string packPath(int id) { return concat("/packs/active", id, ".zip"); }

Value themeRow(int id, const char* name) {
  return {{"activeID", id},
          {"activityUrl", url(packPath(id))},
          {"activityVer", 1},
          {"noticeTxt", Value::list({"使用了%s为神树祈福", "祈福值+%d", "", "今日祈福已结束，明日再来"})},
          {"maxBlood", fullBlood},
          {"timeState", Value::fromJson("[[9, 1], [12, 2], [15, 3], [18, 4]]")},
          {"buttionTxt", "祈福"},
          {"animation", id == localTheme ? 1 : 2},
          {"rewardID", Value::fromJson("[[2, 1, 0, 1], [2, 6101, 0, 1], [2, 6103, 0, 1], [1, 4, 0, 50]]")},
          {"name", name}};
}
Value localThemes() { return Value::list({themeRow(localTheme, "春日祈福")}); }
Value crossThemes() { return Value::list({themeRow(crossTheme, "跨服祈福")}); }

std::string packedArt() {
  // A picture that can't be read becomes an empty entry, so the archive still has every name.
  const auto art = [](const std::string& name) {
    return filelib::read(checkout::artPath(name)).value_or("");
  };
  ZipEntries files;
  for (const char* name : {"ItemBg.jpg", "bg1.jpg", "btn1.png", "btn2.png", "btn2_over.png", "bg2.jpg",
                           "name.png", "role1.png", "role2.png", "role3.png", "role4.png", "1_effect.png",
                           "2_effect.png", "3_effect.png", "4_effect.png"})
    files.emplace_back(name, art(concat("assets/image/standIn/activePack/", name)));
  return packer::zip(files);
}

// Packed once, as a real server serves a stored file: packing on every download made the scene that fetches
// it look slow.
http::Response servePack(const http::Request&) {
  // Built on the first download; the language makes other threads wait until it is done. Changed
  // art needs a restart to show.
  static const std::string body = packedArt();
  return {.status = 200, .body = body};
}

// Finds the theme's row by activeID and then the item in its buy list, so the same propID may have
// different values in the two themes.
const Value& itemOf(int id, int propID) {
  for (const Value& row : table(id == crossTheme ? "areaBuyItem" : "buyItem"))
    if (row["activeID"] == id)
      for (const Value& item : row["buy"])
        if (item["propID"] == propID) return item;
  refuse("道具不存在");
}

// The player stands where the score puts him among rivals 1000 points apart.
int placeOf(int64_t score) {
  // No score gives 0, which stands for unranked everywhere below. Otherwise 1 to 999 gives place
  // 30, 5500 gives 30 - 5 = 25, and 29000 or more gives 1.
  return score <= 0 ? 0 : std::clamp<int>(static_cast<int>(30 - score / 1000), 1, 30);
}

// Rivals' scores follow from their place alone: place 1 has 30500 and each further place 1000
// less. The fourth cell is 1 to 8 for cross-server requests and 0 for local ones.
Value topRows(const Call& call, int64_t score, bool isAlliance) {
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] : ladder(10, placeOf(score), call.account.userID, firstRival)) {
    // Six bytes are two Chinese characters in UTF-8, so the cut doesn't split a character of such
    // a name.
    const std::string name = isAlliance ? concat(playerName(userID).substr(0, 6), "盟") : playerName(userID);
    const std::string own = isAlliance ? "同心盟" : call.account.nickName;
    rows.push(Value::list({isOwn ? own : name, place, isOwn ? score : (31 - place) * 1000 + 500,
                           isCross(call) ? 1 + place % 8 : 0, userID}));
  }
  return rows;
}

// The alliance's score is three times the player's; it ranks among alliances as the player does among
// players.
int64_t allianceScore(const Theme& own) { return own.score * 3; }
// The cell is a number for a ranked player and a text for an unranked one.
Value rankCell(int place) { return place ? Value(place) : Value("未上榜"); }

// Three cells: the blood, the player's place and score, and the alliance's name, place and score.
// Uses of an item append their results after these, so the order must hold.
Value playInfo(const Theme& own) {
  return Value::list({own.blood, Value::list({rankCell(placeOf(own.score)), own.score}),
                      Value::list({"同心盟", rankCell(placeOf(allianceScore(own))), allianceScore(own)})});
}

Value playAnswer(Call& call, Value info) {
  const Theme& own = theme(call);
  std::vector<Value>& notices = call.account.of<Themes>().notices;
  Value list = Value::list();
  // Shows the last eight notices: with 11 it starts at index 3. The size is unsigned, so
  // subtracting without the test would wrap round when there are fewer than eight.
  for (size_t k = notices.size() > 8 ? notices.size() - 8 : 0; k < notices.size(); ++k) list.push(notices[k]);
  // Two fixed notices fill the list until the account has one of its own.
  if (list.empty())
    list = Value::fromJson(R"([["沈清秋", 6102, [[2, 1, 0, 2]], 3], ["顾长风", 6101, [[1, 2, 0, 500]], 5]])");
  // An empty info means the caller has nothing to add and gets the plain standing.
  return {{"info", info.empty() ? playInfo(own) : info},
          {"rank", topRows(call, own.score, false)},
          {"aRank", topRows(call, allianceScore(own), true)},
          {"notice", list}};
}

// Both themes go by this one calendar, as the cross-server activity is registered with it too.
void inPlayTime(const Call&) {
  if (!times(calendar).isRunning()) refuse("活动已结束");
}

Value enter(Call& call) {
  const Theme& own = theme(call);
  Value exchange = Value::list(), bought = Value::list(), claimed = Value::list();
  // Here and in the next loop the name times hides the calendar function of that name.
  for (const auto& [id, times] : own.exchanged) exchange.push(Value::list({id, times}));
  for (const auto& [id, times] : own.bought) bought.push(Value::list({id, times}));
  for (const int id : own.rechargeClaimed) claimed.push(id);
  return {{"info", Value::list({own.points, own.isPrizeClaimed ? 1 : 0, 8})},
          {"exchange", exchange},
          {"buy", bought},
          {"charge", Value::list({own.recharged, claimed})},
          {"scoreUpLimit", Value::list({200, 1})}};
}

Value play(Call& call) { return playAnswer(call, {}); }

// The checks come before the first change, so a refused use costs nothing. After that the item is
// taken, the score and blood move, the awards are granted, and the answer is built from the new
// state.
Value use(Call& call) {
  inPlayTime(call);
  const int propID = call["propID"].asInt();
  const int64_t integral = itemOf(themeOf(call), propID)["integral"].integer();
  // A reference into the account, so the subtraction below is the actual payment and the answer
  // shows what is left.
  int64_t& held = call.account.props[propID];
  if (held <= 0) refuse("所需道具不足");
  // The local theme has a code of its own for using five at once; isOneKey asks for the same under
  // the other codes.
  const bool isFive = call.code == "091311" || call["isOneKey"] == 1;
  // Five at most: someone who holds 3 uses 3 and is not refused.
  const int64_t used = isFive ? std::min<int64_t>(held, 5) : 1;
  held -= used;
  Theme& own = theme(call);
  own.points += integral * used, own.score += integral * used;
  // Read before the blood changes, to tell the finishing use from later ones. With 150 blood left,
  // one item of integral 20 takes 200, the blood stops at 0 and isKill is set; the next use finds
  // wasDown true and sends the message instead.
  const bool wasDown = own.blood <= 0;
  own.blood = std::max<int64_t>(0, own.blood - integral * used * 10);
  const bool isKill = !wasDown && own.blood == 0;
  // Scaled by the number used: five items bring 1000 money and 5 of prop 1.
  Awards awards{Award::player(playerValue::money, 200 * used), Award::prop(1, used)};
  const Value granted = call.account.grant(awards);
  // Comes after the grant because the notice shows what was granted, and before the answer so that
  // this use is already in its list.
  call.account.of<Themes>().notices.push_back(Value::list({call.account.nickName, propID, granted}));
  // Taken after the blood and score have changed. The five cells pushed next follow its three, and
  // playAnswer keeps the result because it isn't empty.
  Value info = playInfo(own);
  for (const Value& cell : {granted, Value(held), Value(own.points), Value(isKill ? 1 : 0),
                            Value(wasDown ? "神树已满福，继续祈福仍可获得奖励" : "")})
    info.push(cell);
  return playAnswer(call, info);
}

Value standing(Call& call) {
  const Theme& own = theme(call);
  const int place = placeOf(own.score), alliancePlace = placeOf(allianceScore(own));
  const bool isClaimTime = times(calendar).isClaiming();
  // 0 means nothing to claim, either for want of a place or outside the claiming time; 2 means
  // ready to claim and 3 already claimed.
  const auto state = [&](int at, bool isClaimed) { return !at || !isClaimTime ? 0 : isClaimed ? 3 : 2; };
  Value personal = Value::list({rankCell(place), state(place, own.isPersonalClaimed)});
  Value alliance = Value::list({rankCell(alliancePlace), state(alliancePlace, own.isAllianceClaimed)});
  // Local requests want the two states only. The cross-server answer extends the same rows with
  // name and score and adds both ladders.
  if (!isCross(call)) return {{"my", Value::list({personal, alliance})}};
  personal.push(call.account.nickName).push(own.score);
  alliance.push("同心盟").push(allianceScore(own));
  return {{"info", Value::list({personal, alliance})},
          {"myRank", topRows(call, own.score, false)},
          {"rank", topRows(call, allianceScore(own), true)}};
}

// Here rankType picks players or alliances, with 2 for alliances, so the theme has to come in
// activityID.
Value rankList(Call& call) {
  const Theme& own = theme(call);
  const bool isAlliance = call["rankType"] == 2;
  const int64_t score = isAlliance ? allianceScore(own) : own.score;
  const int place = placeOf(score);
  Value rows = Value::list();
  // Value counts cells from 1: these are the name, place, score and user id, leaving out the
  // fourth cell.
  for (const Value& row : topRows(call, score, isAlliance))
    rows.push(Value::list({row[1], row[2], row[3], row[5]}));
  return {{"my", Value::list({place ? Value(place) : Value("未上榜"), score,
                              isAlliance ? "同心盟" : call.account.nickName})},
          {"rank", rows}};
}

// A fixed answer. The numbers beside the prizes add up to 100 in each group, as in 40 + 40 + 20,
// and should still do so after an edit.
Value chances(Call&) {
  return {{"info", Value::fromJson(R"([
    [[[2, 1, 0, 1]], [[[[2, 1, 0, 1]], 40], [[[2, 6101, 0, 1]], 40], [[[2, 2, 0, 1]], 20]]],
    [[[2, 2, 0, 2]], [[[[2, 2, 0, 2]], 70], [[[1, 4, 0, 50]], 30]]],
    [[[2, 6103, 0, 1]], [[[[2, 6103, 0, 1], [1, 2, 0, 500]], 50], [[[1, 4, 0, 200]], 50]]]])")}};
}

Value rankAward(Call& call, bool isAlliance) {
  Theme& own = theme(call);
  const int place = placeOf(isAlliance ? allianceScore(own) : own.score);
  // The tiers are those of the local theme; the cross-server awards go through areaAward.
  const Value& tiers =
      findRow(isAlliance ? "allianceAward" : "onceAward", "activeID", localTheme)["rankDetail"];
  const Value& tier = tierAt(tiers, place);
  // The alliance tiers nest their rewards one level deeper, so the first cell of the second entry
  // is taken, counting from 1.
  const Value reward = isAlliance ? tier["rewardFormat"][2][1] : tier["rewardFormat"];
  // Without a place the reward passed on is empty. The claimed flag is picked here but not set
  // here.
  return {{"reward",
           payOnce(call.account, times(calendar), isAlliance ? own.isAllianceClaimed : own.isPersonalClaimed,
                   place ? reward : Value())}};
}
Value personalAward(Call& call) { return rankAward(call, false); }
Value allianceAward(Call& call) { return rankAward(call, true); }

// The answer names only the rank and the position, from which the client works out the award; the group's
// tiers say what is paid.
Value areaAward(Call& call) {
  // The player counts as holding position 1 in the alliance, both for choosing the tier and in the
  // answer.
  constexpr int position = 1;
  Theme& own = theme(call);
  const bool isAlliance = call["receiveType"] == 1;
  const int place = placeOf(isAlliance ? allianceScore(own) : own.score);
  Value reward;
  const Value& tiers = findRow(isAlliance ? "multiTeamPositionRankAward" : "multiPerPositionRankAward",
                               "areaID", 31)["rankDetail"];
  // Both ends of a tier belong to it and the first match wins. Alliance tiers must also match the
  // position; with no place or no match the reward stays empty.
  for (const Value& tier : tiers)
    if (place && tier["min"].integer() <= place && place <= tier["max"].integer() &&
        (!isAlliance || tier["positionId"] == position)) {
      reward = tier["rewardFormat"];
      break;
    }
  payOnce(call.account, times(calendar), isAlliance ? own.isAllianceClaimed : own.isPersonalClaimed, reward);
  return {{"info", Value::list({place, position})}};
}

Value collectionPrize(Call& call) {
  Theme& own = theme(call);
  // Sets the flag and tests its old value in one step, so a second request is refused.
  if (std::exchange(own.isPrizeClaimed, true)) refuse("奖励已领取");
  return {{"reward", call.account.grant(Value::fromJson("[[1, 4, 0, 300]]"))}};
}

// The pack's id may come as packageID or, failing that, as giftID.
Value buyPack(Call& call) {
  const int id = themeOf(call), packID = call["packageID"].asInt(call["giftID"].asInt());
  const Value& packs = id == crossTheme ? findRow("areaMultiActivity", "areaID", 31)["buyPack"]
                                        : findRow("newMultiActivity", "activeID", id)["buyPack"];
  const auto pack = std::ranges::find_if(packs, [&](const Value& row) { return row["packID"] == packID; });
  if (pack == packs.end()) refuse("礼包不存在");
  Theme& own = theme(call);
  const Value& row = *pack;
  // Packs of type 2 are not paid for: they open once the recharged sum reaches their price, and
  // each can be taken once. With 120 recharged, a price of 100 passes and 150 is refused.
  if (row["packType"] == 2) {
    if (own.recharged < row["price"].integer()) refuse("充值金额不足");
    if (std::ranges::find(own.rechargeClaimed, packID) != own.rechargeClaimed.end()) refuse("奖励已领取");
    own.rechargeClaimed.push_back(packID);
  } else {
    // A limit of -1 means no limit; it is tested first, so the count is then not looked at.
    if (row["limitTimes"].integer() != -1 && own.bought[packID] >= row["limitTimes"].integer())
      refuse("今日购买次数已满");
    const int kind = row["packType"] == 1 ? playerValue::gold : playerValue::money;
    // Paying precedes the count and the grant, so a payment that throws leaves no purchase
    // recorded and nothing given.
    call.account.pay(Award::player(kind, row["price"].integer()));
    ++own.bought[packID];
  }
  return {{"reward", call.account.grant(row["rewardFormat"])}};
}

// Both limits are checked before anything changes. Only points are spent, so an exchange doesn't
// lower the player's rank.
Value exchange(Call& call) {
  const int id = themeOf(call), exchangeID = call["exchangeID"].asInt();
  const Value& rows = id == crossTheme ? findRow("areaExchangeItem", "areaID", 31)["exchange"]
                                       : findRow("exchangeItem", "activeID", id)["exchange"];
  const auto row = std::ranges::find_if(rows, [&](const Value& r) { return r["exchangeID"] == exchangeID; });
  if (row == rows.end()) refuse("兑换不存在");
  Theme& own = theme(call);
  if (own.points < (*row)["integral"].integer()) refuse("积分不足");
  if (own.exchanged[exchangeID] >= (*row)["limitTimes"].integer()) refuse("兑换次数已满");
  own.points -= (*row)["integral"].integer();
  ++own.exchanged[exchangeID];
  // The row holds a single award while grant works on a list, hence the wrapping here and the
  // first cell taken out below.
  const Value granted = call.account.grant(Value::list({(*row)["exchangeFormat"]}));
  return {{"info", Value::list({own.points, granted[1]})}};
}

// Local and cross-server codes share their handlers, which tell them apart by the code or the
// theme's id. A new cross-server code must therefore contain _GC or begin with 2.
const Registered<Handler> handlers[] = {
    {"091300", {enter}},         {"201400", {enter}},        {"091301", {play}},
    {"240000_GC", {play}},       {"091302", {use}},          {"091311", {use}},
    {"201401", {use}},           {"091303", {standing}},     {"240001_GC", {standing}},
    {"091304", {rankList}},      {"091310", {chances}},      {"091305", {personalAward}},
    {"091306", {allianceAward}}, {"240002_GC", {areaAward}}, {"091307", {collectionPrize}},
    {"091308_New", {buyPack}},   {"201402", {buyPack}},      {"091309", {exchange}},
    {"201403", {exchange}},
};
// Must stay above the activities: objects in one source file are initialised in order, and both of
// them read it.
const Value dailyHours{{"pStart", 9},
                       {"pEnd", 22},
                       {"plain", "使用活动道具为神树祈福，可获得丰厚奖励与积分，积分可兑换珍稀道具。"}};
const Registered<Activity> activities[] = {
    {"multiActive", {8, localTheme, "春日祈福", dailyHours}},
    {"multiActiveCross", {9, crossTheme, "跨服祈福", dailyHours, calendar}},
};
const Registered<TableMaker> makers[] = {{"allpowerful", {localThemes}}, {"areaAllpowerful", {crossThemes}}};
// A theme with a new id needs a route here as well, or the address in its row leads nowhere.
const Registered<Route> routes[] = {{"/packs/active3.zip", {servePack}},
                                    {"/packs/active1001.zip", {servePack}}};

}  // namespace
}  // namespace server
