// The hero tournament's main screen: the standing, the own row, the round and the way into every panel.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/richText.hpp"
#include "data/storageData.hpp"
#include "gamelib/awards/itemFrame.hpp"
#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/requests/reports.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/heroPK/model/mainLines.hpp"
#include "scene/active/heroPK/model/ruleText.hpp"
#include "scene/active/heroPK/screens/panelSlots.hpp"
#include "scene/shared/chat/embed.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace heroPK {
namespace {

constexpr int captionedRuleButton = 21, enlistPoint = 49;

void say(const char* text) { gUI::toast(text); }

const PrefabModule fabs() { return gFabsMgr("active.heroPK.heroPKMainFabs"); }

// The screen is built once by `create`, then redrawn by `showStanding` whenever the standing
// changes or a phase boundary passes. `showStanding` keeps the round it drew in `shownRace_` and
// starts a one-second `tick`, which compares the clock with that round and either draws again,
// asks the model to re-enter or announces the end. Most buttons send a request first and open
// their panel by name in its callback, so a panel finds its data already in the model.
class HeroPKView : public ModelScene<HeroPKViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raid");
    setFlag(PlayerFlag::isPlay, false);
    createMainView();
  }

  void createMainView() {
    root_ = view().add(fabs().create("createMainView"));
    model_->onChange(root_, Topic::standing, [this] { showStanding(); });
    model_->onChange(root_, Topic::awards, [this] { showAwardNews(); });
    root_["_gRule"].add(gUI::createRuleBtn(captionedRuleButton, ruleRows(model_->config)));
    leaveWith(root_["gTop/btnClose"], [] { gUI::homeORmap(); });
    gUI::onClick(root_["_GroupText/gAreaLink"], [this] { open("servers"); });
    const StoredRecord record = stored();
    // Must be set before the bindings are made and the standing is drawn: `mayEnlist`,
    // `statusLine` and `offerAutoEnlist` read it, and the 0 it starts with means no rank.
    powerRank_ = record.powerRankOrZero();
    // `placeBottom` measures texts, so it has to run after each writing of the bindings; measured
    // earlier it would use the sizes of the old texts.
    bindToModel(*model_, root_, bindings(), {.onWritten = [this] { placeBottom(); }});
    showStanding();
    offerAutoEnlist(record);
    addChat();
    gUI::onClick(root_["_btnEnterAward"], [this] { openAwards(); });
    gUI::onClick(root_["_btnGroups"],
                 [this] { model_->reqMatchDetails(whileOpen([this] { open("bracket"); })); });
    gUI::onClick(root_["_btnWorship"],
                 [this] { model_->reqWorshipList({}, whileOpen([this] { open("worshipList"); })); });
    gUI::onClick(root_["_btnEnlist"], [this] { offerEnlist(); });
    gUI::onClick(root_["_btnListWorship"], [this] { openWorshipSituation(); });
    gUI::onClick(root_["_btnEnterActive"], [this] { openOwnMatches(); });
    // Called once by hand, for the listener above runs only on a later change.
    showAwardNews();
  }

  // Read again only when the award states change, not with each standing.
  void showAwardNews() {
    const auto [qualifier, final] = model_->getRed();
    hasAwardNews_ = qualifier || final;
    root_.update();
  }

  // The round as last reckoned: `showStanding` reckons it again before it updates.
  cui::Bindings bindings() {
    // Returns a copy of the model's round at the moment a binding is read, so each update shows
    // the round as it then stands.
    const auto round = [this] { return model_->tNowRaceInfo; };
    // The comparisons rely on the order of the `Phase` values: anything up to preparation counts
    // as preparation here, and anything above the qualifier as the final.
    const auto isPreparation = [round] { return round().raceState <= Phase::preparation; };
    // An entrant gets neither worship button. For others the two conditions exclude each other,
    // which lets `placeButtons` put both buttons in one place. Only the offer to worship ends with
    // preparation; the view of the worshipped hero stays.
    const auto hasWorshipped = [this] { return !model_->isPlayer && model_->baseMainInfo.hasWorshipped(); };
    const auto mayWorship = [this, isPreparation] {
      return !model_->isPlayer && !model_->baseMainInfo.hasWorshipped() && isPreparation();
    };
    const ActivityTime& time = model_->activeTimeConfig;
    return {{"opensAt", [&time] { return timelib::formatDayHour(time.iStart); }},
            {"closesAt", [&time] { return timelib::formatDayHour(time.aEnd); }},
            {"servers", [this] { return serverLine(model_->tJoinArea).first; }},
            {"hasMoreServers", [this] { return serverLine(model_->tJoinArea).second; }},
            {"rules", [this] { return description(model_->config); }},
            {"status", [this] { return status_; }},
            {"hasAwardNews", [this] { return hasAwardNews_; }},
            {"isQualifierRound", [round] { return round().raceState <= Phase::qualifier; }},
            {"isFinalRound", [round] { return round().raceState > Phase::qualifier; }},
            {"roundLine", [round] { return round().mainTopText; }},
            {"phaseName", [round] { return phaseName(round().raceState); }},
            {"isEntrant", [this] { return model_->isPlayer; }},
            {"showsWorship", mayWorship},
            {"showsWorshipSituation", hasWorshipped},
            {"showsEnlist",
             [this, hasWorshipped, mayWorship, isPreparation] {
               // The two halves add up to "not an entrant, and still in preparation", whether or
               // not the player has worshipped; the power rank must be good enough as well.
               return mayEnlist() && (mayWorship() || (hasWorshipped() && isPreparation()));
             }},
            {"matchStage", [round] { return round().raceState <= Phase::qualifier ? "晋级赛" : "决赛"; }},
            {"hasClaimNews",
             [this, round] { return round().state != RaceState::counting && model_->getRedClaim(); }}};
  }

  // The server link follows its line, the status follows the rules and the scroll ends under the status.
  void placeBottom() {
    const PrefabModule look = fabs();
    const Node area = root_["_GroupText/richTextBottomArea"];
    const Node link = root_["_GroupText/gAreaLink"];
    link.at(area.x() + area.width() + look.number("linkGap"), link.y());
    const Node rules = root_["_GroupText/txtBottom4"];
    const Node status = root_["_GroupText/richTextBottom5"];
    status.at(status.x(), rules.y() + rules.height() + look.number("rulesGap"));
    // Read after the status has been moved, since the scroll height is reckoned from its new
    // position.
    root_.scroll("_scrollBottom")
        .setScrollHeight(status.y() + status.height() + look.number("bottomPadding"));
  }

  // Offered only to a power rank from 1 to `freeRank`, with both ends included: with a free rank
  // of 100, rank 100 is offered it, while 101 and the unranked 0 are not. An empty `freeStr` holds
  // the offer back too.
  void offerAutoEnlist(const StoredRecord& record) {
    const bool isFree = powerRank_ > 0 && powerRank_ <= model_->config.base.freeRank();
    if (!isFree || record.isAutoEnlistShown || model_->freeStr.empty()) return;
    open("autoEnlist");
    // Noted as soon as the panel opens, so closing it without enlisting also counts as shown.
    model_->noteAutoEnlistShown();
  }

  void addChat() {
    const Node ticker = chat::chat({.g = view(),
                                    .cType = 1,
                                    .activityType = activeBigType,
                                    .activeType = activeType,
                                    .areaID = model_->areaID});
    root_.add(ticker).setAnchor(0.5, 0.5).at(root_["_gTicker"].position());
  }

  // The lower bound matters: an unranked player has rank 0, which would otherwise pass as better
  // than the first.
  bool mayEnlist() const { return powerRank_ > 0 && powerRank_ <= model_->config.base.enlistRank(); }

  // The ranking and its own row are built anew for each standing.
  void showStanding() {
    // This may run from a listener while the old timer is still going; without the cancel two
    // timers could work on the same standing.
    tick_.cancel();
    const cui::RowList list = root_.list("_cusScrollView");
    list.clearGroup();
    root_["_gFixed"].removeChildren();
    // Read before the race is reckoned, so that a second passing between cannot make its boundary look past.
    const int64_t drawnAt = timelib::getCurTime();
    // Reckons the model's round anew, which the bindings read in the update below. The copy in
    // `shownRace_` stays as drawn until the next standing.
    const RaceInfo info = model_->getTimeStatusType();
    shownRace_ = info;
    // With a boundary at 1000, a standing drawn at 999 waits for it, while one drawn at 1000 does
    // not and so cannot set off its own redraw.
    isCountingDown_ = info.downTime > drawnAt;
    // Has to come before `root_.update()`, as the status binding only returns this stored text.
    status_ = statusLine(*model_, powerRank_);
    fillList(list, info);
    root_.update();
    placeBottom();
    // Comes after the update because it looks at whether the enlist button is visible.
    placeButtons(info);
    tick_ = gFunc::everySecond(root_, [this](int64_t now) { tick(now); });
    // Writes the countdown at once instead of a second later. If the boundary passed during the
    // drawing, this call already draws the next standing, so `tick_` must be assigned before it
    // for the cancel to reach the new timer.
    tick(timelib::getCurTime());
  }

  void fillList(const cui::RowList& list, const RaceInfo& info) {
    const auto& rows = model_->baseMainRank;
    const double rowHeight = fabs().number("rowHeight");
    // An entrant's list gets one blank row at the end, so the last contestant can be scrolled
    // clear of the pinned own row. With 50 contestants there are 51 rows.
    const int count = static_cast<int>(rows.size()) + (model_->isPlayer ? 1 : 0);
    list.setFuncAndRow(
        {.rowNum = count, .rowHeight = rowHeight, .createItemFunc = [this, info](Node row, int index) {
           const auto& ranks = model_->baseMainRank;
           // Indices start at 1, so row 51 of 50 contestants is the blank one and stays empty; the
           // others read `ranks[index - 1]`.
           if (index > std::ssize(ranks)) return;
           const Prefab item = row.add(fabs().create("createPersonalItem1"));
           item.bind(rowBindings(ranks[index - 1], index, info, false));
           gUI::onClick(item["_rect"], [this, player = ranks[index - 1].key()] { openSituation(player); });
         }});
    // The old row went with the children of `_gFixed`. For a player who is not an entrant the
    // handle stays empty.
    pinned_ = {};
    if (!model_->isPlayer) return;
    const Prefab own = root_["_gFixed"].add(fabs().create("createPersonalItem1")).as<Prefab>();
    own.at(0, -rowHeight / 2);
    const PlayerKey key = model_->ownKey();
    // Put together from the player's own data instead of the ranking, so that it can be shown even
    // when the player is not listed there. The values follow the field order of `RankRow`.
    const RankRow ownRow{key.userID, userModel::data().nickName, key.areaType,
                         model_->baseMainInfo.popularity, model_->baseMainInfo.wins};
    const int rank = model_->ownRank();
    own.bind(rowBindings(ownRow, rank, info, true));
    pinned_ = own;
    open("notice", {.kind = rank});
    // Shows the pinned row while the player's own row in the list is not fully in sight. `d` is
    // the lower edge of that row: with rows of 50, rank 10 and a list height of 300, it is 500. At
    // y = 0 the window ends at 300, so the row is pinned; at y = -250 it spans 250 to 550 and the
    // pin hides; at y = -510 the row has gone off the top and the pin returns. A rank of 0 or less
    // has no row in the list and stays pinned.
    const auto test = [this, rank, list, rowHeight, listHeight = fabs().number("listHeight")] {
      // A scroll can arrive after the next standing has removed the old row and before it has
      // built the new one.
      if (!pinned_.isExist()) return;
      const double y = list.view().getContentPosition().y;  // 0 at the top, negative further down
      const double d = rowHeight * rank;
      pinned_.setVisible(rank <= 0 || listHeight - d <= y || y < -d);
    };
    list.view().onScroll([test](auto) { test(); });
    test();
  }

  cui::Bindings rowBindings(const RankRow& row, int rank, const RaceInfo& info, bool isPinned) const {
    const bool isMedal = rank >= 1 && rank <= 3;
    // With a promotion rank of 64, rank 64 is still in and 65 is out; an unranked player counts as
    // out.
    const bool isOut = rank <= 0 || rank > info.nowPromotionRank;
    // Being out goes before being the own row, so an own row below the cut gets the colour of the
    // others there.
    const char* cell = isOut ? "outCell" : model_->isOwn(row.key()) ? "ownCell" : "plainCell";
    // Without a rank, the number of finalists with a plus sign stands in, such as "64+" for 64
    // finalists.
    std::string shown =
        rank > 0 ? std::to_string(rank) : stringUtil::format("{1}+", model_->config.finalists());
    return {{"name", [name = row.name] { return name; }},
            {"area", [area = gFunc::getPlatString(row.areaType)] { return area; }},
            {"popularity", [n = numlib::Y(static_cast<double>(row.popularity))] { return n; }},
            {"wins", [n = numlib::Y(static_cast<double>(row.wins))] { return n; }},
            {"isMedal", [isMedal] { return isMedal; }},
            {"isPlain", [isMedal] { return !isMedal; }},
            {"medal", [isMedal, rank] { return isMedal ? concat("medal", rank) : std::string(); }},
            {"rank", [shown] { return shown; }},
            {"cellColor", [cell] { return cell; }},
            {"isPinned", [isPinned] { return isPinned; }}};
  }

  // The worship buttons stand left of the enlist button, or in its place when it is hidden.
  void placeButtons(const RaceInfo& info) {
    const double x = fabs().number(root_["_btnEnlist"].isVisible() ? "leftSlot" : "rightSlot");
    for (const char* tag : {"_btnWorship", "_btnListWorship"}) root_[tag].at(x, root_[tag].y());
    const bool isCounting = info.state == RaceState::counting;
    // Grey is for the eye; the handlers of both buttons check for counting themselves and answer
    // with a message.
    gColor::setGray(root_["_btnEnterActive"], isCounting);
    gColor::setGray(root_["_btnListWorship"], isCounting);
  }

  void tick(int64_t now) {
    // The round the standing was drawn for: a binding may reckon the model's round again between two ticks,
    // and the boundary it crossed must still redraw the centre. The line is written by the clock alone.
    const RaceInfo& info = shownRace_;
    root_.rich("_richTextTipTime").setText(countdownLine(info, now));
    // Checked before the boundary, so that an activity that is over is announced and not drawn
    // once more.
    if (hasEnded(model_->activeTimeConfig, now)) {
      tick_.cancel();
      // Once a build, however often the centre redraws after it.
      if (std::exchange(isEndShown_, true)) return;
      gUI::showTextOption({.texts = {"活动已结束"},
                           .okListener = [] { gUI::homeORmap(); },
                           .showType = ShowType::okOnly,
                           .parent = view()});
    } else if (isCountingDown_ && info.downTime <= now) {
      tick_.cancel();
      // When a counting round ends the results have to come from the server, so the model
      // re-enters instead of redrawing the old figures. The timer was cancelled just before,
      // otherwise the request would go out again each second; it starts again with the next
      // `showStanding`.
      if (info.state == RaceState::counting) return model_->reqReentry();
      showStanding();
    }
  }

  void openSituation(const PlayerKey& player) {
    // The round is reckoned at the tap, as the phase may have moved on since the standing was
    // drawn.
    if (model_->getTimeStatusType().raceState <= Phase::preparation) return say("晋级赛后方可查看");
    // Kind 2 opens the list as a viewer, without claims; `openWorshipSituation` passes 1 for the
    // worshipper, who may claim.
    model_->reqSituation(player,
                         whileOpen([this, player] { open("situation", {.kind = 2, .player = player}); }));
  }

  void openWorshipSituation() {
    const RaceInfo& info = model_->getTimeStatusType();
    if (info.raceState <= Phase::preparation) return say("晋级赛后方可查看");
    if (info.state == RaceState::counting) return say("战斗结果统计中");
    // Copied, so that the request and the panel name the same hero even if the model changes
    // before the answer.
    const PlayerKey hero = model_->baseMainInfo.worshipped;
    model_->reqSituation(hero, whileOpen([this, hero] { open("situation", {.kind = 1, .player = hero}); }));
  }

  void openOwnMatches() {
    const RaceInfo& info = model_->getTimeStatusType();
    if (info.state == RaceState::counting) return say("战斗结果统计中");
    // The phase at the tap travels with the request and chooses the panel's title. The opening is
    // noted only when the answer has come.
    model_->reqMatch(whileOpen([this, phase = info.raceState] {
      model_->noteMatchesOpened();
      open("ownMatch", {.kind = static_cast<int>(phase)});
    }));
  }

  void openAwards() {
    model_->reqAwardView(whileOpen([this] { open("awards"); }));
  }

  void offerEnlist() {
    gReq::reqClientPoint(enlistPoint, {"1:" + std::to_string(userModel::data().vipLV)});
    const Base& base = model_->config.base;
    const bool hasWorshipped = model_->baseMainInfo.hasWorshipped();
    // The dialog names the full price, but the gold needed is less the refund of the worship: at
    // prices of 500 and 200, a worshipper needs 300.
    const int64_t price =
        hasWorshipped ? mathlib::subtracted(base.enlistPrice(), base.worshipPrice()) : base.enlistPrice();
    gNewUI::createItemFrame({.format = Award::gold(base.enlistPrice()),
                             .fragment = "元宝",
                             .num = base.enlistPrice(),
                             .text1 = "是否使用",
                             .text2 = "报名参赛？",
                             .text3 = hasWorshipped ? "（报名将撤销当前的膜拜并返还膜拜费用）" : "",
                             .text3Color = gColor::green,
                             .okListener = [this, price, hasWorshipped] { enlist(price, hasWorshipped); }});
  }

  void enlist(int64_t price, bool hasWorshipped) {
    // Checked at the confirmation, since the dialog may have stayed open past the last day for
    // enlisting.
    if (model_->btnToast()) return say("仅可在备战日报名");
    if (price > userModel::data().gold) {
      gUI::gotoRecharge();
      return;
    }
    model_->reqEnlist(
        whileOpen([this, hasWorshipped] { open("enlisted", {.kind = hasWorshipped ? 2 : 1}); }));
  }

  // Parent and model are filled in here for every panel, so callers give only the kind and the
  // player.
  void open(std::string_view name, PanelArgs args = {}) {
    args.parent = view();
    args.model = model_;
    openPanel(name, args);
  }

  Prefab root_;
  Node pinned_;
  Task tick_;
  std::string status_;  // told once a standing: telling it notes a fall
  int64_t powerRank_ = 0;
  bool hasAwardNews_ = false;
  bool isEndShown_ = false;
  RaceInfo shownRace_;
  // Whether the standing was drawn before its boundary: one drawn past it, as from a damaged end, would
  // only be drawn again at once.
  bool isCountingDown_ = false;
};

const RegisteredScreen<HeroPKView, HeroPKViewModel> registration{"active.heroPKView"};
// It opens on its ranking, whose rows are laid out as the player's own.
const OpeningPictures opening{
    "active.heroPKView",
    {.builders = {"active.heroPK.heroPKMainFabs:createMainView",
                  "active.heroPK.heroPKMainFabs:createPersonalItem1", "shared.chat.boxFabs:createStrip"}}};

}  // namespace
}  // namespace heroPK
