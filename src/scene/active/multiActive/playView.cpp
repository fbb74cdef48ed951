/*
 * Runs the play view of a theme: a target, a slot with the item to use, a use button, two rankings
 * and a ticker of notices. A use goes to the model as a request; its answer updates the model, and
 * the view then plays an animation, shows the reward popup and puts slot and target back. The
 * texts and switches on screen are bindings that read the view's flags, so a flag has to be set
 * before the root is updated. A timer watches for the end of play and of settlement and reshapes
 * the view at each.
 */
#include "scene/active/multiActive/playView.hpp"

#include "cUI/button.hpp"
#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/rowList.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/awards/rewardView.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/engine.hpp"
#include "scene/active/multiActive/itemStore.hpp"
#include "scene/active/multiActive/layers.hpp"
#include "scene/shared/rankStrip/rankStrip.hpp"
#include "scene/shared/ticker/ticker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace multiActive {
namespace {

const PrefabModule layout = gFabsMgr("active.multiActiveView.multiActiveViewFabs");

class PlayView {
 public:
  PlayView(Node group, std::shared_ptr<MultiActiveViewModel> model, int shopPropID, Callback close)
      : group_(group), model_(std::move(model)), shopPropID_(shopPropID), close_(std::move(close)) {
    const auto row = model_->theme();
    // Without a configuration row a default one stands in, so the bindings can read theme_
    // unconditionally.
    theme_ = row ? *row : ThemeRow{};
    model_->chooseFiveAtOnce(false);
    // Has to be known before build, which derives isFiveHidden_ from it. The call also toasts
    // outside the day's hours, so opening the view then tells the player at once.
    isInHours_ = model_->checkCanDropPropTime();
    build();
  }

 private:
  std::string folder() const {
    return gFileCache::packFolder(gFileCache::LoadType::active, model_->activeID) + "/";
  }
  bool inSettlement() const { return isSettling(model_->timeConfig, timelib::getCurTime()); }

  void build() {
    root_ = group_.add(layout.create("createPlayView"));
    root_.image("_imgBg").setPicture({folder() + "bg2.jpg", BaseDir::documents});
    root_.image("_imgName").setPicture({folder() + "name.png", BaseDir::documents});
    target_ = root_["_gTarget"];
    slot_ = root_["_gSlot"];
    // An item in the slot opens the store at the held items, an empty slot at the shop. The store
    // hangs on the parent group, beside this view, and reports the chosen item back to drawSlot.
    gFunc::setTap(slot_, [this] {
      gMusic::playEffect("button");
      showItemStore(group_.parent(), model_,
                    {.openIndex = item_ ? ItemStoreOptions::Page::warehouse : ItemStoreOptions::Page::shop,
                     .listener = group_.whileAlive([this](int propID) { drawSlot(propID); })});
    });
    buttonGroup_ = root_["_gButton"];
    root_.button("_gButton/btn").onRelease([this] { use(); });
    root_.checkBox("_chkFive").onRelease([this](bool isChecked) {
      gMusic::playEffect("button");
      model_->chooseFiveAtOnce(isChecked);
      root_.update();
    });
    rankArea_ = root_["_gRanks"];
    isFiveHidden_ = !userModel::data().isOpenFiveUse.isOn() || !isInHours_;
    // Bound before showStatus, which relies on root_.update to bring its flags to the screen.
    bindToModel(*model_, root_, bindings());
    showStatus();
    buildTabs();
    watchSettlement();
    showNotices();
    gFunc::setTap(root_["_imgClose"], [this] { closeView(); });
  }

  cui::Bindings bindings() {
    return {{"notice", [this] { return theme_.notice(3); }},
            {"isLocal", [this] { return !model_->isCrossServer(); }},
            {"isCross", [this] { return model_->isCrossServer(); }},
            {"countdown", [this] { return settlementCountdown(model_->timeConfig, timelib::getCurTime()); }},
            {"hasCountdown",
             [this] {
               return !hasCountdownEnded_ &&
                      !settlementCountdown(model_->timeConfig, timelib::getCurTime()).empty();
             }},
            {"closePicture", [this] { return model_->isAreaFlag ? "crossClose" : "localClose"; }},
            {"isStopped", [this] { return isStopped_; }},
            {"showsUse", [this] { return isInHours_ && !isAnimating_ && !isStopped_; }},
            {"useCaption", [this] { return concat(model_->isOnekey ? "五连" : "", theme_.buttionTxt); }},
            {"buttonText", [this] { return theme_.buttionTxt; }},
            {"limitLv", [this] { return model_->limitLv; }},
            {"offersFive", [this] { return offersFive() && !needsVip(); }},
            {"needsVip", [this] { return offersTip() && needsVip(); }},
            {"showsFiveTip", [this] { return offersTip() && !needsVip() && item_.has_value(); }}};
  }

  // The choice of five at once follows the slot as last drawn, not the answer that has just come in.
  bool offersFive() const { return !isFiveHidden_ && item_.has_value(); }
  // Waits for the first drawn slot, as targetStands_ starts out true before the target has been
  // looked at.
  bool offersTip() const { return !isFiveHidden_ && hasDrawnSlot_ && targetStands_; }
  // With limitLv at 8, level 7 still needs the higher level and level 8 does not.
  bool needsVip() const { return targetStands_ && userModel::data().vipLV < model_->limitLv; }

  void closeView() const {
    gMusic::playEffect("button");
    close_();
  }

  // Also the way back after a use: the hop moves the target by relative steps, so its tweens are
  // cancelled and it returns to a fixed point. The picture type is asked of the model anew at each
  // draw.
  void drawTarget() {
    target_.removeChildren();
    target_.cancelTweens();
    const Node role =
        target_.add(newImage({concat(folder(), "role", model_->getImgType(), ".png"), BaseDir::documents}));
    target_.at(layout.point("targetAt")).show();
    bob_ = animations::upDownAction(role);
  }

  // Runs when the view is built and again when play ends. In settlement, or when the target was
  // not standing at opening, the use button goes for good and the target is hidden; otherwise
  // target and slot are drawn.
  void showStatus() {
    const bool isSettling = inSettlement();
    if (isSettling || bossStatus_ != BossStatus::standing) {
      // Settlement also empties the slot, which may still show an item from play.
      if (isSettling) {
        slot_.removeChildren();
        isFiveHidden_ = true;
      }
      isStopped_ = true;
      root_.update();
      target_.hide();
      return;
    }
    drawTarget();
    drawSlot();
  }

  // Tries the wanted item, then the one the view was opened with, then the first held in
  // configuration order. An item counts only while some are held, so using up the last one moves
  // on to the next candidate. A shopPropID_ of 0 means none was given.
  std::optional<int> pickItem(std::optional<int> item) const {
    if (item && userModel::propNumber(*item) > 0) return item;
    if (shopPropID_ && userModel::propNumber(shopPropID_) > 0) return shopPropID_;
    const auto held = model_->heldItems();
    if (held.empty()) return std::nullopt;
    return held.front();
  }

  void drawSlot(std::optional<int> item = std::nullopt) {
    slot_.removeChildren();
    item_ = pickItem(item);
    hasDrawnSlot_ = true;
    // Records the target's state at this draw; the tips for five at once read this and not the
    // live figure.
    targetStands_ = model_->info.blood > 0;
    // The empty slot greys the button, and use() turns such a press away.
    gColor::setGray(buttonGroup_, !item_);
    root_.update();
    if (!item_) return void(slot_.add(layout.create("createEmptySlot")));
    slot_.add(gUI::createIconWithNumNotTap(Award::prop(*item_, userModel::propNumber(*item_))));
  }

  void use() {
    gMusic::playEffect("button");
    // The hours are tested again here, since isInHours_ dates from the opening and the day's play
    // may have ended meanwhile.
    if (!item_ || !model_->checkCanDropPropTime()) return;
    const int item = *item_;
    // The busy node carries the held flag from the request to the popup. It is removed by lift, by
    // the toast branch of used(), or by showPopup, so a new way out of a use has to remove it too.
    const Node busy = newGroup(group_);
    holdFlag(busy, PlayerFlag::isPlay, false);
    const auto lift = [busy] { busy.removeSelf(); };
    if (model_->isOnekey) {
      // Holding 3 sends 3, holding 8 sends 5. The number is fixed before the request because the
      // held count changes with the use.
      const int64_t n = std::min<int64_t>(5, userModel::propNumber(item));
      return model_->reqFiveUse(
          item, n, group_.whileAlive([this, item, n, busy](const Value&) { used(item, n, busy); }), lift);
    }
    model_->reqPropAck(item, group_.whileAlive([this, item, busy] { used(item, 1, busy); }), lift);
  }

  // Runs after the model has taken in the answer. If the target is down and isMykill is unset, a
  // toast replaces animation and popup and the view is restored at once. The rankings are rebuilt
  // either way.
  void used(int item, int64_t n, Node busy) {
    if (model_->info.blood <= 0 && !model_->isMykill) {
      gUI::toast(model_->killText);
      busy.removeSelf();
      restore();
    } else {
      playAnimation(item, n, busy);
      showNotices();
    }
    rebuildRanks();
  }

  // Lifts the slot, makes the target hop, shows the damage and then hands over to the theme's own
  // effect. Each path ends in the shared finish, which opens the popup.
  void playAnimation(int item, int64_t n, Node busy) {
    const Node mask = cui::newMaskLayer(group_);
    const Node stage = newGroup(group_);
    const UseAnimation kind = theme_.animation;
    const bool isSlow = kind == UseAnimation::rain;
    // Shared, because both the tap on the mask and the end of the effect may call it.
    auto finish = std::make_shared<Callback>();
    *finish = [this, mask, stage, item, n, busy] {
      // The first call removes the stage, so a second one stops here and the popup opens once.
      if (!stage) return;
      mask.removeSelf();
      stage.removeSelf();
      showPopup(item, n, busy);
    };
    // Takes the use button away until restore() clears it, after the popup has closed.
    isAnimating_ = true;
    root_.update();
    gMusic::playEffect("drop");
    // A tap skips the animation, but not in the first 200 ms, so the press that started the use
    // does not end it as well.
    mask.after(200ms, [mask, finish] { mask.onTap([finish](const Touch&) { return (*finish)(), true; }); });
    // Tied to the stage: if a tap has already finished the animation, the remaining steps are
    // dropped and restore() sets the slot right.
    slot_.to({.time = isSlow ? 200ms : 50ms,
              .y = -layout.number("lift"),
              .isRelative = true,
              .onComplete = stage.whileAlive([=, this] {
                const Millis hop = isSlow ? 100ms : 50ms;
                target_.to({.time = hop,
                            .y = -layout.number("hop"),
                            .isRelative = true,
                            .onComplete = target_.whileAlive([this] {
                              target_.to({.time = 100ms, .y = layout.number("hop"), .isRelative = true});
                            })});
                slot_.hide();
                showDamage(stage, item, isSlow);
                // Prepares the next item while the slot is out of sight. With none of this item
                // left, pickItem chooses another.
                drawSlot(userModel::propNumber(item) > 0 ? std::optional(item) : std::nullopt);
                slot_.hide();
                ownPart(stage, kind, item, finish);
              })});
  }

  // Shows the hurt of a single item, also after a use of several. The two tweens run side by side,
  // so the number fades while it rises.
  void showDamage(Node stage, int item, bool isSlow) const {
    const Node number =
        stage.add(gUI::createNumImg({.num = concat("-", model_->getPropHurt(item)), .imgType = 12}))
            .setAnchor(0.5, 0)
            .at(layout.point("damageAt"));
    const Millis rise = isSlow ? 1000ms : 100ms;
    number.to({.time = rise, .y = 0});
    number.to({.time = rise, .alpha = 0});
  }

  // Plays one of three effects. Each must reach finish by itself, or the mask would stay until the
  // player taps it.
  void ownPart(Node stage, UseAnimation kind, int item, const std::shared_ptr<Callback>& finish) const {
    // The key is tested first because at() throws on a missing one.
    const Resource light{model_->tPropLightPath.contains(item) ? model_->tPropLightPath.at(item) : "",
                         BaseDir::documents};
    if (kind == UseAnimation::rain) {
      const int width = static_cast<int>(layout.number("rainWidth"));
      const double fall = layout.number("rainFall");
      // Drop i fades in over 20 × i ms and then falls for 500 ms, so the first starts falling at
      // 20 ms and the last would at 2000 ms.
      for (int i = 1; i <= 100; ++i) {
        // Places the drop at x from 1 to the width; rainWidth has to be at least 1, as the
        // remainder by zero is undefined.
        const Node drop = stage.add(newImage(light)).at(1 + std::rand() % width, 0).setAlpha(0);
        drop.to({.time = Millis(20 * i),
                 .alpha = 1,
                 .onComplete = drop.whileAlive([drop, i, fall, finish, stage] {
                   // The first drop alone ends the effect: it lands at 520 ms and finish follows
                   // at 720 ms, taking the stage and the later drops with it.
                   drop.to({.time = 500ms, .y = fall, .isRelative = true, .onComplete = [i, finish, stage] {
                              if (i == 1) stage.after(200ms, [finish] { (*finish)(); });
                            }});
                   // The fade fills the last 200 ms of the fall. Every fifth drop sounds as it
                   // lands: the 1st, 6th, 11th and so on.
                   drop.to({.time = 200ms, .delay = 300ms, .alpha = 0, .onComplete = [i] {
                              if (i % 5 == 1) gMusic::playEffect("rain");
                            }});
                 })});
      }
      return;
    }
    const Node image = stage.add(newImage(light)).at(layout.point("lightAt"));
    animations::popIn(image);
    if (kind == UseAnimation::shrink) {
      gMusic::playEffect("findBeauty");
      // The picture stands for 200 ms, shrinks for 150 ms, and finish comes 400 ms after the
      // start.
      stage.after(200ms, [image, stage, finish] {
        image.to({.time = 150ms, .scale = 0});
        stage.after(200ms, [finish] { (*finish)(); });
      });
      return;
    }
    // The flight lasts 500 ms but the picture is fully faded after 400 ms, so finish can cut off
    // the rest unseen, 600 ms after the start.
    stage.after(200ms, [image, finish] {
      gMusic::playEffect("flyup");
      image.to({.time = 500ms, .y = layout.number("flyToY")});
      image.to({.time = 200ms, .delay = 200ms, .alpha = 0, .onComplete = [finish] { (*finish)(); }});
    });
  }

  // Releases the busy node first, since the use itself is over. The points take n into account,
  // and with none the congratulation line stays empty. Closing the popup calls restore(), which
  // makes the next use possible.
  void showPopup(int item, int64_t n, Node busy) {
    busy.removeSelf();
    const int64_t points = mathlib::scaled(model_->getPropHurt(item), n);
    gUI::showRewardView(
        model_->tReward,
        {.sCongra = points > 0 ? concat("活动积分 +", points, "       活动分数 +", points) : "",
         .congraColor = Color::hex(0x2BB500),
         .congraSize = 26,
         .title = layout.picture("rewardTitle"),
         .frame = layout.picture("rewardFrame"),
         .height = gUI::RewardViewOptions::Height::allRows,
         .maskAlpha = 0.7,
         .holdsSound = true,
         .parent = group_,
         .backIndex = backIndexOf(Layer::playReward),
         .onClose = group_.whileAlive([this] { restore(); })});
  }

  // Ends a use by bringing back slot, button and target. Once settlement has begun it does
  // nothing, so showStatus's cleared state is kept.
  void restore() {
    if (bossStatus_ != BossStatus::standing || inSettlement()) return;
    // Back in place also after the use that brought the target down, which lifted it too.
    slot_.show().at(layout.point("slotAt"));
    // Cleared before drawSlot, whose update then shows the use button again.
    isAnimating_ = false;
    drawSlot(item_);
    drawTarget();
  }

  double listHeight() const {
    return layout.number(model_->isCrossServer() ? "crossListHeight" : "localListHeight");
  }

  // Pictures on a local theme, words on a cross-server one.
  void buildTabs() {
    const Node tabs = root_["_gTabs"];
    tabs.removeChildren();
    rankTabs_.clear();
    const bool isCross = model_->isCrossServer();
    // A local tab takes a picture name as its label, a cross-server tab the words themselves.
    const char* labels[] = {isCross ? "个人排名" : "btn73", isCross ? "联盟排名" : "btn74"};
    for (int index = 1; index <= 2; ++index) {
      const Node group = tabs.add(
          layout.create(isCross ? "createTextTab" : "createPictureTab", {{"label", labels[index - 1]}}));
      group.at(layout.number("tabFirst") + layout.number("tabStep") * (index - 1), 0);
      rankTabs_.push_back(gUI::pakTab(group, {.listener = [this, index] { selectTab(index); },
                                              .defaultColor = isCross ? "newTabDefault" : "yellow",
                                              .overColor = isCross ? "newTabOver" : "yellow"}));
    }
    // Opens on the personal ranking without the click sound, and fills the list through
    // rebuildRanks.
    selectTab(1, false);
  }

  void selectTab(int index, bool isClicked = true) {
    if (isClicked) gMusic::playEffect("button");
    tab_ = index;
    // Tabs count from 1 and the vector from 0, hence the added one.
    for (size_t k = 0; k < rankTabs_.size(); ++k) rankTabs_[k].setChecked(static_cast<int>(k) + 1 == index);
    rebuildRanks();
  }

  // Redraws the chosen ranking from the model's current rows. During settlement the area is left
  // empty.
  void rebuildRanks() {
    rankArea_.removeChildren();
    if (inSettlement()) return;
    const bool isPersonal = tab_ == 1;
    const auto& rows = isPersonal ? model_->rankOneTopTen : model_->allianceRankTopTen;
    const auto& info = model_->info;
    const std::optional<int64_t> ownRank = isPersonal ? info.rank : info.allianceRank;
    const std::string ownName = isPersonal ? userModel::data().nickName : info.allianceName;
    const int64_t ownScore = isPersonal ? info.score : info.allianceScore;
    // Without a rank this lies one past the list: with 10 rows it is 11, so no row is drawn green.
    const int64_t ownIndex = ownRank ? *ownRank : static_cast<int64_t>(rows.size()) + 1;
    const double rankWidth = layout.number("rankWidth"), middle = layout.number("rankMiddle");
    const double rowHeight = layout.number("rankRowHeight");
    const cui::RowList list =
        rankArea_.add(cui::newDelayScrollView({.width = rankWidth, .height = listHeight()}))
            .as<cui::RowList>()
            .at(middle, listHeight() / 2 - rowHeight / 2);
    list.setItems(rows, {.rowHeight = rowHeight}, [this, ownIndex](Node row, const RankLine& line, int i) {
      row.add(rankLine("createPlayRankRow", concat(i), line, i == ownIndex ? gColor::green : Color::white()));
    });
    // Without rows there is nothing to stand against, and a player without an alliance has no line
    // in the alliance ranking.
    if (rows.empty() || (!isPersonal && ownName.empty())) return;
    const std::string& ownText = isPersonal ? info.rankText : info.allianceRankText;
    // The place is the rank if there is one, else the server's words, else the fixed text for
    // unranked.
    const std::string place = ownRank ? concat(*ownRank) : ownText.empty() ? "未上榜" : ownText;
    const Prefab own =
        rankArea_.add(rankLine("createPlayRankLine", place, {ownName, ownScore, runtimeData::data().areaType},
                               Color::hex(0x6cff00)));
    own.at(middle, listHeight());
    // With 10 rows, rank 3 is passed on as 3, while rank 25 or no rank is passed as 0.
    const bool isListed = ownIndex >= 1 && ownIndex <= static_cast<int64_t>(rows.size());
    rankStrip::pinOwnLine(own, list.view(), isListed ? static_cast<int>(ownIndex) : 0,
                          {.rowHeight = rowHeight});
  }

  Prefab rankLine(std::string_view builder, const std::string& place, const RankLine& line,
                  Color colour) const {
    // The server name is added on a cross-server theme, where rows may come from different
    // servers.
    const std::string server =
        model_->isCrossServer() ? concat(" ", gFunc::getPlatString(line.areaType)) : "";
    const Prefab shown = layout.create(builder, {{"place", place},
                                                 {"name", line.name},
                                                 {"server", server},
                                                 {"score", model_->scoreText(line.score)}});
    shown["_txtName"].setFillColor(colour);
    shown["_txtScore"].setFillColor(colour);
    return shown;
  }

  void watchSettlement() {
    const ActivityTime& time = model_->timeConfig;
    if (isSettlementOver(time, timelib::getCurTime())) return;
    // Crossing the edges, not landing on them: a tick may come late or the clock may jump.
    bool isPlaying = !hasPlayEnded(time, timelib::getCurTime());
    // The lambda keeps its own copy of the times and, being mutable, carries isPlaying from one
    // tick to the next.
    timer_ = group_.every(1000ms, [this, time, isPlaying]() mutable {
      const int64_t now = timelib::getCurTime();
      const bool wasPlaying = std::exchange(isPlaying, !hasPlayEnded(time, now));
      // Set before the update, as the hasCountdown binding reads it.
      hasCountdownEnded_ = isSettled(time, now);
      root_.update();
      // True on the single tick that finds play ended after one that still found it running, so
      // the view is cleared once.
      if (wasPlaying && isSettling(time, now)) {
        rankArea_.removeChildren();
        showStatus();
      }
      // After settlement the rankings may show again. Rebuilding the tabs also returns to the
      // first one, and the timer has no further edge to wait for.
      if (hasCountdownEnded_) {
        buildTabs();
        timer_.cancel();
      }
    });
  }

  std::string sender(const Notice& notice) const {
    if (!model_->isAreaFlag) return notice.name;
    return concat(notice.name, "（", gFunc::getPlatString(notice.areaType), "）");
  }

  // Turns the model's current notices into texts and appends them to those already shown, so the
  // ticker grows with each use.
  void showNotices() {
    const auto notices = model_->todoNotice;
    std::vector<std::string> texts;
    for (const Notice& notice : notices) {
      // A notice without a reward falls back to a default Award, since front() on an empty list is
      // undefined.
      const Award first = notice.reward.empty() ? Award{} : notice.reward.front();
      texts.push_back(concat(sender(notice), " ", model_->noticeText(notice.propID), " ",
                             notice.reward.empty() ? "" : userModel::getFormatName(first), "×",
                             first.amount));
    }
    allNotices_.insert(allNotices_.end(), texts.begin(), texts.end());
    // Reads the text by index from the member, not from a local list, because the ticker may call
    // it after this method has returned. It returns the width so that the ticker can space the
    // lines.
    const auto add = [this](Node line, double x, int index) {
      const Node text =
          line.add(layout.create("createPlayNotice", {{"notice", allNotices_[static_cast<size_t>(index)]}}))
              .at(x, layout.number("noticeY"));
      return text.width();
    };
    const int count = static_cast<int>(allNotices_.size());
    // A point every 20 ms.
    const ticker::Options options{.gap = layout.number("noticeGap"), .speed = engine::framePeriod / 20ms};
    // The first call starts the ticker; later ones refill it with the new total.
    if (!ticker_) return void(ticker_ = ticker::runTicker(root_["_gTicker"], count, add, options));
    ticker_->refill(count, add);
  }

  Node group_;
  std::shared_ptr<MultiActiveViewModel> model_;
  int shopPropID_ = 0;
  Callback close_;
  ThemeRow theme_;
  bool isInHours_ = false, isFiveHidden_ = false, hasDrawnSlot_ = false, targetStands_ = true;
  // The use button waits out an animation, and goes for good once the day's play or the event is over.
  bool isAnimating_ = false, isStopped_ = false;
  // Read once at opening and not refreshed. It relies on model_ being declared above it, as
  // members are initialised in that order.
  BossStatus bossStatus_ = model_->getBossStatus();
  int tab_ = 1;
  std::optional<int> item_;
  bool hasCountdownEnded_ = false;
  Prefab root_;
  Node target_, slot_, buttonGroup_, rankArea_;
  std::vector<Tab> rankTabs_;
  Task bob_, timer_;
  std::optional<ticker::Ticker> ticker_;
  std::vector<std::string> allNotices_;
};

}  // namespace

// Asks the server first and builds the view when the answer is in. The mask is added before the
// group and so lies beneath it. The group owns the view, so removing it ends the view, and both
// have to go together.
void activeView(Node screen, const std::shared_ptr<MultiActiveViewModel>& model, int shopPropID) {
  model->reqIntoActive(screen.whileAlive([screen, model, shopPropID] {
    const Node layer = cui::newMaskLayer(screen, 0.01);
    const Node group = newGroup(screen);
    const auto close = [group, layer] {
      layer.removeSelf();
      group.removeSelf();
    };
    group.own<PlayView>(group, model, shopPropID, close);
    // The back key adds the sound here, because the plain close has none and the view's own close
    // button plays it in closeView.
    gUI::sceneJump(group, backIndexOf(Layer::play), [close] {
      gMusic::playEffect("button");
      close();
    });
  }));
}

}  // namespace multiActive
