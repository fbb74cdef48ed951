/*
 * Shows a strip with the first notice, which slides open into the list of all notices and lets the
 * player challenge someone from it. The root node made by challengeInfo owns the Strip, and the
 * ChallengePanel handed back only refers to both. Opening requests the notices anew, builds the
 * list from the reply and slides it in; closing slides it out and removes it. The strip shows the
 * notice while closed and the condition count while open. A challenge runs through the servant
 * picker, then the ready request, then startVisit.
 */
#include "scene/shared/yamen/visits/challengeInfo.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/text.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/displayVariants.hpp"
#include "scene/shared/yamen/noticeTexts.hpp"
#include "scene/shared/yamen/visits/servantPicker.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace yamen {
namespace {

// The open list rises to the strip's top: its art is 122 high, shown at 0.8.
constexpr double openedAt = _H - 122 * 0.8, closedAt = 2 * _H;
constexpr int listBackIndex = 13, pickerBackIndex = 16, rowsPerStep = 50;
constexpr Millis slide = 100ms;

PrefabModule fabs() { return gFabsMgr("shared.yamen.visits.noticeFabs"); }

// Only the purple skin passes pictures; for any other the prefabs get an empty value.
Value skinOf(NoticeSkin skin) {
  if (skin != NoticeSkin::purple) return {};
  const PrefabModule art = fabs();
  return {{"strip", art.picture("purpleStrip")},       {"toggle", art.picture("purpleToggle")},
          {"toggleOver", art.picture("purpleToggle")}, {"arrow", art.picture("purpleArrow")},
          {"listBg", art.picture("purpleList")},       {"listAlpha", 0.8}};
}

// The strip keeps the first line, and four dots after it when there was more.
void cutToFirstLine(cui::RichText text) {
  const std::vector<Node> lines = text.lines();
  // With a single line nothing is cut and no dots are due. The test also keeps front() off an
  // empty vector.
  if (lines.size() < 2) return;
  for (size_t i = 1; i < lines.size(); ++i) lines[i].hide();
  // The dots are added to the text's parent, so the right edge of the first line has to be
  // converted to the parent's own coordinates.
  const Bounds first = lines.front().contentBounds();
  const Node holder = text.parent();
  holder.add(newText("....", {.size = 26, .color = gColor::green}))
      .setAnchor(0, 0.5)
      .at(holder.contentToLocal({first.xMax, first.centre().y}));
}

// Tells the player the reason itself when the answer is false, so a caller can simply return.
bool isFree(const yamen::Model& model) {
  if (!model.yamenData().haveAccept) return true;
  gUI::toast("已有门客正在战斗中！");
  return false;
}

}  // namespace

// Lives exactly as long as the root node that owns it, which is why the callbacks on nodes below
// the root may capture `this`.
class ChallengePanel::Strip {
 public:
  using Line = ChallengePanel::Line;

  Strip(Node root, Court court, ChallengeOptions options)
      : root_(root), court_(std::move(court)), options_(std::move(options)) {}

  // Without a model or notices the bare strip is all there is: no toggle is made, and a later
  // refresh does not add one.
  void build() {
    strip_ = root_.add(fabs().create("createStrip", skinOf(options_.uiType)));
    const yamen::Model* model = court_.model.get();
    if (!model || model->yamenData().noticeInfo.empty()) return;
    refresh(Line::notice);
    const Prefab toggle = root_.add(fabs().create("createToggle", skinOf(options_.uiType)));
    arrow_ = toggle["_imgArrow"];
    animations::upDownAction(arrow_, {.distance = 5, .time = 1000ms});
    toggle.button("_btnToggle").onRelease([this] {
      gMusic::playEffect("button");
      // Asked at each tap, after the sound, so a held-back tap is still heard.
      if (options_.isQuiet && options_.isQuiet()) return;
      // isOpen_ changes only when a slide has ended; during the slide the shield keeps taps away
      // from the toggle.
      isOpen_ ? close() : open();
    });
  }

  // The old content goes first, so each early return below leaves the strip blank. Opening and
  // closing rely on this to switch between the two lines.
  void refresh(Line line) const {
    const yamen::Model* model = court_.model.get();
    const Node content = strip_["_gContent"];
    content.removeChildren();
    if (!model) return;
    const yamen::YamenData& data = model->yamenData();
    if (line == Line::condition) {
      if (data.noticeConditions == 0 && !options_.showsZeroCondition) return;
      // The count is captured by value, so the line keeps its number until the next refresh.
      content.add(fabs().create("createCondition"))
          .as<Prefab>()
          .bind({{"condition", [condition = data.noticeConditions] { return condition; }}});
      content.toFront();
      return;
    }
    if (data.noticeInfo.empty() || !options_.itemView) return;
    const double stripWidth = fabs().number("stripWidth");
    // The strip takes the same item as a list row but shows it without button and time. An item
    // may lack either of them, whereas txtInfo is used untested and must be supplied by each
    // itemView.
    const NoticeItem item = options_.itemView(data.noticeInfo.front(), stripWidth, Node());
    content.add(item.group);
    if (item.btnChallenge) item.btnChallenge.hide();
    if (item.txtTime) item.txtTime.hide();
    cutToFirstLine(item.txtInfo);
    // The content's origin is the middle of the strip, so a width of 600 would put the item's left
    // edge at -300.
    item.group.at(-stripWidth / 2, fabs().number("stripItemTop"));
  }

 private:
  // The request queue holds the screen while the notices load; the shield only covers the slide.
  Node shield() const { return cui::newMaskLayer(root_, 0.01); }

  // The list is built from the reply, not from the notices known at the tap. The reply is bound to
  // the life of root_, because `this` dies with that node.
  void open() {
    yamen::Model* model = court_.model.get();
    if (!model) return;
    model->reqNotice(root_.whileAlive([this] {
      // The model is fetched again, since it may have gone while the request was under way.
      const yamen::Model* bound = court_.model.get();
      strip_["_gContent"].removeChildren();
      // The reply may leave no notices: then nothing slides, isOpen_ stays false and the next tap
      // asks again.
      if (!bound || bound->yamenData().noticeInfo.empty()) {
        refresh(Line::notice);
        if (options_.onEmptyList) options_.onEmptyList();
        return;
      }
      // The guard is captured by value and removed when the slide ends; if it stayed, the screen
      // would take no more taps.
      const Node guard = shield();
      list_ = buildList(*bound);
      list_.to({.time = slide, .y = openedAt, .onComplete = [this, guard] {
                  guard.removeSelf();
                  isOpen_ = true;
                  refresh(Line::condition);
                }});
      arrow_.setRotation(180);
      // The back key closes the list just as the toggle does; close() gives the key back.
      gUI::sceneJump(list_, listBackIndex, [this] { close(); });
    }));
  }

  void close() {
    if (!list_) return;
    const Node guard = shield();
    strip_["_gContent"].removeChildren();
    // Released before the slide, so that a back press during it does not start a second close.
    gUI::releaseBackKey(list_);
    list_.to({.time = slide, .y = closedAt, .onComplete = [this, guard] {
                refresh(Line::notice);
                // The list is removed only after the slide, and isOpen_ falls last, when the next
                // tap may open a new one.
                list_.removeSelf();
                arrow_.setRotation(0);
                guard.removeSelf();
                isOpen_ = false;
              }});
  }

  Prefab buildList(const yamen::Model& model) {
    const yamen::YamenData& data = model.yamenData();
    const Node group = root_.add(newGroup()).at(0, closedAt);
    cui::newMaskLayer(group, 0.6).at(0, -closedAt);
    const Prefab list = group.add(fabs().create("createOpenList", skinOf(options_.uiType)));
    // Header and kill line are worked out once and captured by value below, so an open list keeps
    // them even if the model's data changes.
    const Header header = headerOf(data);
    const std::string kill = killLine(data.killInfo);
    list.bind({{"hasHeader", [room = header.room] { return room == Room::header; }},
               {"lastName", [name = header.last] { return name; }},
               {"lastInk", [isNamed = header.isNamed] { return isNamed ? "orange" : "lightWhite"; }},
               {"hasLast", [isNamed = header.isNamed] { return isNamed; }},
               {"hasKill", [hasKill = !kill.empty()] { return hasKill; }},
               {"kill", [kill] { return kill; }}});
    // This has to come before makeRoomForKill, which measures where the list and the kill line
    // stand after these moves.
    makeRoom(list, header.room);
    if (header.isNamed) onLast(list, data.lastChallenge);
    if (!kill.empty()) {
      animations::breathingScale(list["_imgLaba"], {.showScale = 1.1, .hideScale = 0.9});
      makeRoomForKill(list);
    }
    const std::vector<yamen::NoticeRow> rows = data.noticeInfo;
    list.list("_list").setItems(
        rows, {.rowHeight = fabs().number("rowHeight"), .delayRow = rowsPerStep},
        [this](Node slot, const yamen::NoticeRow& row, int index) { buildRow(slot, row, index); });
    // The group holds both the dark mask and the list, so the two slide together and go with one
    // removal.
    return group.as<Prefab>();
  }

  // What the list's head holds, and how the list takes the room of a head that is gone.
  enum class Room { header, switchedOff, noRival };
  // The defaults describe a head that is shown but names nobody, which is what `return {}` means
  // in headerOf.
  struct Header {
    std::string last = "无";
    bool isNamed = false;
    Room room = Room::header;
  };

  // Three cases in order: a head named by lastChallengeName, one whose showing showsLast decides,
  // and the yamen's own. In the last, a switch that is off removes the head even when there is an
  // opponent to name.
  Header headerOf(const yamen::YamenData& data) const {
    // Without a last opponent a named head says so, and keeps its room so that the list does not cover it.
    if (options_.lastChallengeName) {
      if (data.lastChallenge.isEmpty()) return {};
      return {.last = options_.lastChallengeName(data.lastChallenge), .isNamed = true};
    }
    // The yamen's switch gates its own last opponent; an activity that says when its own shows does not ask
    // it.
    const Switch& allowed = userModel::data().isOpenAreaYaMen;
    const bool isSwitched = !options_.showsLast;
    // With showsLast the stored opponent is not tested here, so the callback should hold only when
    // there is one; otherwise the head shows an empty name.
    const bool hasRival =
        options_.showsLast ? options_.showsLast() : !data.lastChallenge.isEmpty() && !data.isActiveOver;
    if (isSwitched && allowed.isOff()) return {.room = Room::switchedOff};
    // A switch can be neither on nor off; the head then stays and says "无".
    if (isSwitched && !allowed.isOn()) return {};
    if (!hasRival) return {.room = Room::noRival};
    return {.last = data.lastChallenge.name, .isNamed = true};
  }

  // The moves are relative, so this may run only once on a newly built list. Room::header leaves
  // the layout as it is.
  static void makeRoom(Prefab list, Room room) {
    const auto number = [](std::string_view name) { return fabs().number(name); };
    if (room == Room::switchedOff) {
      list["_imgBg"].setHeight(number("headlessHeight")).moveBy(0, number("headlessDrop"));
      list["_gKill"].moveBy(0, number("headlessKillDrop"));
    } else if (room == Room::noRival) {
      const Point size = fabs().point("rivallessList");
      list["_list"].setSize(size.x, size.y);
      list["_list"].setY(number("rivallessListY"));
      list["_gKill"].moveBy(0, number("rivallessKillLift"));
    }
  }

  // A named head challenges the opponent it names; the yamen's own asks the model at the tap.
  void onLast(Prefab list, const yamen::LastChallenge& named) const {
    list.button("_btnLast").onRelease([this, named] {
      gMusic::playEffect("button");
      if (options_.lastChallengeName) {
        // Without a mayChallenge callback the challenge is allowed.
        if (!options_.mayChallenge || options_.mayChallenge(named))
          challengePlayer(court_, root_, named, options_.ends, options_.pickerTextType,
                          options_.isFromNotices);
        return;
      }
      const yamen::Model* model = court_.model.get();
      if (!model) return;
      const yamen::LastChallenge& last = model->yamenData().lastChallenge;
      // The opponent can be missing here although the head has a name, because the data is read at
      // the tap and not when the list was built.
      if (last.userID == 0) return void(gUI::toast("没有可以上次挑战的对手"));
      challengePlayer(court_, root_, last, options_.ends, options_.pickerTextType, options_.isFromNotices);
    });
  }

  // Without the header the kill line takes the top of the list.
  static void makeRoomForKill(Prefab list) {
    // The list gives up the overlap at its top and keeps its bottom edge. With a list from 150 to
    // 750 and a kill line ending at 180, the overlap is 30: the height falls from 600 to 570, and
    // the centre moves down by 15, so the list spans 180 to 750.
    const Node rows = list["_list"];
    const Bounds line = list["_gKill"].boundsInParent(), table = rows.boundsInParent();
    if (line.yMax <= table.yMin) return;
    const double overlap = line.yMax - table.yMin;
    rows.setSize(rows.width(), rows.height() - overlap);
    rows.moveBy(0, overlap / 2);
  }

  // The kill streak's line, empty when there is none to tell.
  std::string killLine(const yamen::KillInfo& kill) const {
    // Without funKill there are no words for the streak, so the line is dropped as if there were
    // none.
    if (kill.isEmpty() || !options_.funKill) return "";
    const auto [first, second] = options_.funKill(kill);
    // The string_view makes this a comparison of text, not of pointers. The key decides how many
    // values go in: challengeInfo_12 takes the killer's server as a sixth.
    const bool withServer = look(court_.activeType).killStreakKey == std::string_view("challengeInfo_12");
    return withServer ? formatStr("challengeInfo_12", {kill.killer, kill.victim, std::to_string(kill.streak),
                                                       first, second, gFunc::getPlatString(kill.killerArea)})
                      : formatStr("challengeInfo_6",
                                  {kill.killer, kill.victim, std::to_string(kill.streak), first, second});
  }

  void buildRow(Node slot, const yamen::NoticeRow& row, int index) const {
    if (!options_.itemView) return;
    const Prefab frame = slot.add(fabs().create("createRowFrame"));
    frame.bind({{"rank", [index] { return index; }}});
    if (options_.uiType == NoticeSkin::purple)
      frame.image("_imgRule").setFillColor(gColor::purpleWhite).setAlpha(0.1);
    // The same itemView builds the strip's item and the rows; here it gets the list's width, and
    // root_ in place of an empty node.
    frame["_gItem"].add(options_.itemView(row, fabs().number("listWidth"), root_).group);
  }

  Node root_;
  Court court_;
  ChallengeOptions options_;
  Prefab strip_;
  // Empty until build() adds the toggle.
  Node arrow_;
  // The group around mask and list, not the list prefab itself.
  Prefab list_;
  bool isOpen_ = false;
};

// The handle can outlive the root node, and strip_ dies with that node, so its existence is tested
// first.
void ChallengePanel::refresh(Line line) const {
  if (isExist()) strip_->refresh(line);
}

// The strip keeps its own copies of court and options, so the caller's may go once this returns.
ChallengePanel challengeInfo(const Court& court, const ChallengeOptions& options) {
  const Node root = court.parent().add(newGroup());
  auto& strip = root.own<ChallengePanel::Strip>(root, court, options);
  strip.build();
  return {root, strip};
}

// Needs a "_gChallenge" node in the item's group. The button is also stored in the item, because
// the strip has to find and hide it.
void addChallengeButton(NoticeItem& item, Callback onTap) {
  const Point size = fabs().point("challengeSize");
  const CommonButton button = gUI::createCommonButton({.text = "挑战",
                                                       .width = size.x,
                                                       .height = size.y,
                                                       .path = fabs().picture("challenge"),
                                                       .pathOver = fabs().picture("challengeOver")});
  button.onRelease([onTap = std::move(onTap)] {
    gMusic::playEffect("button");
    onTap();
  });
  item.group["_gChallenge"].show().add(button);
  item.btnChallenge = button;
}

// Works in two waits, first for the player's choice of servant and then for the server's reply.
// The arguments are references that may be gone by then, so the callbacks capture copies.
void challengePlayer(const Court& court, Node panel, const yamen::LastChallenge& target,
                     const VisitEnds& ends, PickerNotes pickerTextType, bool isFromNotices) {
  const yamen::Model* model = court.model.get();
  if (!model || !isFree(*model)) return;
  const PickerOptions picker{.challengeType = PickKind::challenge,
                             .txtType = pickerTextType,
                             .curSceneLv2 = pickerBackIndex,
                             .parent = panel};
  optionalBox(court, picker, [court, panel, target, ends, isFromNotices](int servantID, const Callback&) {
    // The picker may have stood open for long, so the model is looked up again rather than reused.
    yamen::Model* bound = court.model.get();
    if (!bound) return;
    bound->reqReady({.fightType = yamen::FightType::challenge,
                     .enemyUserID = target.userID,
                     .servantID = servantID,
                     .enemyAreaType = target.areaType,
                     .enemyName = target.name,
                     .enemyAllianceID = target.allianceID,
                     .index = bound->getNoticeInfoIndex(target.userID),
                     .isFromNotices = isFromNotices},
                    panel.whileAlive([court, panel, ends] { startVisit(court, panel, ends); }));
  });
}

}  // namespace yamen
