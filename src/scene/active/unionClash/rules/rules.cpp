/*
 * Decides the war's questions from values passed in: the phase at a given second, the text of the
 * rules, which cities are open or burning, whether an award can be claimed, and the order of the
 * rankings. Nothing here keeps state; the time comes in as `now`, and the sorters for defenders
 * and attackers work on their own copy. Much of the rule text turns on `outBlood`: when it equals
 * `noOutLimit`, the clauses on elimination by damage drop out and the numbering closes up.
 */
#include "scene/active/unionClash/rules/rules.hpp"

#include "gamelib/navigation/activeState.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

// Five full-width spaces, as wide as a five-character title such as "城池规则：", so that lines without
// a title align under the one that has it.
constexpr const char* continuation = "\u3000\u3000\u3000\u3000\u3000";
constexpr const char* openK = "同一联军的所有边城落败时，皇城可被攻打；皇城落败，该联军战败淘汰";
constexpr const char* outX = "已被淘汰的玩家将无法出战，且不会被匹配、挑战、复仇、追捕";
constexpr const char* outY = "已被淘汰的玩家无法使用保护符，已派遣的门客依然生效";
constexpr const char* fallAtZero = "城池血量为0时城池落败，则该城池内所有玩家强制淘汰";

// Names just the offices whose chase figure differs from the member's. With lord 6, deputy 4 and
// member 4, only the lords' clause is returned; with three equal figures the clause is empty.
std::string chaseClause(const WarConfig& config) {
  const bool lord = config.lord.chase != config.member.chase;
  const bool deputy = config.deputy.chase != config.member.chase;
  if (lord && deputy) return "，攻击统帅、城主、副城主将再追加伤害";
  if (lord) return "，攻击统帅、城主将再追加伤害";
  if (deputy) return "，攻击副城主将再追加伤害";
  return "";
}

std::vector<RuleRow> cityRules(const RuleInputs& in) {
  const bool hasOutLimit = in.outBlood != noOutLimit;
  std::vector<std::string> lines;
  // The first clause depends on the damage limit. With a limit, `openK` is not lost but moves
  // further down.
  if (hasOutLimit)
    lines.push_back("城池血量为0或城内所有玩家都被淘汰时，该城池落败");
  else
    lines.push_back(openK);
  std::vector<RuleRow> rows;
  const auto numbered = [](int n, const std::string& text) { return concat(n, ".", text); };
  rows.push_back({"城池规则：", numbered(1, lines.front())});
  // `n` is the number of the next clause. With a damage limit and a blood limit the clauses run 1
  // to 4; without either they are 1 and 2. The "注" line carries no number and so leaves `n` alone.
  int n = 2;
  if (in.config.bloodLimit != 0) {
    rows.push_back(
        {continuation, concat(n++, ".当城池血量>", in.config.bloodLimit,
                              "%时，无法对该城的城主、副城主发起进攻（含随机战斗、挑战、追捕、复仇）")});
    rows.push_back({continuation, "注：当城池仅剩城主、副城主时可发起进攻"});
  }
  if (hasOutLimit) {
    rows.push_back({continuation, numbered(n++, openK)});
    rows.push_back({continuation, numbered(n, "城池落败后，所有该城池内的玩家被强制淘汰")});
  } else {
    rows.push_back({continuation, numbered(n, fallAtZero)});
  }
  return rows;
}

// A war day, by its battle hours.
PhaseAt battleDayAt(const ActivityTime& time, int64_t now) {
  const DailyHours hours = hoursOfDay(time, now);
  // The opening second itself still counts as before the battle, and the closing second as battle.
  // With hours from 36000 to 79200, fighting runs from 36001 through 79200.
  if (now <= hours.open) return {Phase::beforeBattle, hours.open};
  if (now > hours.close) return {Phase::afterBattle, timelib::get24Sec(now)};
  return {Phase::battle, hours.close};
}

}  // namespace

PhaseAt phaseAt(const ActivityTime& time, int64_t now) {
  using Clock = ActivityTime::Phase;
  const Clock clock = time.phaseAt(now, warEdges);
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  if (time.isSettlingAt(now, warEdges)) return {Phase::settling, time.settledAt()};
  switch (clock) {
    case Clock::before: return {Phase::notShown, time.iStart};
    case Clock::preview: return {Phase::naming, time.aStart};
    case Clock::running: return battleDayAt(time, now);
    case Clock::claiming: return {Phase::claiming, time.iEnd};
    // `isSettlingAt` has already caught a running settlement above, so a clock that still says
    // settling here counts as over.
    case Clock::settling:
    case Clock::over: break;
  }
  return {Phase::over, time.iEnd};
}

std::vector<RuleRow> rulesOf(const RuleInputs& in) {
  // The member's figure stands for both the damage gained and the hit points taken; higher offices
  // appear only through the chase clause.
  const int64_t d = in.config.member.damage;
  std::vector<RuleRow> rows{
      {"玩法规则：",
       concat("1.玩家通过【", in.prop1, "】/【", in.prop2,
              "】组成联军形式参与活动，边城均未落败时，可保护皇城不受攻击。联军内所有城池落败，则该联军淘汰。"
              "最终，以输出伤害进行排名，活动结束后玩家可领取相应奖励")},
      {continuation, "2.活动以衙门论战为战斗方式，战斗次数、额外战斗次数与本区衙门一致"},
      {continuation, concat("3.玩家每击败对方一名门客输出伤害加", d, "点，对方城池扣除", d,
                            "点血量（追杀翻倍", chaseClause(in.config), "）")}};
  for (RuleRow& row : cityRules(in)) rows.push_back(std::move(row));
  if (in.outBlood != noOutLimit) {
    rows.push_back({"淘汰规则：", concat("1.玩家所在城池落败或玩家承受伤害≥", in.outBlood, "时，玩家淘汰")});
    rows.push_back({continuation, concat("2.", outX)});
    rows.push_back({continuation, concat("3.", outY)});
  } else {
    rows.push_back({"淘汰规则：", concat("1.", outX)});
    rows.push_back({continuation, concat("2.", outY)});
  }
  const std::vector<RuleRow> rest{
      {"排名规则：", "1.根据个人输出伤害，进行活动的个人排名"},
      {continuation, "2.根据联军剩余血量，进行活动的联军排名"},
      {continuation, "3.最终获得第一名的联军，该联军中的第一名玩家成为MVP"},
      {"一键缉捕：", concat("1.VIP", in.oneKeyVIP, "解锁一键缉捕功能")},
      {continuation, concat("2.一键缉捕在活动结束前", in.oneKeyLimitHours, "小时暂停使用")},
      {continuation, "3.可自行选择自动购买的加成档次"},
      {continuation, "4.当所需消耗的资源数不足时，当前场次不购买加成，直接进入战斗"},
      {continuation, "5.当门客血量为100%且指定购买档次为血量加成时，则不购买加成，直接进入战斗"}};
  rows.insert(rows.end(), rest.begin(), rest.end());
  return rows;
}

bool isCanAttack(const Coalition& coalition) {
  for (const CityRow& city : coalition.cities) {
    // One standing border city keeps the imperial city closed. A coalition without border cities
    // passes the loop and counts as open.
    if (!city.isImperial() && city.hp > 0) return false;
  }
  return true;
}

bool isCanFire(const Coalition& coalition, const BloodConfig& blood) {
  for (const CityRow& city : coalition.cities) {
    // The division is done in floating point, so the third is not rounded down: a maximum of 100
    // gives 33.33, which 33 meets and 34 does not. A city at 0 meets it too.
    const double limit = static_cast<double>(city.isImperial() ? blood.imperial : blood.border) / 3;
    if (static_cast<double>(city.hp) <= limit) return true;
  }
  return false;
}

yamen::PostInfo posInfo(Position position, int cityID) {
  if (position == Position::lord)
    return cityID == imperialCity ? yamen::PostInfo{"统帅", 1} : yamen::PostInfo{"城主", 2};
  if (position == Position::deputy) return {"副城主", 2};
  return {"", 0};
}

int64_t posSub(const WarConfig& config, Position position, bool isChase) {
  // The member's figure is the base, so members and players without an office add nothing.
  if (position != Position::lord && position != Position::deputy) return 0;
  const PosTimes& own = config.of(position);
  return isChase ? mathlib::subtracted(own.chase, config.member.chase)
                 : mathlib::subtracted(own.damage, config.member.damage);
}

int rewardTypeOf(RankType type) {
  switch (type) {
    case RankType::personal: return 2;
    case RankType::coalition: return 1;
    default: return 3;
  }
}

ClaimState awardStateOf(RankType type, const AwardInputs& in) {
  if (!in.isPlayer) return ClaimState::spectator;
  // Tested before the rank, so a claimed award stays claimed whatever the rank and tiers now say.
  if (in.isClaimed) return ClaimState::claimed;
  const int rank = in.rank.place();
  // The last tier's `max` is taken as the lowest rewarded place, which needs the tiers in
  // ascending order. With a `max` of 100, place 100 passes and 101 does not. Missing or empty
  // tiers give 0, so nobody is entitled.
  const int last = in.tiers && !in.tiers->empty() ? in.tiers->back().max : 0;
  if (rank <= 0 || rank > last) return ClaimState::notEntitled;
  if (type == RankType::inCoalition && !in.isOwnMvp) return ClaimState::notEntitled;
  return ClaimState::claimable;
}

int rankStateOf(ClaimState state) {
  if (state == ClaimState::claimed) return 0;
  return state == ClaimState::claimable ? 1 : 2;
}

void sortCoalitionRanks(std::vector<CoalitionRank>& rows, const std::vector<Coalition>& coalitions) {
  const auto imperialArea = [&coalitions](int64_t unionID) -> int64_t {
    for (const Coalition& coalition : coalitions) {
      if (coalition.unionID != unionID) continue;
      const CityRow* city = coalition.city(imperialCity);
      return city ? city->areaType : 0;
    }
    // A coalition that is not in the list gets area 0 and so comes ahead of real areas in a full
    // tie.
    return 0;
  };
  tablelib::bubbleSort(rows, [&imperialArea](const CoalitionRank& a, const CoalitionRank& b) {
    if (a.hp != b.hp) return a.hp > b.hp;
    if (a.second != b.second) return a.second > b.second;
    return imperialArea(a.unionID) < imperialArea(b.unionID);
  });
}

std::vector<Defender> sortedDefenders(std::vector<Defender> rows) {
  tablelib::bubbleSort(rows, [](const Defender& a, const Defender& b) {
    if ((a.eliminated == 0) != (b.eliminated == 0)) return a.eliminated == 0;
    if (a.output != b.output) return a.output > b.output;
    if (a.position != b.position) return a.position < b.position;
    // Reached with differing values only when both are out, since those still fighting share the
    // value 0.
    if (a.eliminated != b.eliminated) return a.eliminated < b.eliminated;
    return a.suffered < b.suffered;
  });
  return rows;
}

std::vector<HurtRow> sortedHurtRows(std::vector<HurtRow> rows) {
  tablelib::bubbleSort(rows, [](const HurtRow& a, const HurtRow& b) {
    if (a.damage != b.damage) return a.damage > b.damage;
    // At equal damage the smaller second value ranks higher, unlike in the coalition ranking.
    return a.second < b.second;
  });
  return rows;
}

}  // namespace unionClash
