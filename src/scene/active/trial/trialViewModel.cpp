/*
 * Enters the court event and turns the server's answers into the state that its views read.
 * reqEnter picks the variant, reqEnter2 sends the enter request, and a configuration query
 * follows; across servers an award-state request comes first. The three answers are mapped
 * together once the last has come, before the caller's `enter` runs. The variant must be set
 * before anything else, since the request codes, the scope and the time list all follow from it.
 */
#include "scene/active/trial/trialViewModel.hpp"

#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "gamelib/requests/activityConfig.hpp"
#include "model/applyAward.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"

namespace trial {
namespace {

const RuleTexts ruleRows = {
    {"1.", "剧情解密玩法，通过升堂处理事件选择回答获得民望等奖励;"},
    {"2.", "可通过完成活动任务领取升堂次数;"},
    {"3.", "升堂次数不足时可消耗升堂道具进行升堂;"},
    {"4.", "活动最后根据民望排名与活动评价获得奖励;"},
    {"5.", "每次活动结束时，清空升堂次数。"},
};

std::optional<ActivityTime> runOf(const Variant& variant) {
  return ActivityTime::last(variant.timeList, variant.activeType);
}

const Value& areaGroup(int activeType) { return serverData::table("multiAreaConfig")[activeType]; }

}  // namespace

RankRow RankRow::from(const Value& row) {
  return {{row[2].integer(), row[1].integer()}, row[3].text(), row[4].integer()};
}

// Across servers this needs `areaID`, which reqEnter2 reads before it sends anything through
// `call`.
RequestScope TrialViewModel::scope() const {
  if (!variant.isArea()) return {};
  return {.areaID = areaID, .areaType = runtimeData::data().areaType, .isByUserID = true};
}

void TrialViewModel::call(const char* Codes::* code, const Value& fields, Reply onReply,
                          RequestOptions options) {
  request(variant.codes().*code, fields, std::move(onReply), std::move(options));
}

// Works from the given type and not from the current `variant`, so one variant can ask about the
// other. A type without a run counts as closed.
bool TrialViewModel::getIsOpen(int activeType) const {
  const auto run = runOf(Variant::of(activeType));
  return run && run->isOpen();
}

NoticeGoto TrialViewModel::getIsNoticeGoto(int digit) const {
  const Variant linked = Variant::of(digit == 2 ? wireOf(Reach::area) : wireOf(Reach::local));
  return !(userModel::data().*linked.noticeSwitch).isOff() && getIsOpen(linked.activeType);
}

std::string TrialViewModel::crossUrl(int activeType) const {
  const auto& addresses = userModel::data().crossUrl;
  const auto found = addresses.find(activeType);
  return found == addresses.end() ? "" : found->second;
}

void TrialViewModel::readArea() {
  areaID = areaGroup(variant.activeType)["areaID"].integer();
  tJoinArea = areaGroup(variant.activeType)["areaList"].integers();
}

void TrialViewModel::reqEnter(const SceneParams& params, Reply enter) {
  takeOpening(params);
  // Holds the earlier answers in nested closures: the first answer, then the enter reply, wait
  // there for the configuration, because its query needs the reply's `verNo`.
  const auto configured = [this, enter](const Value& first) {
    return [this, enter, first](const Value& reply) {
      const auto deliver = keepingAlive([this, enter, first, reply](const Value& configuration) {
        mapAnswers(first, reply, configuration);
        enter();
      });
      const gReq::ConfigQuery query{
          .verNo = reply["verNo"],
          .rankType = variant.isArea() ? wireOf(Reach::area) : 1,
          .smallType = variant.isArea() ? std::nullopt : std::optional(wireOf(Reach::local)),
          .areaID = areaID};
      variant.isArea() ? gReq::reqConfigGC(query, deliver) : gReq::reqConfigLocal(query, deliver);
    };
  };
  // No award state here: the empty record makes mapFirst return early, and `propID` keeps its
  // value.
  if (!variant.isArea()) return reqEnter2(configured(Value::record()));
  // Sent with an empty scope of its own, because readArea has not yet run for this entry.
  request("200500", {{"rankType", wireOf(Reach::area)}},
          [this, configured](const Value& first) {
            // Mapped ahead of the rest because reqEnter2 counts the voucher by `propID`;
            // mapAnswers later repeats it with the same answer.
            mapFirst(first);
            reqEnter2(configured(first));
          },
          {.scope = RequestScope{}});
}

void TrialViewModel::reqEnter2(Reply done) {
  if (const std::string url = crossUrl(wireOf(Reach::area)); !url.empty())
    runtimeData::data().areaRankUrl = url;
  if (!variant.isArea()) return call(&Codes::enter, {}, std::move(done));
  isPlayer = userModel::propNumber(propID) > 0 ? 1 : 0;
  readArea();
  call(&Codes::enter, {{"hasVoucher", isPlayer}}, std::move(done));
}

void TrialViewModel::mapEntered(const Value& enterData) {
  mapAnswers(enterData[1], enterData[2], enterData[3]);
}

// mapFirst precedes mapEnterReply, which tests the voucher by `propID`.
void TrialViewModel::mapAnswers(const Value& first, const Value& reply, const Value& configuration) {
  mapFirst(first);
  mapEnterReply(reply);
  mapConfiguration(configuration);
}

void TrialViewModel::mapFirst(const Value& first) {
  const Value& info = first["info"];
  // Without the info the prop stays as it was, at first defaultVoucherID, 2984.
  if (!info.isTable() || info.empty()) return;
  isAreaAward = info[1][2].asInt() == 1;
  propID = info[2][1].asInt();
}

void TrialViewModel::mapEnterReply(const Value& enter) {
  readTimes();
  tMyInfo.reputation = enter["score"][1].integer();
  tMyInfo.charges = enter["info"][1].integer();
  tMyInfo.chargedAt = enter["info"][2].integer();
  tNotice = enter["notice"].rows<Notice>();
  isGetGrade = enter["receiveLevelList"].integers();
  tStory = Case::from(enter);
  tRankInfo = enter["rankList"].rows<RankRow>();
  tRankNum = static_cast<int>(tRankInfo.size());
  tMyInfo.rank = Rank::from(enter["rankInfo"][2]);
  reqMission([] {});
  if (variant.isArea()) {
    PlayerData& player = userModel::data();
    if (propID == 0) {
      logging::info("道具配置错误，道具ID为0");
      player.isPlayer = 2;
    } else {
      // Taking part needs both the prop in hand and the server's own voucher mark: a player with 3
      // of the prop but HasVoucher 0 gets 2, and isParticipant is then false.
      player.isPlayer = userModel::propNumber(propID) > 0 && enter["HasVoucher"][1].asInt() == 1 ? 1 : 2;
    }
    runtimeData::data().areaRankUrl = crossUrl(variant.activeType);
    readArea();
  } else {
    isAward = enter["received"][1].asInt() == 1;
    userModel::data().isPlayer = 1;
  }
  rememberCharges();
}

void TrialViewModel::mapConfiguration(const Value& configuration) {
  trialViewInfo = Config::from(configuration);
  missions = missions::Book(trialViewInfo.tasks);
  tCurRule = ruleRows;
}

Window TrialViewModel::isTimeActive() const { return dailyWindow(activeTimeConfig, timelib::getCurTime()); }

std::string TrialViewModel::getNpcName(int speaker) const {
  // Ids up to playerSpeaker are answered first, so a speaker row with such an id would not be
  // read.
  if (speaker <= playerSpeaker) return userModel::data().nickName;
  const auto found = std::ranges::find(trialViewInfo.npc, speaker, &Speaker::id);
  return found == trialViewInfo.npc.end() ? "" : found->name;
}

bool TrialViewModel::isParticipant() const { return userModel::data().isPlayer == 1; }

// Ignores its arguments and judges the player's own rank: 1 when the award may be claimed,
// otherwise 2.
int TrialViewModel::checkInRankByRankType(int, int, const Rank&) const {
  return mayClaimRank(isParticipant(), isRankClaimed(), tMyInfo.rank, trialViewInfo) ? 1 : 2;
}

// Judged by the highest reputation, not the current one.
bool TrialViewModel::isGetPerAward() const {
  return hasGradeToClaim(isParticipant(), trialViewInfo, tMyInfo.highest, isGetGrade);
}

int TrialViewModel::getToY() const { return firstUnclaimedTier(trialViewInfo, isGetGrade); }

}  // namespace trial
