/*
 * Holds the Chinese texts of the strip, its entry lock and its rank-limit banner. Numbered braces
 * are places that stringUtil::format fills, and texts ending in a colon are completed by a value.
 */
#pragma once

namespace phaseStrip::tStr {

constexpr const char* receiveAwards = "领取奖励";
constexpr const char* sGoToVote = "MVP投票";
constexpr const char* noClaimTime = "尚未到达领奖时间";
constexpr const char* settlement = "结算中";
// The time itself is a separate text, centred together with this one.
constexpr const char* settleAccounts = "结算倒计时：";
constexpr const char* countdown = "领奖倒计时：";
constexpr const char* sVoteTxt = "MVP产生后方可领取奖励";
constexpr const char* noClaimConditions = "大人未达到领奖条件";
constexpr const char* awardTimeOver = "领奖时间已结束";
// The line break splits the refusal into two lines.
constexpr const char* noCertificates = "大人未拥有凭证\n无法参与本次活动";
constexpr const char* noInTeam = "大人未加入队伍\n无法参与本次活动";
constexpr const char* noQualification = "大人暂无资格\n无法参与本次活动";
constexpr const char* noJoinText = "大人未参与活动\n无法领取奖励";
constexpr const char* noCertificates2 = "大人未拥有凭证\n无法领取奖励";
constexpr const char* noRanking = "暂无排名";
constexpr const char* inActivity = "尚未分出胜负";
constexpr const char* inSettle = "排名结算中";
constexpr const char* myAreaRank = "区服排名：";
constexpr const char* winArea = "获胜区";
constexpr const char* loseArea = "战败区";
constexpr const char* myAreaNum = "我的区服：";
constexpr const char* myTeamRank = "队伍胜负：";
constexpr const char* winTeam = "获胜队";
constexpr const char* loseTeam = "战败队";
constexpr const char* myTeamLose = "未获胜";
constexpr const char* notJoin = "未参与";
constexpr const char* mvpTip = "MVP：";
// Formatted with the same arguments as rankLimt_2, rank first and VIP second, so {1} has to stay
// the rank in both.
constexpr const char* rankLimt_1 = "参与条件：活动图标开启前达到势力榜前<text color = '6CFF00' >{1}</text>名";
constexpr const char* rankLimt_2 =
    "参与条件：活动图标开启前达到势力榜前<text color = '6CFF00' >{1}</text>名或VIP<text color = '6CFF00' "
    ">{2}</text>及以上玩家";
constexpr const char* rankLimt_3 = "（未达条件者分数涨幅不计入活动排名）";
// Appended straight to the condition, whereas rankLimt_3 is a note bound on its own.
constexpr const char* rankLimt_4 = "（未达条件仍可使用道具，但分数不计入活动排名）";
// Wording for the entry refusal, without the colour markup of the banner texts.
constexpr const char* rankLimt_5 = "活动图标开启前达到势力榜前{1}名或VIP{2}及以上玩家可参与";
constexpr const char* rankLimt_6 = "活动图标开启前达到势力榜前{1}名玩家可参与";
constexpr const char* rankLimt_7 = "（未达条件仍可使用道具，但分数不计入活动排名，且无法领取联盟奖励）";

}  // namespace phaseStrip::tStr
