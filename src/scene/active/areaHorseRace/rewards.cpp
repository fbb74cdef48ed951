// The team reward tiers, their phase strip and the claim.
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"

namespace areaHorseRace {
namespace {

std::string captainText(const PlayerKey& captain) {
  return concat(captain.userID, "（", gFunc::getPlatString(captain.area), "）");
}

// Builds the columns and the own row for the ranking box. A captain id of 0 marks an unlisted
// team, whose name and captain then read "无", while its distance is printed either way.
boss::RankColumns teamColumns(const OwnTeamRank& own) {
  const bool isListed = own.captain.userID != 0;
  return {.titles = {"队名", "队长编号（区服）", "队伍成绩"},
          .cells = [](const boss::RankRow& row) -> std::array<std::string, 3> {
            return {row.name, captainText(row.key), std::to_string(row.score)};
          },
          .ink = [](int place) -> std::string {
            // Indexed by place - 1, so place 2 gives "deepYellow". The range test has to come
            // before the index: for place 0 the cast to size_t would wrap to a huge number. Place
            // 4 and beyond, and 0 or less, take "lightWhite".
            static constexpr std::array<const char*, 3> podium{"red", "deepYellow", "green"};
            return place >= 1 && place <= 3 ? podium[size_t(place - 1)] : "lightWhite";
          },
          .own = {isListed ? own.name : "无", isListed ? captainText(own.captain) : "无",
                  std::to_string(own.distance)}};
}

constexpr int stripType = 16, stripButton = 153;

// The first place's picture for a tier from the first three places, else "第N名" or "第N~M名".
Node tierTitle(int first, int last) {
  static constexpr std::array<const char*, 3> places{"first", "second", "third"};
  // The choice rests on `first` alone. A tier from 4 to 10 goes on to the number images as "4~10",
  // and one from 11 to 11 as "11".
  if (first >= 1 && first <= 3)
    return newImage(concat("assets/image/num/56/", places[size_t(first - 1)], ".png"));
  const Node title = newGroup();
  const Node before = title.add(newImage("assets/image/num/60/di.png"));
  const Node number = gUI::createNumImg(
      {.num = first == last ? concat(first) : concat(first, "~", last), .imgType = 56, .parent = title});
  layout::centerInX(0, {before, number, title.add(newImage("assets/image/num/60/ming.png"))});
  return title;
}

}  // namespace

boss::RankListLook teamListLook() { return {.maskAlpha = 0.5, .frame = Size{700, 1100}, .listHeight = 710}; }

boss::TierCardOptions tierCard(const TierRow& first, const TierRow& second) {
  // The rows may come in either order, so the kind decides which list goes under which picture:
  // kind 1 under alliance1, the other under alliance2. The title is taken from `first` whatever
  // its kind, which relies on both rows covering the same places.
  const bool isFirstShownFirst = first.kind == 1;
  const TierRow& shownFirst = isFirstShownFirst ? first : second;
  const TierRow& shownSecond = isFirstShownFirst ? second : first;
  std::vector<boss::CardAwards> lists{
      {"assets/image/scene/horseRace/tip/alliance1.png", Award::listFrom(shownFirst.awards)},
      {"assets/image/scene/horseRace/tip/alliance2.png", Award::listFrom(shownSecond.awards)}};
  // Measured before the lists are moved into the options below, since a moved-from vector can no
  // longer be relied on to hold them.
  const double height = boss::listedCardHeight(lists);
  return {.title = [from = first.first, to = first.last] { return tierTitle(from, to); },
          .lists = std::move(lists),
          .look = boss::listedCardLook(),
          .height = height};
}

namespace {

// Takes the rows two at a time, so they must already be sorted with the two kinds of a tier side
// by side, as sortTiers leaves them.
void buildTiers(ScrollView scroll, const std::vector<TierRow>& rows) {
  const double cardX = layout().number("tierX"), cardGap = layout().number("tierGap");
  // With a gap of 10 and cards 200 and 300 high, the cards stand at 10 and 220 and the scroll
  // height is 530, which keeps a gap below the last card too.
  double y = cardGap;
  // Written as at + 1 < size, not at < size - 1, because the unsigned size would wrap on an empty
  // list.
  for (size_t at = 0; at + 1 < rows.size(); at += 2) {
    const boss::TierCard card = boss::createTierCard(tierCard(rows[at], rows[at + 1]));
    scroll.add(card.node).at(cardX, y);
    y += card.height + cardGap;
  }
  scroll.setScrollHeight(y);
}

class TeamRewards {
 public:
  TeamRewards(Node view, ModelHandle model, Popup popup)
      : view_(view), model_(std::move(model)), popup_(popup) {
    root_ = popup.add(createPiece("createRewards")).as<Prefab>();
    popup.closeWith(root_["_btnClose"]);
    buildTiers(root_.scroll("_scroll"), model_->tierRows);
    buildStrip();
  }

 private:
  // Runs at opening, after a claim and after the settlement's answer. The old strip is removed
  // first so that strips don't pile up, and values such as `noJoin` are worked out afresh from the
  // model.
  void buildStrip() {
    const Node holder = root_["_gStrip"];
    if (!holder) return;
    holder.removeChildren();
    const ModelHandle& model = model_;
    holder.add(phaseStrip::createDtime({
        .model = model,
        .marks = marks_,
        .activeType = stripType,
        .timeConfig = model->activeTimeConfig,
        .strRank = "队伍排名：",
        .btnStr = "队伍榜单",
        .iRank = model->teamRank,
        .noJoin = !model->isPlayer,
        .rankColor = Color::hex(0xFEE959),
        .fontSize = 26,
        .btnType = stripButton,
        .parent = root_,
        .imgHaveGetXY = layout().point("stampAt"),
        .onRank = [this] { openList(); },
        .onClaim = [this] { claim(); },
        .onSettle = [this] { model_->reqEnterAwardList(root_.whileAlive([this] { buildStrip(); })); },
    }));
  }

  // The answer's handler keeps its own copies of the view and the model instead of using `this`.
  // The columns are made when the answer arrives, so the own row shows what the model holds by
  // then.
  void openList() {
    gMusic::playEffect("button");
    const Node view = view_;
    const ModelHandle model = model_;
    model->reqRankList(boss::RankKind::personal, root_.whileAlive([view, model](const boss::RankList& list) {
      const boss::RankLook look{.columns = teamColumns(model->myRankListInfo), .list = teamListLook()};
      // While teams form there is no ranking, whatever the answer holds.
      if (model->getFormingStatus().status != Forming::forming)
        return void(boss::showRankList(view, boss::RankKind::personal, list, look));
      // Passes on the own rank and score but not the rows, then lays the notice piece over the
      // box.
      const Popup popup = boss::showRankList(view, boss::RankKind::personal,
                                             {.ownRank = list.ownRank, .ownScore = list.ownScore}, look);
      popup.add(createPiece("createNoRanking"));
    }));
  }

  // Uses the same "stampAt" point as the strip does, so the two agree on where the stamp belongs.
  // The strip is rebuilt through buildStrip() and not patched in place.
  void claim() {
    boss::claimAndStamp({.screen = view_,
                         .model = model_,
                         .stampHolder = root_,
                         .stampAt = layout().point("stampAt"),
                         .rebuildStrip = [this] { buildStrip(); },
                         .afterClaim = [] {},
                         .congratulate = boss::showFramedCongratulation});
  }

  const Node view_;
  const ModelHandle model_;
  const Popup popup_;
  // Made once for each window and shared with each strip that buildStrip() makes, so the marks
  // carry over when the strip is replaced.
  const std::shared_ptr<phaseStrip::StripMarks> marks_ = std::make_shared<phaseStrip::StripMarks>();
  // Set in the constructor's body, hence not const. It must be set before buildStrip(), which
  // looks up the holder in it.
  Prefab root_;
};

}  // namespace

// The callbacks inside TeamRewards hold a bare `this`, so the object is given to the popup to own
// and isn't left as a local here.
void showTeamRewards(Node view, const ModelHandle& model, Callback closed) {
  const Popup popup = gUI::openPopup({.parent = view, .maskAlpha = 1, .isCentred = false, .onClose = closed});
  popup.own<TeamRewards>(view, model, popup);
}

}  // namespace areaHorseRace
