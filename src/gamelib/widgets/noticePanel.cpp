/*
 * Shows a bar with the latest army-weakening notice, which slides open into a list of them. A
 * Board owned by the root node holds the state, and the NoticePanel methods forward to it while
 * that node exists. A tap asks the caller's checkMoreFunc for a reply; open() takes the notices
 * and the extra one from it, looks up the remembered target in storage and starts the slide, and
 * the rows are created when the slide ends. close() slides back first and only then clears the
 * list and redraws the bar. The setters only store their data, so func_refreshTopMsg() has to
 * follow before the bar shows new notices.
 */
#include "gamelib/widgets/noticePanel.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "data/storedSlot.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "tools/animations.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace {

constexpr double openY = -1118;
constexpr Millis slideTime = 150ms;

PrefabModule fabs() { return gFabsMgr("common.noticeView"); }

bool isOwnArea(const WeakeningNotice& notice) { return notice.attacker.area == runtimeData::data().areaType; }

// The bar and a row share these tags.
void showNotice(Prefab place, const WeakeningNotice& notice) {
  const AttackTarget& attacker = notice.attacker;
  place["_txtName"].setText(
      concat(attacker.name, "（", gFunc::getPlatString(attacker.area), ",", attacker.userID, "）"));
  gColor::setColorHex(place["_txtName"], isOwnArea(notice) ? "7EBAE8" : "DF320A");
  place.fill("_txtMsg", notice.victimName, notice.weakened);
}

// The target last picked in the run that began then.
struct PickedTarget {
  // Lies before the start of a real run, so a slot without a record is treated like one from an
  // earlier run.
  int64_t runStart = -1;
  std::optional<AttackTarget> target;

  // Field 1 is the start of the run and field 2 the target as area, user id and name.
  // AttackTarget::from() reads that order, so toValue() must keep to it.
  static PickedTarget from(const Value& stored) {
    PickedTarget picked{stored[1].integer(-1)};
    if (!stored[2].empty()) picked.target = AttackTarget::from(stored[2]);
    return picked;
  }
  Value toValue() const {
    Value stored = Value::list({runStart});
    if (target) stored.push(Value::list({target->area, target->userID, target->name}));
    return stored;
  }
};
const storageData::Slot<PickedTarget, int> pickedTargets{storageData::tUserPerData,
                                                         {"ariseArmyNoticeRecord"}};

// An earlier run's target is forgotten.
PickedTarget pickedIn(const ActivityTime& run) {
  // Runs with the same smallType share one slot, and the stored start tells them apart. With
  // iStart 2000, a record from 1000 is overwritten by an empty one, while a record from 2000 is
  // returned unchanged.
  PickedTarget picked = pickedTargets.get(run.smallType);
  if (picked.runStart >= run.iStart) return picked;
  pickedTargets.set(run.smallType, {run.iStart, {}});
  return {run.iStart, {}};
}

}  // namespace

// Fields count from 1, and 6 and 7 are not read. The attacker's name comes first in the row but
// last in AttackTarget.
WeakeningNotice WeakeningNotice::from(const Value& row) {
  return {.attacker = {row[2].integer(), row[3].integer(), row[1].text()},
          .honorID = row[4].asInt(),
          .victimName = row[5].text(),
          .weakened = row[8].number(),
          .time = row[9].integer(),
          .rank = Rank::from(row[10])};
}

class NoticePanel::Board {
 public:
  // extraY_ is read here because showStrips() later moves that strip, after which its place in the
  // layout is lost.
  Board(Prefab root, const NoticePanelOptions& options)
      : notices(options.initData), root_(root), options_(options), extraY_(root["_gHaoWai"].y()) {
    root_.button("_btnRecordAttack").setVisible(options.isJoin).onRelease([this] {
      // The copy keeps the argument valid even if the handler leads to setRecordData(), which
      // replaces the target.
      if (target) options_.funFight(AttackTarget(*target), Rank());
    });
    if (const auto& condition = options.condition) {
      root_["_txtRule"].setText(
          stringUtil::format("上榜条件：对单个玩家造成军力削弱≥{1}\n攻击范围：我方排名前后{2}名非同区玩家",
                             condition->leastWeakening, condition->attackRange));
    }
    animations::upDownAction(root_["_imgArrow"]);
    gUI::onClick(root_["_btnMore"], [this] { checkMore(); });
    showClosed();
    // The bar vanishes at once, even while an open panel is still sliding down. When that slide
    // ends, refreshTopMsg() finds the activity over and keeps _gAll hidden.
    gFunc::atSecond(root_, options.tActiveConfig.aEnd, [this] {
      if (isShow) close();
      root_["_gAll"].hide();
    });
  }

  void checkMore() {
    if (isShow) return close();
    // isShow stays false until a reply arrives, so two quick taps ask twice, and open() drops the
    // second reply.
    options_.checkMoreFunc(root_.whileAlive([this](const Value& reply) { open(reply); }));
  }

  void refreshTopMsg() const {
    const bool hasNotice = !hasEnded() && !notices.empty();
    // An open panel keeps its button, or an empty list could never be closed.
    root_["_gAll"].setVisible(hasNotice || (isShow && !hasEnded()));
    if (!hasNotice) return;
    showNotice(root_, notices.front());
    // Only the first line of the message stays visible. The dots go to its right end at half its
    // height, converted to the coordinates of their own parent.
    const std::vector<Node> lines = root_.rich("_txtMsg").lines();
    const Node dots = root_["_txtDian"].setVisible(lines.size() > 1);
    if (lines.size() <= 1) return;
    for (size_t i = 1; i < lines.size(); ++i) lines[i].hide();
    dots.at(dots.parent().contentToLocal(lines.front().contentBounds().pointAt({1, 0.5})));
  }

  bool isShow = false;
  std::vector<WeakeningNotice> notices;
  std::optional<WeakeningNotice> extra;
  std::optional<AttackTarget> target;

 private:
  bool hasEnded() const { return timelib::getCurTime() >= options_.tActiveConfig.aEnd; }

  void open(const Value& reply) {
    // After the end nothing would close it again.
    if (isShow || hasEnded()) return;
    isShow = true;
    cui::newMaskLayer(root_["_gMask"], 0.7);
    root_["_txtRule"].show();
    root_["_gMsg"].hide();
    root_["_gAll"].show();
    notices = reply["notice"].rows<WeakeningNotice>();
    extra = reply["extra"].empty() ? std::nullopt : std::optional(WeakeningNotice::from(reply["extra"]));
    // A target found in storage replaces the one from setRecordData(); without one, the earlier
    // value stays.
    if (const auto picked = pickedIn(options_.tActiveConfig).target) target = *picked;
    showStrips();
    slideTo(openY, [this] {
      root_["_imgArrow"].setYScale(-1);
      root_.list("_scrollView")
          .setItems(
              notices, {.rowHeight = 180, .delayRow = 7},
              [this](Node row, const WeakeningNotice& notice, int number) { fillRow(row, notice, number); });
    });
  }

  void close() {
    slideTo(0, [this] {
      // The flag must fall before showClosed(), because refreshTopMsg() reads it and would
      // otherwise keep the bar of an empty list visible.
      isShow = false;
      root_["_imgArrow"].setYScale(1);
      root_.list("_scrollView").clearGroup();
      root_["_gMask"].removeChildren();
      showClosed();
    });
  }

  void slideTo(double y, Callback then) const {
    const Node panel = root_["_gMultiplePanel"].show();
    // A tap during a slide starts another one from the present position, and two tweens would pull
    // y in different directions.
    panel.cancelTweens();
    panel.to({.time = slideTime, .y = y, .onComplete = then});
  }

  void showClosed() const {
    root_["_gMultiplePanel"].hide();
    root_["_txtRule"].hide();
    root_["_gMsg"].show();
    refreshTopMsg();
  }

  void showStrips() const {
    const Node targetStrip = root_["_gRecord"].setVisible(target.has_value());
    if (target) root_.fill("_txtRecord", target->name);
    // Without a target the extra strip moves into the free place of the target strip, so no gap is
    // left.
    root_["_gHaoWai"].setVisible(extra.has_value()).setY(target ? extraY_ : targetStrip.y());
    if (extra) root_.fill("_txtHaoWai", extra->attacker.name, extra->victimName, extra->weakened);
  }

  std::string_view rankPattern(const WeakeningNotice& notice) const {
    // Attackers from the player's own area get no attack button in fillRow(), so no range is
    // stated for them.
    if (isOwnArea(notice)) return "<text size = 24 color = '2dbf00' isFull = 1>活动排名:{1}</text>";
    return options_.isCanAttack(notice.rank)
               ? "<text size = 24 color = '2dbf00' isFull = 1>活动排名:{1}（攻击范围内）</text>"
               : "<text size = 24 color = 'DF320A' isFull = 1>活动排名:{1}（攻击范围外）</text>";
  }

  void fillRow(Node row, const WeakeningNotice& notice, int number) {
    const Prefab item = row.add(fabs().create("createRaiseArmyItem"));
    item["_txtIndex"].setText(number);
    showNotice(item, notice);
    item.rich("_txtRank").format(rankPattern(notice), notice.rank.numberOr("未进榜"));
    // The badge stands 5 to the right of the name, so showNotice() must have set the name before
    // its width is read.
    item["_gHonner"]
        .add(userModel::createHonorImg(notice.honorID))
        .setAnchor(0, 0.5)
        .setScale(0.8)
        .at(item["_txtName"].width() + 5, 0);
    item.fill("_txtTime", timelib::formatDebugDate(notice.time));
    item.button("_btnAttack").setVisible(options_.isJoin && !isOwnArea(notice)).onRelease([this, notice] {
      const AttackTarget& attacker = notice.attacker;
      PickedTarget picked = pickedIn(options_.tActiveConfig);
      picked.target = attacker;
      // Only storage is written here; the board's own target and its strip take over the choice at
      // the next open().
      pickedTargets.set(options_.tActiveConfig.smallType, picked);
      options_.funFight(attacker, notice.rank);
    });
  }

  Prefab root_;
  NoticePanelOptions options_;
  double extraY_;  // above the target strip
};

// The board belongs to the node, so isExist() is tested before board_ is touched, here and in the
// methods below. A default NoticePanel has a null board_.
bool NoticePanel::isShow() const { return isExist() && board_->isShow; }

void NoticePanel::checkMore() const {
  if (isExist()) board_->checkMore();
}

void NoticePanel::setMiddleData(std::vector<WeakeningNotice> notices) const {
  if (isExist()) board_->notices = std::move(notices);
}

void NoticePanel::setHaoWaiData(std::optional<WeakeningNotice> extra) const {
  if (isExist()) board_->extra = std::move(extra);
}

void NoticePanel::setRecordData(std::optional<AttackTarget> target) const {
  if (isExist()) board_->target = std::move(target);
}

void NoticePanel::func_refreshTopMsg() const {
  if (isExist()) board_->refreshTopMsg();
}

NoticePanel gFabInit::createNoticePanel(const NoticePanelOptions& options) {
  const Prefab root = fabs().create("createNoticeView").at(_MW, _H);
  return {root, root.own<NoticePanel::Board>(root, options)};
}
