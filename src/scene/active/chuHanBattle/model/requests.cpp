// The requests around the duels: the entry, the state, the camp's name, the ranks and the end awards.
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "util/numlib.hpp"

namespace chuHanBattle {
namespace {

// The server numbers the two rankings the other way round.
int rankingTypeOf(AwardKind kind) {
  // The camp kind has no case of its own and passes through as 3, and reqEnterRankDetail treats
  // every type but 1 as the generals' ranking.
  switch (kind) {
    case AwardKind::general: return 2;
    case AwardKind::personal: return 1;
    default: return static_cast<int>(kind);
  }
}

// A third numbering, separate from AwardKind and from the ranking types: general 6, personal 2,
// camp 4. Only the claim in reqGetAward uses it.
int rewardTypeOf(AwardKind kind) {
  switch (kind) {
    case AwardKind::general: return 6;
    case AwardKind::personal: return 2;
    default: return 4;
  }
}

// Position in siege.tAwardState, counted from zero: camp 0, personal 1, general 2.
size_t flagOf(AwardKind kind) {
  switch (kind) {
    case AwardKind::general: return 2;
    case AwardKind::personal: return 1;
    default: return 0;
  }
}

}  // namespace

// Three requests run one after another: the flags, then the state, then the config, whose query
// needs the verNo from the state. Each answer is captured by the next callback, so mapAnswers gets
// all three at once and enter runs only after the model is filled.
void ChuHanBattleViewModel::reqEnter(const SceneParams&, Reply enter) {
  // Without an entry for this activity the loop leaves areaRankUrl at its former value.
  for (const auto& [type, address] : userModel::data().crossUrl) {
    if (type == activeType) runtimeData::data().areaRankUrl = address;
  }
  // Set before the first request goes out, because the config query reads siege.iAreaID once the
  // state has arrived.
  siege.iAreaID = serverData::table("multiAreaConfig")[activeType]["areaID"].integer();
  const auto onFlags = [this, enter](const Value& flags) {
    const auto onState = [this, enter, flags](const Value& state) {
      const gReq::ConfigQuery query{.verNo = state["verNo"], .rankType = activeType, .areaID = siege.iAreaID};
      gReq::reqConfigGC(query, keepingAlive([this, enter, flags, state](const Value& config) {
                          // The order of the arguments is state, config, flags, which is not the
                          // order of arrival.
                          mapAnswers(state, config, flags);
                          enter();
                        }));
    };
    request("320000_GC", {}, onState, {.scope = contestScope()});
  };
  request("200500", {}, onFlags, {.scope = RequestScope{.rankType = activeType}});
}

void ChuHanBattleViewModel::reqState(Topic topic, Callback done) {
  request("320000_GC", {},
          [this, topic, done](const Value& state) {
            // The model is mapped before the topic is announced, so listeners already read the new
            // state, and done comes last.
            mapState(state);
            changed(topic);
            done();
          },
          {.scope = contestScope()});
}

void ChuHanBattleViewModel::reqChangeName(const std::string& name, Callback done) {
  // Compared in its plain form, before escaping. On a match nothing is sent and done is not
  // called.
  if (name == getFieldNameByFieldID(siege.iEnemyFieldID)) {
    gUI::toast("双方阵营名称不可一致");
    return;
  }
  // Only the request carries the escaped name; the reply handler writes the captured plain name
  // into the camp row.
  const Value fields{{"teamName", numlib::transferred(name, numlib::Transfer::escape)}};
  request("320001_GC", fields,
          [this, name, done](const Value&) {
            for (CampRow& camp : siege.tFieldConfig) {
              if (camp.campID == siege.tMyData.campID) camp.name = name;
            }
            siege.isShowChangeName = false;
            changed(Topic::camps);
            done();
          },
          {.isReservationRefused = true, .scope = contestScope()});
}

void ChuHanBattleViewModel::reqDetail(Callback done) {
  request("320002_GC", {},
          [this, done](const Value& reply) {
            // Entry 1 holds the player's personal rank and damage dealt, entry 2 the general's
            // rank and damage taken. With {3, 40} and {-1, 0} the personal rank becomes 3 with 40
            // dealt, and the general's rank reads "10000+" with 0 taken.
            const Value& info = reply["info"];
            MyData& mine = siege.tMyData;
            mine.personalRank = rankOf(info[1][1]);
            mine.causeHurt = info[1][2].integer();
            mine.servantRank = rankOf(info[2][1]);
            mine.takeHurt = info[2][2].integer();
            done();
          },
          {.scope = contestScope()});
}

void ChuHanBattleViewModel::reqEnterRankDetail(AwardKind kind, Callback onComplete) {
  const int rankingType = rankingTypeOf(kind);
  request("320003_GC", {{"rankingType", rankingType}},
          [this, rankingType, onComplete](const Value& reply) {
            const Value& own = reply["myRank"];
            MyData& mine = siege.tMyData;
            // The reply has the same shape for both rankings, so the type that was sent decides
            // which list and which pair of own figures it replaces.
            if (rankingType == 1) {
              siege.tPersonalRank = reply["rankInfo"].rows<PersonalRow>();
              mine.personalRank = rankOf(own[1]);
              mine.causeHurt = own[2].integer();
            } else {
              siege.tServantPank = reply["rankInfo"].rows<GeneralRow>();
              mine.servantRank = rankOf(own[1]);
              mine.takeHurt = own[2].integer();
            }
            onComplete();
          },
          {.scope = contestScope()});
}

// One reply replaces both lists, but of the player's own figures only the personal pair. A rank of
// -1 reads as unrankedText here, not as the "10000+" of the other rank requests.
void ChuHanBattleViewModel::reqMoreRankDetail(Callback done) {
  request("320005_GC", {}, [this, done](const Value& reply) {
    siege.tServantPank = reply["npcRankInfo"].rows<GeneralRow>();
    siege.tPersonalRank = reply["rankInfo"].rows<PersonalRow>();
    siege.tMyData.personalRank = rankOf(reply["myRank"][1], unrankedText);
    siege.tMyData.causeHurt = reply["myRank"][2].integer();
    done();
  });
}

// A refusal changes nothing, unless it still carries the award that the server granted.
void ChuHanBattleViewModel::reqGetAward(AwardKind kind, Fn<void(const Awards&)> onComplete) {
  // Shared by the normal reply and by a refusal that carries an award, so both take the same steps
  // in the same order.
  const Reply onReply = [this, kind, onComplete](const Value& reply) {
    const Value& info = reply["info"];
    // Marked before hasClaimable is asked, so that its answer is taken with this claim already
    // recorded.
    siege.tAwardState[flagOf(kind)] = true;
    // The whole record is read, changed in one field and written back, which keeps the other
    // stored fields. isRedDot shows the dot for as long as iCanGetAward is true.
    StoredRecord record = stored();
    record.iCanGetAward = hasClaimable();
    saveStored(record);
    const Awards awards = Award::listFrom(info[2]);
    // The awards reach the user's data before listeners and onComplete run, so both see the new
    // holdings.
    userModel::award(awards);
    changed(Topic::awards);
    onComplete(awards);
  };
  const auto refused = [onReply](const Value& reply) {
    // A table in the third position of the refusal is the award list. Otherwise only the server's
    // message appears, the flag stays as it was and onComplete is not called.
    if (reply["info"][2].isTable()) return onReply(reply);
    gUI::showTextOption({.texts = {reply["msg"].text()}, .showType = ShowType::okOnly});
  };
  request("201800", {{"rewardType", rewardTypeOf(kind)}}, onReply,
          {.isReservationRefused = true, .showRefusal = refused, .scope = contestScope()});
}

}  // namespace chuHanBattle
