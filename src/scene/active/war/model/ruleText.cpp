// The tournament's rules, as its settings word them.
#include "scene/active/war/model/ruleText.hpp"

#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace war {
namespace {

// Five ideographic spaces and one space.
constexpr const char* more = "\u3000\u3000\u3000\u3000\u3000 ";

// The MVP rule lines, two of each wording.
constexpr const char* tStrMVp[] = {
    "决赛结束后，参与决赛的联盟成员可为本联盟投票，票数最高者当选联盟MVP",
    "联盟MVP由投票决出，当选者可额外领取一份MVP专属奖励",
    "决赛结束后，各联盟成员可在活动奖励中为本联盟投票，每人一票，票数最高者当选联盟MVP",
    "联盟MVP当选后，可在决赛排名奖励中额外领取MVP专属奖励，每个联盟仅一人",
};

}  // namespace

// Each row pairs a heading with its text, and `more` fills the heading of rows that continue a
// section. The rule numbers are typed into the texts, so adding or moving a row means renumbering
// its section by hand. `finalists` appears in two sentences.
RuleTexts txtRule(const std::string& voucher, int finalists, bool isOpenMvpVote, bool isTuned) {
  // clang-format off
  RuleTexts rows{
      {"玩法规则： ",
       concat("1.玩家通过【", voucher, "】以联盟形式参与活动，活动将先以晋级赛选出胜场数前", finalists,
              "强联盟参与决赛，决赛根据淘汰轮次决出获胜联盟后活动结束，玩家领取相应联盟排名奖励")},
      {more,
       "2.活动以盟战为战斗方式，活动期间（包括晋级赛和决赛）内每名门客仅有一次派遣次数，派遣锦囊使用规则与盟战一致"},
      {more, "3.每场赛事进入开战倒计时后，玩家将无法对该场赛事进行门客派遣调整"},
      {"备  战  日：",
       "1.活动第一天为备战日，参赛玩家可对所有晋级赛对战场次进行门客派遣、更换、撤回;使用锦囊后门客只可进行更换无法撤回"},
      {more,
       "2.未参赛玩家可在备战日期间消耗元宝对参赛联盟进行膜拜，膜拜后将根据所膜拜联盟获胜场次获得活动积分，活动积分可兑换奖励"},
      {more, concat("3.晋级赛为积分赛制，将以参赛联盟在晋级赛期间获胜场次进行排名，晋级赛结束后玩家根据晋级赛排名领取相应联盟排名奖励，且前",
                    finalists, "强联盟将晋级决赛")},
      {"晋  级  赛：", "1.晋级赛期间联盟每获胜一场即可累计一场获胜场次，且全体联盟成员可领取获胜积分奖励"},
      {more, "2.晋级赛结束后至决赛第一场赛事开赛前为休战日，晋级决赛联盟可对所有决赛场次进行门客派遣"},
      {more, "3.战斗结束后即可领取联盟奖励"},
      {"决\u3000\u3000赛：", "1.决赛为多轮淘汰赛制，每轮将随机联盟进行对战，获胜联盟即可晋级下一轮比拼"},
      {more, "2.玩家可提前派遣每一轮参战门客，若期间联盟被提前淘汰，则剩余比赛派遣门客将无效"},
      {more, "3.决赛将根据淘汰轮次进行排名，玩家根据联盟被淘汰时的排名领取相应的决赛排名奖励"},
  };
  // clang-format on
  if (isOpenMvpVote) {
    // `tStrMVp` holds two pairs: tuned takes entries 2 and 3, otherwise 0 and 1. `first + 1` must
    // stay inside the array.
    const int first = isTuned ? 2 : 0;
    // Offset 3 lies after rules 1 to 3 and before the preparation day's heading, so these rows
    // close the first section as 4 and 5. A row added above it shifts the offset.
    rows.insert(rows.begin() + 3, {{more, stringUtil::format("4.{1}", tStrMVp[first])},
                                   {more, stringUtil::format("5.{1}", tStrMVp[first + 1])}});
  }
  return rows;
}

}  // namespace war
