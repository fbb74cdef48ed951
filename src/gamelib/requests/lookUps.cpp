/*
 * Asks the server about servants, players, alliances, skins and children and passes the answers to
 * the caller's handler. Some look-ups only unwrap or extend the `info` part, while the child and
 * member lists are also written into userModel, with a flag that spares the next call. The model
 * is updated before the handler runs, so the handler can read it.
 */
#include "gamelib/requests/lookUps.hpp"

#include "data/runtimeData.hpp"
#include "data/schema.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"

namespace gReq {
namespace {

// mapMembers reads `maxNum` by the column name given here.
const Registered<serverData::Schema> allianceSchema{"alliance", {"9201", {"lv", "exp", "maxNum"}, 1}};

gNet::Handler withInfo(gNet::Handler onInfo) {
  return [onInfo](const Value& reply) { onInfo(reply["info"]); };
}

void mapChildren(const Value& reply) {
  auto& player = userModel::data();
  player.childSeat = reply["info"][1].asInt();
  for (const Value& row : reply["child"]) {
    // Rows of children the model does not know are skipped, not added.
    if (Child* child = userModel::child(row[1].asInt())) child->initData(row);
  }
  player.isCallChild = true;
  childModel::getMarriaged({reply["notice"].integers()});
}

void mapMembers(const Value& reply) {
  auto& player = userModel::data();
  player.isCallMember = true;
  // Cleared first, so that members who have left do not linger.
  player.memberData.clear();
  for (const Value& row : reply["member"]) player.memberData[row[1].integer()] = row;
  const Value& base = reply["aBase"];
  if (!base.empty()) player.alliance.allianceName = base[2].text();
  constexpr int everyOtherMember = -1;
  player.coachLimit = serverData::table("sutraConfig")[1][1].asInt();
  // With -1 configured, the limit is the alliance's capacity without the player: a maxNum of 30
  // gives 29. A maxNum of 0 is lifted to 1 and gives 0. When base[3] is not positive, -1 stays.
  if (player.coachLimit == everyOtherMember && base[3].integer() > 0) {
    player.coachLimit = std::max(serverData::table("alliance")[base[3]]["maxNum"].asInt(), 1) - 1;
  }
}

}  // namespace

void reqservantDetail(const ServantQuery& query, gNet::Handler onInfo) {
  const int64_t area = query.qv.value_or(runtimeData::data().areaType);
  gNet::call("0030_CT", {{"userID", query.userID}, {"servantID", query.servantID}, {"areaType", area}},
             [=](const Value& reply) {
               // The answer is const, so the sum and the query's fields go into a copy.
               Value info = reply["info"];
               double wifeBook = 0;
               for (const Value& bonus : info[10]) wifeBook += bonus.number();
               info.merge({{"servantID", query.servantID},
                           {"username", query.username},
                           {"userID", query.userID},
                           {"qv", area},
                           {"wifeBook", wifeBook}});
               if (query.totalAttr) info.set("totalAttr", *query.totalAttr);
               onInfo(info);
             });
}

void reqUserInfo(const PlayerQuery& query, gNet::Handler onInfo) {
  const auto& own = runtimeData::data();
  const int64_t area = query.areaType.value_or(own.areaType), line = query.lineType.value_or(own.lineType);
  // Both must match: the own area on another line still takes the second request, where the line
  // travels as platformID.
  if (area == own.areaType && line == own.lineType)
    return gNet::call("120102", {{"userID", query.userID}}, withInfo(onInfo));
  gNet::call("0005_CT", {{"userID", query.userID}, {"areaType", area}, {"platformID", line}},
             withInfo(onInfo));
}

void reqKuaFuLordInfo(int64_t allianceID, int64_t areaType, gNet::Handler onInfo) {
  gNet::call("0601_CT", {{"allianceID", allianceID}, {"areaType", areaType}}, withInfo(onInfo));
}

void reqOtherHome(int64_t goalUserID, gNet::Handler onInfo) {
  gNet::call("030103", {{"goalUserID", goalUserID}}, withInfo([=](Value info) {
               // The handler finds the asked id at field 6 of entry 4, whatever the answer held
               // there.
               info.slot(4).set(6, goalUserID);
               onInfo(info);
             }));
}

void reqSkinRank(int rankType, int skinID, gNet::Handler onRows) {
  constexpr int servantSkins = 5, wifeSkins = 6;
  gNet::call("200401", {{"rankType", rankType == 1 ? servantSkins : wifeSkins}, {"skinID", skinID}},
             withInfo(onRows));
}

void reqChild(gNet::Handler done) {
  auto& player = userModel::data();
  // Without children no request is made: childSeat becomes 2 and `done` runs at once with an empty
  // value.
  if (player.childs.empty()) player.childSeat = 2;
  if (player.childs.empty() || player.isCallChild) return done({});
  gNet::call("150100", {}, [done](const Value& reply) {
    mapChildren(reply);
    done(reply);
  });
}

void reqMember(bool isCall, gNet::Handler done) {
  // `isCall` forces a fresh list even when one was fetched before.
  if (!isCall && userModel::data().isCallMember) return done({});
  gNet::call("180300", {}, [done](const Value& reply) {
    mapMembers(reply);
    done(reply);
  });
}

}  // namespace gReq
