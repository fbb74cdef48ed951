// What the siege asks of the server, and what each answer changes.
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/servant.hpp"
#include "model/userModel.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"
#include "util/counts.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// Reads one rank list in the order the answer gives it. The flag picks the row layout, since camp
// rows and player rows are read by different functions.
std::vector<SiegeRankRow> rankRows(const Value& rows, bool isCamps) {
  std::vector<SiegeRankRow> read;
  for (const Value& row : rows)
    read.push_back(isCamps ? SiegeRankRow::campFrom(row) : SiegeRankRow::playerFrom(row));
  return read;
}

Zombies zombiesFrom(const Value& rows) { return rows.rows<Zombie>(); }

}  // namespace

// A -7 answer is a refusal: its message shows, and nothing changes.
void DeadRisingViewModel::ask(const char* code, const Value& fields, Reply onReply, Callback failed) {
  // `failed` runs for a refusal as well as for a failure, so callers of ask can't tell the two
  // apart. A caller that must do so uses request itself, as reqStartFight does.
  request(code, fields, std::move(onReply),
          {.isReservationRefused = true, .onRefused = failed, .onFailed = failed});
}

// The key names are parameters because the requests differ: a dispatch wants targetGroupID and
// targetAreaType, the others groupID and groupAreaType. For the attack side the camp is the one
// reqEnterAttackMap stored, so that must have been answered first.
Value DeadRisingViewModel::campFields(Side side, const char* group, const char* area) const {
  const PlayerKey camp = side == Side::defend ? ownCamp() : attackView.camp;
  return {{group, camp.userID}, {area, camp.area}};
}

// The own gate's HP is held twice, in defendMap and in myInfo. Set it through here so the two stay
// equal; an enemy gate touches only the attack map.
void DeadRisingViewModel::takeGate(Side side, int64_t gateHP) {
  if (side == Side::attack) {
    attackView.map.gateHP = gateHP;
    return;
  }
  defendMap.gateHP = gateHP;
  myInfo.gateHP = gateHP;
}

// Loads the player's standing on entry. canReceive, firstMvp and mvpName are optional, and a part
// that the answer lacks leaves its field as it was.
void DeadRisingViewModel::reqEnterRanking(Callback done, Callback failed) {
  ask(
      "330001_GC", {},
      [this, done](const Value& answer) {
        myInfo.personal = siegeRank(answer["myRank"][1]);
        myInfo.camp = siegeRank(answer["myRank"][2]);
        myInfo.rankInfo = answer["info"][1].integer();
        myInfo.earlyEnd = answer["info"][2].asInt();
        if (answer.has("canReceive")) isMvpGet = answer["canReceive"][1].asInt();
        if (answer.has("firstMvp")) {
          const Value& first = answer["firstMvp"];
          // An empty firstMvp clears the name, whereas an answer without firstMvp keeps the former
          // one.
          firstMvp = first.has(1) ? std::optional(first[3].text()) : std::nullopt;
        }
        if (answer.has("mvpName")) myAllMvp = answer["mvpName"][1].text();
        done();
      },
      failed);
}

void DeadRisingViewModel::reqAllianceVote(Reply done, Callback failed) {
  ask(
      "330002_GC", {},
      [this, done](const Value& answer) {
        // Only the second entry of voteInfo updates the model. The whole answer then goes on to
        // `done`, so the caller can read the rest.
        if (answer.has("voteInfo")) checkVoteData(answer["voteInfo"][2]);
        done(answer);
      },
      failed);
}

void DeadRisingViewModel::reqVote(int64_t mvpUserID, Reply done, Callback failed) {
  ask(
      "330003_GC", {{"mvpUserID", mvpUserID}},
      [this, done](const Value& answer) {
        if (answer.has("voteInfo")) checkVoteData(answer["voteInfo"][2]);
        done(answer);
      },
      failed);
}

// Refreshes the own standing along with one list: listType 1 fills tPersonRank, and any other
// value fills tOtherRank with camp rows. Listeners to the ranks are told before `done` runs.
void DeadRisingViewModel::reqRankList(int listType, Callback done, Callback failed) {
  ask(
      "330004_GC", {{"groupID", allianceID}, {"listType", listType}},
      [this, listType, done](const Value& answer) {
        const Value& mine = answer["myRank"];
        myInfo.personal = siegeRank(mine[1]);
        myInfo.camp = siegeRank(mine[2]);
        myInfo.allianceName = mine[3].text();
        myInfo.score = mine[4].integer();
        takeGate(Side::defend, mine[5].integer());
        (listType == 1 ? tPersonRank : tOtherRank) = rankRows(answer["rankInfo"], listType != 1);
        changed(Topic::ranks);
        done();
      },
      failed);
}

// Reports zombies that reached a gate and removes the ones the server confirms. `crashed` is
// captured by value because the answer arrives after the caller's list may be gone.
void DeadRisingViewModel::reqCrashDoor(const Zombies& crashed, Side side, Fn<void(const GateReport&)> done,
                                       Callback failed) {
  std::string ids;
  // The separator is left out before the first id, so zombies 5 and 8 become "5,8" and an empty
  // list gives an empty string.
  for (const Zombie& zombie : crashed) ids += concat(ids.empty() ? "" : ",", zombie.id);
  Value fields = campFields(side, "groupID", "groupAreaType").merge({{"npcIDs", ids}});
  ask(
      "330005_GC", fields,
      [this, crashed, side, done](const Value& answer) {
        const std::vector<int64_t> confirmed = answer["attackResult"].integers();
        // The gate is updated before the confirmation is checked, so its HP is current even when
        // the report below is a mismatch.
        takeGate(side, answer["blood"][1].integer());
        if (side == Side::defend) {
          myInfo.camp = siegeRank(answer["myRank"][2]);
          myInfo.personal = siegeRank(answer["myRank"][1]);
        }
        // Each reported zombie must be among the confirmed ids. An empty report passes, as all_of
        // is true for an empty range.
        const bool isConfirmed = std::ranges::all_of(crashed, [&](const Zombie& zombie) {
          return std::ranges::find(confirmed, zombie.id) != confirmed.end();
        });
        // On a mismatch the map's zombies stay untouched and the flag is true. If 5 and 8 were
        // reported and only 5 confirmed, the report holds an empty diff, a count of 1 and true.
        if (!isConfirmed) return done({{}, int(confirmed.size()), true});
        Zombies removed;
        // The removed zombies are picked from the map as it is now, not from the request, so one
        // that left while the request was under way is not removed twice.
        for (const Zombie& zombie : mapOf(side).zombies) {
          if (std::ranges::find(confirmed, zombie.id) != confirmed.end()) removed.push_back(zombie);
        }
        done({march().localHandle(mapOf(side), {}, removed, {}), int(confirmed.size()), false});
      },
      failed);
}

// Replaces the whole defend side from one answer: gate, buffs, both rank lists, zombies, offline
// messages and free dispatches. reqRefreshZombie later builds on the md5 stored here.
void DeadRisingViewModel::reqEnterdefendMap(Callback done, Callback failed) {
  ask(
      "330006_GC", {},
      [this, done](const Value& answer) {
        const Value& info = answer["info"];
        isBeOut = info[1].integer() == 1;
        myInfo.earlyEnd = info[2].asInt();
        takeGate(Side::defend, info[3].integer());
        isShowDefendViewRed = info[4].integer();
        myInfo.score = info[5].integer();
        defendMap.buffs = buffTableFrom(answer["buffInfo"]);
        tPersonRank = rankRows(answer["userRank"], false);
        tOtherRank = rankRows(answer["groupRank"], true);
        defendMap.zombies = zombiesFrom(answer["npcInfo"]);
        tLeaveMsg.waves.clear();
        for (const Value& row : answer["offlineMsgSys"])
          tLeaveMsg.waves.emplace_back(row[1].asInt(), row[2].integer());
        std::ranges::sort(tLeaveMsg.waves);
        tLeaveMsg.players = answer["offlineMsgPlayers"].rows<OfflineRow>();
        defendMap.counts = march().count(defendMap.zombies);
        // Reset first, so a kind the answer doesn't mention holds no free dispatches. Rows whose
        // kind lies outside 1 to kindCount are skipped, as they have no slot.
        tHaveZombieProps = {};
        for (const Value& row : answer["myNpcPutTimes"]) {
          const int kind = row[1].asInt();
          if (kind >= 1 && kind <= kindCount) tHaveZombieProps[size_t(kind) - 1] = countFrom(row[2]);
        }
        defendMap.md5 = answer["md5"].text();
        done();
      },
      failed);
}

// Sends the md5 of the map as last known. When the answer's md5 is the same, `done` gets nullopt
// and nothing is changed; otherwise the map is replaced and `done` gets the difference.
void DeadRisingViewModel::reqRefreshZombie(Side side, Fn<void(std::optional<Diff>)> done, Callback failed) {
  Value fields = campFields(side, "groupID", "groupAreaType").merge({{"md5", mapOf(side).md5}});
  ask(
      "330007_GC", fields,
      [this, side, done](const Value& answer) {
        MapState& map = mapOf(side);
        if (answer["md5"].text() == map.md5) return done(std::nullopt);
        map.buffs = buffTableFrom(answer["buffInfo"]);
        map.md5 = answer["md5"].text();
        // Must be read before takeGate, which overwrites the map's gate HP; the comparison further
        // down needs the former value.
        const int64_t gateBefore = map.gateHP;
        takeGate(side, answer["blood"][1].integer());
        if (side == Side::defend) {
          for (SiegeRankRow& row : tOtherRank) {
            // With server camps the area alone identifies the own row. With alliances the
            // allianceID must match too, since several alliances can share an area.
            const bool isOwnRow = row.key.area == areaType && (isServerCamps || row.key.userID == allianceID);
            if (isOwnRow) row.score = map.gateHP;
          }
          // The own score has just changed, so the list is put back into descending order.
          tablelib::bubbleSort(
              tOtherRank, [](const SiegeRankRow& a, const SiegeRankRow& b) { return a.score > b.score; });
        }
        const Zombies fresh = zombiesFrom(answer["npcInfo"]);
        // The difference is taken while the map still holds the former zombies; after the
        // assignment below there would be nothing left to compare.
        Diff diff = diffOf(map.zombies, fresh);
        map.zombies = fresh;
        map.counts = march().count(fresh);
        // The own row of the strip shows the gate.
        if (side == Side::defend && map.gateHP != gateBefore) changed(Topic::ranks);
        done(std::move(diff));
      },
      failed);
}

void DeadRisingViewModel::reqDefendMsg(Callback done, Callback failed) {
  ask(
      "330008_GC", {},
      [this, done](const Value& answer) {
        tDefendMsg = answer["noticeInfo"].rows<DefenceMsg>();
        done();
      },
      failed);
}

void DeadRisingViewModel::reqGetDeployMsg(Callback done, Callback failed) {
  ask(
      "330009_GC", {},
      [this, done](const Value& answer) {
        tDeployMsg = answer["putNpcNotice"].rows<DeployMsg>();
        done();
      },
      failed);
}

void DeadRisingViewModel::reqEnterDeployView(Callback done, Callback failed) {
  ask(
      "330010_GC", {},
      [this, done](const Value& answer) {
        tAllianceList = answer["allGroupsInfo"].rows<CampRow>();
        tGroupBuff.clear();
        // With server camps the key's userID is 0, the same form reqEnterAttackMap gives its
        // target, so both name a camp alike.
        for (const CampRow& camp : tAllianceList)
          tGroupBuff[{isServerCamps ? 0 : camp.camp.userID, camp.camp.area}] = camp.buffs;
        tEnemyIDList.clear();
        for (const Value& row : answer["enemyInfos"])
          tEnemyIDList.push_back({row[1].integer(), row[2].integer()});
        done();
      },
      failed);
}

// The target's key and name are copied into the reply, as `camp` is a reference that may not
// outlive the request. attackView changes only on an answer, so after a refusal the former enemy
// is still in place.
void DeadRisingViewModel::reqEnterAttackMap(const CampRow& camp, Callback done, Callback failed) {
  const PlayerKey target{isServerCamps ? 0 : camp.camp.userID, camp.camp.area};
  const Value fields{{"enemyAreaType", target.area}, {"enemyGroupID", target.userID}};
  ask(
      "330011_GC", fields,
      [this, target, name = camp.allianceName, done](const Value& answer) {
        AttackView& view = attackView;
        view.map.buffs = buffTableFrom(answer["buffInfo"]);
        view.map.zombies = zombiesFrom(answer["npcInfo"]);
        view.map.gateHP = answer["enemyBlood"][1].integer();
        view.map.md5 = answer["enemyMD5"].text();
        view.map.counts = march().count(view.map.zombies);
        view.camp = target;
        const std::string server = gFunc::getPlatString(target.area);
        // A server camp is shown by its server's name alone; an alliance has its server added in
        // brackets, to tell apart alliances of the same name.
        view.sEnemyName = isServerCamps ? server : concat(name, "（", server, "）");
        done();
      },
      failed);
}

// Places zombies on the map of attackView.camp. putType 1 spends free dispatches of the kind, and
// any other putType spends props.
void DeadRisingViewModel::reqThrowZombie(int kind, int putTimes, int putType,
                                         Fn<void(std::optional<Diff>)> done, Callback failed) {
  Value fields{{"npcType", kind}, {"putTimes", putTimes}, {"putType", putType}};
  fields.merge(campFields(Side::attack, "targetGroupID", "targetAreaType"));
  ask(
      "330012_GC", fields,
      [this, kind, putType, done](const Value& answer) {
        attackView.map.md5 = answer["md5"].text();
        const std::vector<int64_t> ids = answer["putNpcIDs"].integers();
        // The cost follows the ids the server returned, not putTimes: if 5 were asked for and 3
        // ids came back, 3 are charged.
        const auto count = int64_t(ids.size());
        if (putType == 1 && kind >= 1 && kind <= kindCount) {
          // Held at zero from below: with 2 held and 3 placed the count becomes 0, not -1.
          tHaveZombieProps[size_t(kind) - 1] =
              std::max<int64_t>(0, tHaveZombieProps[size_t(kind) - 1] - count);
        } else if (putType != 1) {
          userModel::reduce({Award::prop(dispatchPropID(kind, isServerCamps), count)});
        }
        // In push mode the map is not changed here, and LongConnectHandleZombie is the way pushed
        // zombies reach it. Adding them here too would enter them twice.
        if (deadViewInfo.other.isPushMode()) return done(std::nullopt);
        std::vector<NewZombie> added;
        for (const int64_t id : ids) added.push_back({id, kind});
        const PlayerData& player = userModel::data();
        const Dispatcher self{player.nickName, isServerCamps ? "" : allianceName, {player.userID, areaType}};
        done(march().localHandle(attackView.map, added, {}, self));
      },
      failed);
}

// Applies one push to a map. An unknown NpcStatus or a push for another camp gives nullopt and
// changes nothing. GroupID and area are compared together, so on the attack side with server camps
// the push has to carry GroupID 0.
std::optional<Diff> DeadRisingViewModel::LongConnectHandleZombie(const Value& push, Side side) {
  const std::optional<PushKind> kind = pushKindOf(push["NpcStatus"].asInt());
  const PlayerKey camp = side == Side::defend ? ownCamp() : attackView.camp;
  const PlayerKey from{push["GroupID"].integer(), push["GroupAreaType"].integer()};
  if (!kind || from != camp) return std::nullopt;
  Zombies pushed;
  for (const Value& record : push["NpcDataList"]) pushed.push_back(Zombie::fromPush(record));
  return march().pushHandle(mapOf(side), pushed, push["BuffDic"], *kind);
}

}  // namespace deadRising
