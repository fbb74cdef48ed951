// The theme's details: dates, rules, servers, and a tab for each award with its strip and tiers.
#include <array>

#include "gamelib/awards/rankRewardView.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/rankLists.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace raiseArmy {
namespace {

// clang-format off
constexpr const char* summary = "活动期间，拥有【招兵买马{1}文牒】的玩家将以获得的军力总值进行比拼，活动结束时，给予排名靠前的玩家排名奖励。";
// clang-format on

std::string themeTitle(int smallType) {
  // An exact match: 241 gives the second title, while an id outside 240 to 243 falls through to
  // the placeholder text below.
  static constexpr std::array<std::pair<int, const char*>, 4> titles{{{240, "招兵买马势力活动"},
                                                                      {241, "招兵买马亲密活动"},
                                                                      {242, "招兵买马资质活动"},
                                                                      {243, "招兵买马魅力活动"}}};
  for (const auto& [theme, title] : titles) {
    if (theme == smallType) return title;
  }
  return "no ActiveName";
}

// Copies the label and text of each extracted row into the dialog's own type and keeps the order
// of the rows.
RuleTexts rulesOf(const RaiseArmyViewModel& model) {
  RuleTexts rules;
  for (const RuleRow& row : model.ruleExtract()) rules.push_back({.label = row.label, .text = row.text});
  return rules;
}

// The participation tiers name the servers' places; the first alone is the champion's.
Node joinTitle(const AwardTier& tier) {
  // The pictures are added to the group as the lists below are written out, and the layout call
  // then centres them as one line.
  const Node title = newGroup();
  const auto add = [title](const std::string& path) { return title.add(newImage(path)); };
  // Both tests are needed: a tier from 1 to 1 gets the champion pictures, while one from 1 to 3
  // passes the first test, fails the second and is written as places.
  if (tier.max <= 1 && tier.min == tier.max) {
    layout::centerInX(0, fabs().number("detailChampionGap"),
                      {add("assets/image/tip/tip235.png"), add("assets/image/tip/tip236.png")});
    return title;
  }
  // A single place stands alone, so 4 to 4 gives "4", while 2 to 5 gives "2~5".
  const std::string places = tier.min == tier.max ? concat(tier.min) : concat(tier.min, "~", tier.max);
  layout::centerInX(0, {add("assets/image/other/newDi.png"),
                        gUI::createNumImg({.num = places, .imgType = 83, .parent = title}),
                        add("assets/image/other/newMing.png"), add("assets/image/num/83/q.png")});
  return title;
}

// The personal and server tabs pass no title maker; the participation tab supplies its own. The
// rank rule, the gap and the item prefab are the same for both calls.
void listTiers(ScrollView list, const AwardTiers& tiers, AwardKind kind) {
  if (kind != AwardKind::join) {
    details::listAwardTiers(list, tiers, {}, details::RankRule::byLast, fabs().number("detailTierGap"),
                            "createAwardItem_1");
    return;
  }
  // The list counts its tiers from 1, hence the `index - 1`. The tiers are captured by copy, so
  // the title maker does not depend on the caller's reference.
  details::listAwardTiers(
      list, tiers, [tiers](int index) { return joinTitle(tiers[index - 1]); }, details::RankRule::byLast,
      fabs().number("detailTierGap"), "createAwardItem_1");
}

// The MVP line shows once the settlement is over.
void writeJoinHeader(Prefab header, const RaiseArmyViewModel& model) {
  // Before the settlement is over the intro keeps the height its prefab gave it; afterwards it
  // moves to make the header of two lines. The MVP's name is written in either case, and only the
  // line's visibility depends on the settlement.
  const Node intro = header["_txt1"].setText("获得凭证的区服将成为联军共同参与逐鹿中原活动");
  const bool isSettled = isAfterSettlement(model.tCurActiveConfig, timelib::getCurTime());
  if (isSettled) intro.setY(fabs().number("detailSettledY"));
  header.rich("_rtxt2").setVisible(isSettled).format(
      "恭喜冠军区服第一名<text size = 22 color = '6CFF00' isFull = 1>{1}</text>获得联军授名资格",
      model.mvp.name);
}

// One strip serves the three kinds. Personal shows the player's own rank; the other two show the
// server's, with the participation tab leaving its labels empty. A player who does not take part
// is marked `noJoin` on the personal and participation tabs, but not on the server tab.
phaseStrip::StripOptions stripOf(const RaiseArmyViewModel& model, AwardKind kind) {
  const bool isPersonal = kind == AwardKind::personal, isJoin = kind == AwardKind::join;
  return {.activeType = model.iActiveType,
          .awardType = static_cast<int>(kind),
          .rankBtnType = isJoin ? phaseStrip::RankKind::areaRankAndName : phaseStrip::RankKind::whileRunning,
          .strRank = isPersonal ? "个人排名："
                     : isJoin   ? ""
                                : "区服排名：",
          .btnStr = isPersonal ? "个人榜单"
                    : isJoin   ? ""
                               : "区服榜单",
          .iRank = isPersonal ? model.ownRank : model.areaRank,
          .notInRange = isJoin ? "" : "暂无排名",
          .myRank = model.ownRank,
          .myScore = model.iIncrease,
          .noJoin = kind != AwardKind::area && !model.isParticipant(),
          .homeEnd = true};
}

// The lambdas hold the shared handle and not the reference passed in, so the model lives as long
// as the tab's callbacks do. The strip is a function for the same reason that `reqRank` exists:
// each call reads the ranks again, so a new answer shows without rebuilding the tab.
details::RankAward awardOf(Node view, RaiseArmyViewModel& held, AwardKind kind) {
  const std::shared_ptr<RaiseArmyViewModel> model = held.handle();
  return {.model = model,
          .strip = [model, kind] { return stripOf(*model, kind); },
          .reqRank = [model](Callback done) { model->reqEnterRankDetail(done); },
          .showRank = [view, model, kind] { showRankListView(view, *model, static_cast<int>(kind)); },
          .reqAward = [model, kind](Fn<void(const Awards&)> done) { model->reqRankAward(kind, done); },
          .celebrate =
              [view, model, kind](Node, const Awards& awards) {
                // The participation award celebrates with the server's rank, just as the server
                // award does; the player's own rank is used for the personal one.
                const bool isPersonal = kind == AwardKind::personal;
                gUI::showRankRewardView(awards,
                                        {.rank = (isPersonal ? model->ownRank : model->areaRank).text(),
                                         .isServerRank = !isPersonal,
                                         .parent = view});
              }};
}

// Binds a kind to its tiers and award callbacks. The fill keeps its own copy of the tiers, and the
// header is set for the participation tab alone, since the MVP line belongs there.
details::Tab tabOf(Node view, RaiseArmyViewModel& model, AwardKind kind, const char* name,
                   const AwardTiers& tiers) {
  details::Tab tab{
      .name = name,
      .fill = [tiers, kind](ScrollView list, const details::Host&) { listTiers(list, tiers, kind); },
      .award = awardOf(view, model, kind)};
  if (kind == AwardKind::join) {
    tab.header = [shared = model.handle()](Prefab header) { writeJoinHeader(header, *shared); };
  }
  return tab;
}

}  // namespace

void showDetailView(Node view, RaiseArmyViewModel& model, Callback onClose) {
  std::vector<details::Tab> tabs{tabOf(view, model, AwardKind::personal, "个人", model.multiPerRankAward),
                                 tabOf(view, model, AwardKind::area, "区服", model.multiAreaRankAward)};
  // The third tab depends on the theme having participation tiers; without them the panel has two
  // tabs.
  if (!model.tJoinConfig.empty())
    tabs.push_back(tabOf(view, model, AwardKind::join, "参赛奖励", model.tJoinConfig));
  // A participant starts on the personal tab, 1, and a spectator on the server tab, 2. Both exist
  // whether or not the participation tab was added, so the start never points past the end.
  details::showDetailPanel(
      {.parent = view,
       .frame = details::Frame::tall,
       .backIndex = backIndex::next,
       .theme = themeTitle(model.iActiveType),
       .time = model.tCurActiveConfig,
       .countdown = {.afterPlay = "活动时间"},
       .areas = model.tJoinArea,
       .areasLabel = "活动区服",
       .areaLook = gNewUI::battlefieldAreas("assets/image/title/title222.png", 30,
                                            "assets/image/scene/horseRace/image/image35.png"),
       .summary = stringUtil::format(summary, model.sActiveName),
       .rules = rulesOf(model),
       .tabs = std::move(tabs),
       .firstTab = model.isParticipant() ? 1 : 2,
       .onClose = std::move(onClose)});
}

}  // namespace raiseArmy
