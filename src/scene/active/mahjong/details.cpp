/*
 * Opens the details dialog with two tabs, the rank awards by bands of places and the set awards by
 * tile kind. The rank rows come flat from the model and are first grouped into bands. Both lists
 * are filled through listOneATick, whose row builders return the height they used so that the next
 * row can stand below. The rank strip, the award request and its popup work through copies of the
 * shared model held by the callbacks, so they read its state when they run.
 */
#include "gamelib/awards/awardBox.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/player/redPoint.hpp"
#include "platform/display/image.hpp"
#include "scene/active/mahjong/panels.hpp"
#include "scene/shared/details/awardTiers.hpp"
#include "scene/shared/details/detailDialog.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace mahjong {
namespace {

constexpr int rankAwardKind = 4;

// A band of places pays two sections, each under its own heading.
struct Band {
  int first = 0, last = 0;
  // Index 0 holds section 1 and index 1 holds section 2.
  std::array<Awards, 2> sections;
};

// Only the last band is compared, so the rows of one band must be neighbours. Rows for places 1, 1
// and 2 give two bands; a section without a row stays empty.
std::vector<Band> bandsOf(const std::vector<RankReward>& rows) {
  std::vector<Band> bands;
  for (const RankReward& row : rows) {
    if (bands.empty() || bands.back().first != row.first) bands.push_back({row.first, row.last, {}});
    // Any section number but 2 goes to the first place, and a later row for the same section
    // replaces the earlier one.
    bands.back().sections[row.section == 2 ? 1 : 0] = row.awards;
  }
  return bands;
}

// Gives the height it takes in the list. Each section stands under the one before; each line of icons past
// the first makes the card taller.
double addBand(ScrollView list, const Band& band, double top) {
  const PrefabModule layout = gFabsMgr(layoutPath);
  const double sectionLine = layout.number("bandSectionLine"), sectionGap = layout.number("bandSectionGap");
  const Prefab card = list.add(gFabsMgr("common.activeDetailViewFabs").create("createAwardItem_2"));
  card.at(list.width() / 2, top);
  card["_gRank"].add(details::createRankTitle(band.first, band.last, details::RankRule::byExact));
  double shift = 0;
  // Counted over both sections, as the card's background covers them together.
  int lines = 0;
  for (size_t section = 0; section < band.sections.size(); ++section) {
    const Awards& awards = band.sections[section];
    // An empty section still takes one line, which keeps room for its heading.
    const int rows = std::max(gUI::awardRowCount(awards), 1);
    card.add(newImage(layout.picture("sectionHeading", {{"section", section + 1}})))
        .at(layout.point("bandHeadingAt") + Point{0, shift});
    card["_gAward"].add(gUI::createAwardIconTable(awards)).at(layout.point("bandIconsAt") + Point{0, shift});
    // With a line of 100 and a gap of 20, a first section of two lines puts the second one 220
    // lower.
    shift += sectionLine * rows + sectionGap;
    lines += rows;
  }
  // Each of the two sections counts at least one line, so even the smallest card is the base plus
  // one icon line.
  const double height = layout.number("bandBase") + (lines - 1) * layout.number("bandIconLine");
  // The overlap is left out of the height reported, so the next card begins over this one's lower
  // edge.
  return card["_imgBg"].setHeight(height).height() - layout.number("bandOverlap");
}

void listBands(ScrollView list, const std::vector<Band>& bands) {
  // The bands are copied into the builder because it runs after this call has returned. Its index
  // starts at 1.
  details::listOneATick(list, static_cast<int>(bands.size()), [list, bands](int index, double top) {
    return addBand(list, bands[index - 1], top);
  });
}

// Without a place the rank is outside, for which the strip has the notInRange text. It is built
// anew at each call, so a fresh standing shows up.
phaseStrip::StripOptions stripOf(const MahjongViewModel& model) {
  const auto place = model.standing.place();
  const Rank rank = place ? Rank(*place) : Rank::outside();
  return {.activeType = activeType2,
          .awardType = rankAwardKind,
          .rankBtnType = phaseStrip::RankKind::whileRunning,
          .strRank = "队伍排名：",
          .btnStr = "队伍榜单",
          .iRank = rank,
          .notInRange = "暂无排名",
          .myRank = rank};
}

void listSets(ScrollView list, const std::vector<SetReward>& rows) {
  const double centre = list.contentSize().width / 2;
  const double setRowHeight = layoutNumber("setRowHeight"), setStep = layoutNumber("setStep"),
               setIconScale = layoutNumber("setIconScale");
  const int setColumns = static_cast<int>(layoutNumber("setColumns"));
  // Everything is captured by value, the rows included, so the builder does not depend on the
  // caller's list during later ticks.
  details::listOneATick(list, static_cast<int>(rows.size()), [=](int index, double top) {
    const SetReward& row = rows[index - 1];
    const Prefab item = list.add(createPiece("createSetRow")).as<Prefab>();
    // The card is placed by its middle, half a base height under the top it was given.
    item.at(centre, top + setRowHeight / 2);
    item.bind(
        {{"kind", [kind = row.kind] { return kind; }}, {"score", [score = row.score] { return score; }}});
    for (size_t slot = 0; slot < row.awards.size(); ++slot) {
      const double column = static_cast<double>(slot % setColumns),
                   line = static_cast<double>(slot / setColumns);
      item["_gAwards"]
          .add(gUI::createIconWithNum(row.awards[slot]))
          .at(column * setStep, line * setStep)
          .setScale(setIconScale);
    }
    // Each further line of awards makes the card taller downwards.
    const double extra = setStep * std::max(gUI::awardRowCount(row.awards, setColumns) - 1, 0);
    item["_imgBg"].setHeight(item["_imgBg"].height() + extra);
    // The further lines are part of the height, so the next card starts below them.
    return setRowHeight + extra;
  });
}

}  // namespace

void showDetails(Node view, const SharedModel& model, Callback onClose) {
  // Noted before the dialog opens; leaving the table later keeps the dot for a rank award only if
  // the details have been opened.
  model->markDetailsOpened();
  // The dot is only raised here. Lowering it is left to leaveMarks.
  if (model->rankAwardWaits(timelib::getCurTime())) RedPoint("mahjongView").setFlag(true);
  const details::RankAward award{
      .model = model,
      .strip = [model] { return stripOf(*model); },
      .reqRank = [model](Callback done) { model->reqTeamRank(done); },
      .showRank = [view, model] { showTeamRank(view, model); },
      .reqAward = [model](Fn<void(const Awards&)> done) { model->reqGetAward(done); },
      .celebrate =
          [model](Node over, const Awards& awards) {
            // The place is read when the award arrives, so the text uses the standing of that
            // moment.
            gNewUI::createGetAwardView(
                {.parent = over,
                 .tAward = awards,
                 .text = stringUtil::format("恭喜大人队伍获得第{1}名", model->standing.rank.text())});
          }};
  // The dates run from the start of the teaming to the end of the play. The rank tab carries the
  // award with its strip and requests; the preview tab has none and gives a panel size of its own.
  details::showDetailPanel(
      {.parent = view,
       .maskAlpha = 0.4,
       .theme = "雀神争霸赛",
       .time = model->activeTimeConfig,
       .dates = timelib::formatDate(model->activeTimeConfig.iStart) + "-" +
                timelib::formatDate(model->activeTimeConfig.aEnd),
       .countdown = {.toStart = "组队倒计时", .afterPlay = "活动时间"},
       .areas = model->areaList,
       .areasLabel = "参与区服",
       .areasUnit = "区",
       .areaCut = {.width = layoutNumber("areaLineWidth")},
       .summary =
           "跨服四人组队，组队期结束后完成任务即可获得次数进行摸牌，队伍同一牌色打出4张即可全员领取奖励和"
           "队伍分数，最终根据队伍分数排名获得排名奖励。",
       .rules = model->tRule,
       .tabs = {{"排名奖励",
                 [model](ScrollView list, const details::Host&) {
                   listBands(list, bandsOf(model->personAward));
                 },
                 award},
                {"奖励预览",
                 [model](ScrollView list, const details::Host&) { listSets(list, model->mahjongAward); },
                 std::nullopt,
                 {},
                 {},
                 {},
                 layoutNumber("previewPanel")}},
       .onClose = onClose});
}

}  // namespace mahjong
