/*
 * Words the lines that a contest shows the player: the countdown, the hints and the rules. The
 * small type picks the nouns, which are then put into shared templates. The closing hint also
 * reads the standings, so these should be loaded before it is asked for.
 */
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/multiNewListRank/multiNewListRankViewModel.hpp"
#include "util/stringUtil.hpp"

using namespace contest;

namespace {

const char* titleWord(int activeType) {
  // Other types get an empty word, so the hint simply reads "活动已结束".
  return activeType == 1 ? "区服势力" : activeType == 2 ? "区服亲密" : "";
}

const char* scoreWord(int activeType) {
  switch (activeType) {
    case 1: return "势力涨幅";
    case 2: return "亲密涨幅";
    case 3: return "衙门分数涨幅";
    default: return "分数涨幅";
  }
}

const char* summitWord(int activeType) {
  switch (activeType) {
    case 221: return "势力";
    case 222: return "亲密";
    // The default serves 224, the remaining summit type in the contest table.
    case 223: return "衙门分数";
    default: return "资质";
  }
}

// `{1}` is the voucher's name; `{2}` occurs twice and takes the same score word both times.
constexpr const char* areaRule =
    "活动期间内，拥有【{1}】的玩家，活动{2}将计入对应区服中，活动结束时将对比各区{2}判断胜负。";
constexpr const char* summitRule =
    "活动期间内，拥有【{1}】的玩家，以{2}涨幅进行比拼，活动结束时，给予排名靠前的玩家活动分数及排名奖励。";
constexpr const char* allianceRule =
    "活动期间内，拥有【{1}】的玩家，活动分数涨幅将计入对应联盟中，活动结束时将对比各盟分数涨幅判断胜负。";

}  // namespace

std::string MultiNewListRankViewModel::statusLine(const ActivityTime& time, int64_t now) {
  // Declared before `lines`, which uses it for two of its phases. Both are built once, at the
  // first call.
  static const std::string ended = "活动已结束";
  static const ActivityTime::CountdownLines lines{.before = "活动尚未开始",
                                                  .preview = "活动开始倒计时：{1}",
                                                  .running = "活动进行中：{1}",
                                                  .settling = ended,
                                                  .claiming = "领奖结束倒计时：{1}",
                                                  .over = ended};
  return time.countdownAt(now, lines, ActivityTime::closed);
}

std::vector<HintLine> MultiNewListRankViewModel::getTextHint(int activeType, HintKind kind) const {
  if (kind == HintKind::running) {
    return {{"大人暂无资格参与活动"}, {"但可领取区服奖励，请大人为参赛者呐喊助威吧~"}};
  }
  if (kind == HintKind::settling) {
    return {{concat(titleWord(activeType), "活动已结束")}, {"活动结算中，大人请稍后进入~"}};
  }
  // `takeScores` sorts the areas, so the front one has won. With no scores the name stays empty,
  // since `front()` needs an element.
  const std::string winner = data.score.empty() ? "" : gFunc::getPlatString(data.score.front().area);
  return {{concat(titleWord(activeType), "活动已结束！恭喜 "), winner, " 取得胜利！"},
          {getAreaRank() == 0 ? "本区无人参与活动无法领取奖励" : "请参赛区服所有玩家领取奖励哦~"}};
}

std::vector<std::string> MultiNewListRankViewModel::getActiveDetailsText(int activeType) const {
  // This also stores the voucher's name in the player's data, so calling the method has an effect
  // beyond the returned text.
  const std::string voucher = userModel::data().areaPropName = propModel::getPropName(voucherID(activeType));
  // The summit test comes first and words the score with `summitWord`. The alliance rule has its
  // wording fixed and takes only the voucher.
  const std::string rule =
      isNewSummit(activeType)    ? stringUtil::format(summitRule, voucher, summitWord(activeType))
      : isAlliActive(activeType) ? stringUtil::format(allianceRule, voucher)
                                 : stringUtil::format(areaRule, voucher, scoreWord(activeType));
  return {rule, concat("活动期间，个人活动", scoreWord(activeType), "在两个区服中的排名。"), "大人未拥有凭证",
          "不可参与本次活动"};
}
