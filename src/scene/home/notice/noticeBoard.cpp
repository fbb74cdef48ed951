/*
 * Builds the notice board, a pop-up with picture banners on top and a list of texts that unfold
 * below them. The parts are stacked from top to bottom, each placed by the bottom edge of the one
 * before, so the banners must be laid out before the texts. `createNotice` opens the board and
 * marks it as seen, while `isNoticeDue` reads that mark and the stored silence to decide whether
 * it may open by itself.
 */
#include "scene/home/notice/noticeBoard.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "scene/home/homeViewModel.hpp"
#include "scene/home/notice/noticeLink.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace {

constexpr int boardBackIndex = 5, closedEvent = 33, closedPoint = 4;
constexpr int bannerBehaviour = 2, closeBehaviour = 3;
// The notice stays away until then, once the player has ticked "not today".
const storageData::Slot<int64_t> silencedUntil{storageData::tUserPerData, {"showNoticeTodayTime"}};

Prefab create(std::string_view builder) { return gFabsMgr("home.homeView.noticeFabs").create(builder); }

// Needs the right game ID, a platform other than iOS, and a present time within columns 2 and 3 of
// the row, both ends included.
bool isChannelBannerDue() {
  if (sdk::getGameID() != "2003" || runtimeData::isIOS()) return false;
  const Value& window = serverData::table("rechargeReward")[5][1];
  const int64_t now = timelib::getCurTime();
  return window[2].integer() <= now && now <= window[3].integer();
}

// Puts a part, whose origin is the middle of its top edge, at `y`, and gives the place of its bottom edge.
double stack(Node column, Node part, double y) { return y + column.add(part).setY(y).localBounds().yMax; }

// Owned by its pop-up, so the taps that hold `this` last no longer than the board. It keeps its
// own copy of the notices, and the indices used by the text rows stay valid.
class Board {
 public:
  Board(Popup popup, Notices notices, EntryBar entries)
      : popup_(popup),
        root_(popup.add(create("createBoard"))),
        notices_(std::move(notices)),
        entries_(entries) {
    // The texts begin 20 below the last banner; without banners `addBanners` gives 0 and they
    // begin at 20. `showTexts` uses this position for the scroll height, so it has to come after.
    root_["_gTexts"].setY(addBanners() + 20);
    showTexts(0);
    root_.checkBox("_checkToday").setChecked(silencedUntil.get() != 0).onRelease(silence);
    root_.button("_btnClose").onRelease([popup] {
      gReq::reqClientPoint(closeBehaviour, {gReq::vipAttachment()});
      popup.close();
      gReq::reqSubmitPoint(closedPoint);
    });
  }

 private:
  static void silence(bool isSilent) {
    // Zero lifts the silence, because `isNoticeDue` asks whether the present time is less than the
    // stored one.
    silencedUntil.set(isSilent ? timelib::get24Sec() : 0);
    storageData::saveUserAreaStroage();
  }

  double addBanners() const {
    std::vector<Node> rows;
    for (const PictureNotice& notice : notices_.pictures) rows.push_back(createBanner(notice));
    if (isChannelBannerDue()) rows.push_back(create("createChannelBanner"));
    // With no banners the header is left out too.
    if (rows.empty()) return 0;
    const Node column = root_["_gBanners"];
    double y = stack(column, create("createBannerHeader"), 0);
    // Each row starts 5 below the previous edge: after a header ending at 40, a row 100 high is
    // placed at 45 and ends at 145, and the next starts at 150.
    for (const Node row : rows) y = stack(column, row, y + 5);
    return y;
  }

  Node createBanner(const PictureNotice& notice) const {
    const Prefab row = create("createBanner");
    row["_gPicture"].add(gFileCache::loadPropIcon(notice.banner, gFileCache::IconKind::notice).node);
    row["_txtTitle"].setText(notice.title);
    // A start of 0 stands for a notice without dates, so the line is hidden.
    row.fill("_txtDates", timelib::formatMonthDay(notice.start), timelib::formatMonthDay(notice.end))
        .setVisible(notice.start != 0);
    // Asking for the poster starts its download.
    if (notice.isSummit)
      gFileCache::loadPropIcon(notice.poster, gFileCache::IconKind::popUp).node.removeSelf();
    // The tap keeps its own copy of the notice, and a notice without a link can't be tapped.
    if (!notice.link.empty()) gFunc::setTap(row, [this, notice] { follow(notice); }, 1);
    return row;
  }

  void follow(const PictureNotice& notice) const {
    gMusic::playEffect("button");
    // Reported before the link is followed, since following it may remove the board.
    gReq::reqClientPoint(bannerBehaviour, {gReq::vipAttachment(), concat("6:", notice.banner.propID)});
    gUI::followNotice(notice, popup_, entries_);
  }

  // Rebuilds the whole column for a single open row. Because `expanded` holds at most one index,
  // opening a row closes the one open before, and an empty value closes them all.
  void showTexts(std::optional<size_t> expanded) const {
    const Node column = root_["_gTexts"];
    column.removeChildren();
    double y = 0;
    if (!notices_.texts.empty()) {
      // Added before the rows so that it lies behind them; its height can be set only when the
      // last row's edge is known.
      const Node back = column.add(create("createTextBack"));
      y = stack(column, create("createTextHeader"), 0);
      for (size_t index = 0; index < notices_.texts.size(); ++index) {
        y = stack(column, createTextRow(index, expanded == index), y + 5);
      }
      back["imgBack"].setHeight(y - 40);
    }
    // Measured from the top of the scroll content: a column at 300 whose rows end at 500 gives 300
    // + 500 + 10 = 810.
    const ScrollView list = root_.scroll("_scrollView").setScrollHeight(column.y() + y + 10);
    list.jumpTo(list.getContentPosition());
  }

  Node createTextRow(size_t index, bool isExpanded) const {
    const TextNotice& notice = notices_.texts[index];
    const Prefab row = create(isExpanded ? "createOpenText" : "createClosedText");
    row["_txtTitle"].setText(notice.title);
    // The box follows the text's measured height, so the text must be set first: a text 120 high
    // gets a box of 170.
    if (isExpanded) row["_imgBox"].setHeight(row["_txtContent"].setText(notice.markup).height() + 50);
    const auto toggle = [this, index, isExpanded] {
      gMusic::playEffect("button");
      showTexts(isExpanded ? std::nullopt : std::optional(index));
    };
    gFunc::setTap(row["_gHeading"], toggle, 0.98);
    return row;
  }

  Popup popup_;
  Prefab root_;
  Notices notices_;
  EntryBar entries_;
};

}  // namespace

Popup gUI::createNotice(Callback onClosed, const NoticeOptions& options) {
  if (userModel::data().isOpenNewNotice.isOff()) {
    onClosed();
    return {};
  }
  const auto reportClosed = [onClosed] {
    sdk::submitExtraData(closedEvent);
    onClosed();
  };
  const Popup popup = openPopup(
      {.parent = options.parent, .maskAlpha = 0.5, .backIndex = boardBackIndex, .onClose = reportClosed});
  popup.own<Board>(popup, HomeViewModel::getNoticeInfo(), options.gActiveIcon);
  // Set however the board was opened, so a player who has used the button isn't shown it again by
  // itself.
  userModel::data().hadHomeNotice = true;
  return popup;
}

// The time comparison makes an expired silence end without anyone clearing it.
bool gUI::isNoticeDue() {
  const bool isSilenced = timelib::getCurTime() < silencedUntil.get();
  return !userModel::data().hadHomeNotice && !isSilenced && !HomeViewModel::getNoticeInfo().empty();
}
