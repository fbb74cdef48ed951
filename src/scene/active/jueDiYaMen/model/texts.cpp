// The rules and the details' introduction.
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

// A row that continues the section above.
constexpr const char* goesOn = "\u3000\u3000\u3000\u3000\u3000";

}  // namespace

// The first part introduces the activity; the second holds the two lines for a player without the
// voucher. Both name the voucher through voucherName().
std::pair<std::string, std::vector<std::string>> JueDiYaMenViewModel::getActiveDetailsText() const {
  const std::string name = voucherName();
  return {"活动期间内，玩家通过【" + name +
              "】以联盟形式参与活动，每日按轮次淘汰一定数量的玩家，直至所有生存玩家为同联盟后活动结束，"
              "玩家可领取相应个人排名奖励和联盟排名奖励。",
          {"大人未拥有【" + name + "】", "无法参加本次活动"}};
}

// Each row pairs a heading with one rule. A row that continues a section has goesOn as its
// heading: five full-width spaces, as wide as a five-character heading such as 玩法规则：, so the rules
// line up. The VIP level and the pause in minutes come from the values in use, so a oneKeyNeedVIP
// of 5 reads VIP5.
RuleTexts JueDiYaMenViewModel::ruleExtract() const {
  const std::string voucher = release_.own.voucherName;
  return {
      {"玩法规则：",
       "1.玩家通过【" + voucher +
           "】以联盟形式参与活动,每轮按衙门分数涨幅淘汰一定数量的玩家,直至所有生存玩家为同联盟后活动"
           "结束,玩家领取相应个人排名奖励和联盟排名奖励"},
      {goesOn, "2.活动以衙门论战为战斗方式,战斗次数、额外战斗次数与本区衙门一致"},
      {goesOn, "3.存活玩家每轮开始活动分数都默认为0分,每轮将重置存活玩家活动分数"},
      {goesOn, "4.玩家每击败对方1名门客加2分，对方玩家扣1分（追杀翻倍），分数下不封底，可负分"},
      {goesOn, "5.玩家门客出战次数每轮重置"},
      {"淘汰规则：", "1.每轮淘汰倒计时结束后根据排名淘汰一定数量的玩家,被淘汰的玩家无法继续参与活动"},
      {goesOn, "2.当联盟中没有存活玩家时,则该联盟被淘汰"},
      {"排名规则：", "1.活动根据当日存活玩家分数进行个人排名,被淘汰的玩家根据被淘汰时的排名进行排名"},
      {goesOn,
       "2.联盟排名根据联盟成员中分数最高的成员的活动分数进行排名,已被淘汰的联盟则根据被淘汰时的排名进行排名"},
      {"一键缉捕：", concat("1.VIP", data.oneKeyNeedVIP, "解锁一键缉捕功能")},
      {goesOn, concat("2.一键缉捕在每轮淘汰前", oneKeyLimitTime, "分钟暂停使用")},
      {goesOn, "3.可自行选择自动购买的加成档次"},
      {goesOn, "4.当所需消耗的资源数不足时，当前场次不购买加成，直接进入战斗"},
      {goesOn, "5.当出战门客血量为100%且指定购买档次为血量加成时，则不购买加成，直接进入战斗"},
  };
}

}  // namespace jueDiYaMen
