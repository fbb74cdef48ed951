// The war map: both alliances' members as tiles, their hit points, morale, the fight button and the notices.
#include "scene/active/refute/screens/warMap.hpp"

#include <cmath>
#include <numbers>

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/screens/mainTabs.hpp"
#include "scene/active/refute/screens/moraleLines.hpp"
#include "scene/active/refute/screens/visitRecords.hpp"
#include "scene/active/refute/screens/warLayout.hpp"
#include "scene/active/refute/screens/warNotices.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

using yamen::VisitState;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

// Down first, then as far below and above its place, half a second each way.
void bobBadge(Node badge) {
  // Each step sets the height from the resting place and not from the last position, so nothing
  // adds up over endless rounds. At a quarter of the way the badge is badgeBob below, at three
  // quarters as far above, and it ends where it began.
  const double rest = badge.y(), badgeBob = fabs().number("badgeBob");
  badge.to({.time = 1000ms, .iterations = Tween::endless, .onUpdate = [badge, rest, badgeBob](double share) {
              badge.setY(rest + badgeBob * std::sin(2 * std::numbers::pi * share));
            }});
}

// A full value of 0, which fullBloodOf gives for a post missing from the table, yields an empty
// bar and avoids the division.
double shareOf(int64_t hp, int64_t full) {
  return full > 0 ? 100.0 * static_cast<double>(hp) / static_cast<double>(full) : 0;
}

// Owned by the war node, so it ends with it, and answers from the server are wrapped in
// war_.whileAlive. build() runs once; after that, changes under Topic::war redraw the button, the
// notices and the map.
class WarMap {
 public:
  WarMap(StagePtr scene, Node war, Node screen, Prefab root)
      : scene_(std::move(scene)), war_(war), screen_(screen), root_(root) {}

  void build(int roundID) {
    RefuteViewModel& model = *scene_->model;
    const auto close = [this] {
      // The request goes out first. Removing the war node ends this object too, so nothing may
      // follow it.
      scene_->model->reqFightInfo(scene_->model->shownAlliance());
      war_.removeSelf();
    };
    gUI::onClick(root_["_btnClose"], close);
    gUI::sceneJump(war_, backIndex::next, [close] {
      gMusic::playEffect("button");
      close();
    });
    addRuleButton(screen_, model);
    // An empty header means that the round is being counted and war_ has already been removed.
    // Nothing after this point may run then, as every later step uses nodes inside it.
    if (!createRoundHeader(scene_, war_, screen_, roundID, false)) return;

    bobBadge(root_["_gNum"]);
    gUI::onClick(root_["_btnVisit"], [this] {
      scene_->model->reqVisit(war_.whileAlive([this] {
        // Updated before the records open, so that the unread count on the map follows the answer.
        root_.update();
        openVisitRecords(scene_);
      }));
    });
    bindToModel(*scene_->model, root_, bindings());
    refreshMapNotice();
    // Must come before the first refreshMap(), which uses buffLines_ without asking whether it is
    // filled.
    buildBuffLines();
    if (userModel::data().alliance.allianceID != 0) addChat();

    const Node tiles = root_.scroll("_scrollViewList");
    scene_->mapContent = tiles.add(newGroup());
    // The leaders' layer hangs on the screen and not in the scroll view, so pinned tiles stay put
    // while the map moves. refreshMap() needs both this and mapContent.
    pinned_ = screen_.add(newGroup());
    scene_->model->onChange(war_, Topic::war, [this] {
      refreshBtnState();
      refreshMapNotice();
      refreshMap();
    });
    refreshBtnState();
    refreshMap();
    offerStreak();
  }

 private:
  // --- The totals and the morale.

  // The totals of both sides, the morale button and the unread visits; the totals follow the map's own
  // reckoning of the hit points, so the map updates them when it redraws.
  cui::Bindings bindings() const {
    // These getters read the model at each root_.update(), so new figures need no new binding,
    // just an update.
    cui::Bindings bindings{{"mayInspire", [this] { return scene_->model->buffData.canUpgrade; }},
                           {"hasUnreadVisits", [this] { return scene_->model->data.noReadVisitNum != 0; }},
                           {"unreadVisits", [this] { return scene_->model->data.noReadVisitNum; }}};
    for (size_t side = 0; side < 2; ++side) {
      // Looks the row up at every reading instead of keeping a reference, so the list may be
      // refilled while the map is open. Index 0 serves the tags ending in 1, index 1 those ending
      // in 2.
      const auto record = [this, side]() -> const AllianceRow& { return scene_->model->allianceList[side]; };
      const std::string n = concat(side + 1);
      bindings.emplace_back("name" + n, [record] { return record().name; });
      bindings.emplace_back("alive" + n, [record] { return record().pNumNow; });
      bindings.emplace_back("members" + n, [record] { return record().pNum; });
      bindings.emplace_back("share" + n,
                            [this, side] { return percentOf(scene_->model->tBloodList[side]).shown; });
    }
    return bindings;
  }

  // The bars are not part of the bindings, so root_.update() leaves them alone. They need this
  // call after getBloodState() has brought tBloodList up to date.
  void showTotalBars() const {
    for (int side = 1; side <= 2; ++side)
      root_.progress(concat("_gProTop", side, "/bar"))
          .setValue(percentOf(scene_->model->tBloodList[static_cast<size_t>(side - 1)]).percent);
  }

  void buildBuffLines() {
    buffLines_.emplace(*scene_->model, root_["_gBuff"], "createWarMoraleLine", "warMoraleStep");
    const auto open = [this] {
      // Three steps: the morale data is fetched, the dialog opens on the answer, and the map's
      // lines are updated once it has closed, when an upgrade may have changed them.
      scene_->model->reqAliBuffEnter(war_.whileAlive(
          [this] { openMorale(scene_, screen_, war_.whileAlive([this] { buffLines_->update(); })); }));
    };
    gUI::onClick(root_["_btnInspire"], open);
    gUI::onClick(root_["_rectInspire"], open);
  }

  void addChat() const {
    const Node chat = chat::chat({.g = scene_->view,
                                  .cType = 2,
                                  .isActive = chat::Mode::mixed,
                                  .cType2 = 2,
                                  .activityType = debateBigID,
                                  .activeType = debateSmallID,
                                  .textLen = 470});
    root_["_gChat"].insert(chat);
    chat.setY(fabs().number("chatDrop"));
  }

  // --- The map.

  void refreshMap() {
    // Stands for a map whose content has not been made or is already gone.
    if (!scene_->mapContent) return;
    RefuteViewModel& model = *scene_->model;
    scene_->mapContent.removeChildren();
    pinned_.removeChildren();
    // The hit points are reckoned before the bars and the bindings are refreshed, because both
    // take their share from the result.
    model.getBloodState();
    buffLines_->update();
    showTotalBars();
    root_.update();
    // The places refer to members by index into these same rows, so the lists must not be sorted
    // or refilled before the loop below is done.
    const MapLayout map = layoutMap(model.tAllianceListInfo, fabs().number("mapSectionHeight"));
    const Node content = scene_->mapContent;
    for (int side = 2; side >= 1; --side) {
      const SideLayout& placed = map.sides[static_cast<size_t>(side - 1)];
      content.add(fabs().create("createSection", {{"ali", side}})).at(_MW, placed.section);
      for (const double band : placed.bands)
        content.add(fabs().create("createBand", {{"ali", side}})).at(_MW, band);
      for (const TilePlace& place : placed.tiles) {
        const Member& member = model.tAllianceListInfo[static_cast<size_t>(side - 1)][place.member];
        const Node holder = place.isPinned ? pinned_ : content;
        addTile(holder, member,
                {side, member.userID, model.allianceList[static_cast<size_t>(side - 1)].area, place.isPinned})
            .at(place.at);
      }
    }
    content.add(fabs().create("createDivider")).at(_MW, map.divider);
    // A second background section of side 1 closes the map at the bottom, below its lowest row;
    // the map's height includes it.
    content.add(fabs().create("createSection", {{"ali", 1}})).at(_MW, map.closing);
    const ScrollView view = root_.scroll("_scrollViewList");
    view.setScrollHeight(map.height);
    // The first draw alone moves the view to the divider. Later redraws leave the player's scroll
    // position as it is. The offset is negated because the content moves up: 300 down the map is y
    // = -300.
    if (std::exchange(isFirstBuild_, false)) view.scrollToPosition({.y = -map.firstOffset(), .time = 50ms});
  }

  Node addTile(Node holder, const Member& member, const TileParams& tile) {
    const RefuteViewModel& model = *scene_->model;
    const Prefab item =
        holder.add(fabs().create(tile.isPinned ? "createLeaderTile" : "createTile", {{"ali", tile.side}}));
    const Node head = item["_gHead"].add(
        userModel::createHead({member.figureID, member.officeLV, member.honorID, member.fashionID}));
    head.setScale(fabs().number("tileHeadScale"));
    // The side is checked as well as the ID, so a member of side 2 is not marked as the player
    // even if the IDs match.
    const bool isSelf = tile.side == 1 && member.userID == userModel::data().userID;
    const int64_t full = fullBloodOf(model, member.post);
    item.progress("_bar").setValue(shareOf(member.hp, full));
    item.bind(tileBindings(member, full, isSelf, tile.isPinned));
    if (!member.isAlive()) gColor::setGray(item);
    // The tile's parameters are captured by value, as the Member belongs to a list that may be
    // refilled before the tap.
    gFunc::setTap(item["_gHead"], [this, tile] { openCard(tile); });
    return item;
  }

  // A pinned leader's post stands upright beside it; the others carry a badge of their post.
  static cui::Bindings tileBindings(const Member& member, int64_t full, bool isSelf, bool isPinned) {
    // The tile shows copies of the member's values at the time of drawing. New hit points appear
    // when refreshMap() builds the tiles again.
    cui::Bindings bindings{{"name", [name = member.name] { return name; }},
                           {"nameColor", [isSelf] { return isSelf ? "ownName" : "memberName"; }},
                           {"hp", [hp = member.hp] { return hp; }},
                           {"fullHp", [full] { return full; }}};
    const int post = member.post;
    if (isPinned) {
      bindings.emplace_back("post", [post] { return verticalText(postName(post)); });
      return bindings;
    }
    // Indexed by post, with entry 0 as padding. hasBadge keeps the index within 1 to 3: a post of
    // 0 or 4 gets no text and "white". Post 1 can occur here, since layoutMap pins just the first
    // leader.
    static constexpr const char* badges[] = {"", "盟主", "副", "精"};
    static constexpr const char* colours[] = {"", "leaderBadge", "deputyBadge", "eliteBadge"};
    const bool hasBadge = post >= 1 && post <= 3;
    bindings.emplace_back("hasBadge", [hasBadge] { return hasBadge; });
    bindings.emplace_back("badge", [hasBadge, post] { return hasBadge ? badges[post] : ""; });
    bindings.emplace_back("badgeColor", [hasBadge, post] { return hasBadge ? colours[post] : "white"; });
    return bindings;
  }

  void openCard(const TileParams& tile) {
    gMusic::playEffect("button");
    scene_->model->reqUserInfo(tile.area, tile.userID, war_.whileAlive([this, tile] {
      // The map is drawn again when the card reports back, so that whatever was done from it shows
      // on the tiles.
      openMemberCard(scene_, screen_, tile, war_.whileAlive([this] { refreshMap(); }));
    }));
  }

  // --- The fight button.

  int64_t sortieEnd() const {
    const RefuteViewModel& model = *scene_->model;
    // With a start of 1000 and 600 debate seconds the sortie ends at 1600, and at 1300
    // sortieLeft() gives 300.
    return mathlib::added(model.curBeganFightTime(), model.debateSeconds());
  }

  int64_t sortieLeft(int64_t now) const { return mathlib::subtracted(sortieEnd(), now); }

  // The fight button of the player's state: the sortie's count-down while a visit runs, the cooling's after.
  void refreshBtnState() {
    const Node group = root_["_gFight"];
    if (!group) return;
    // The whole button is made again for the new state. The timers below are attached to nodes
    // inside it, so the old ones go with it.
    group.removeChildren();
    const VisitState state = scene_->model->getState();
    const Prefab button = group.add(fabs().create("createFightButton"));
    const auto now = std::make_shared<int64_t>(timelib::getCurTime());
    button.bind(fightBindings(state, now));
    gFunc::setTap(button["_btnFight"], [this] { fight(); });
    if (state == VisitState::running) {
      button["_imgTitle"].moveBy(0, fabs().number("runningTitleDrop"));
      // A visit can still count as running after its time is up. No timer is started then, and the
      // button stands at zero in the closed colour until it is tapped.
      if (sortieLeft(*now) > 0) {
        auto task = std::make_shared<Task>();
        *task = gFunc::everySecond(button["_txtCountdown"], [this, button, now, task](int64_t second) {
          *now = second;
          button.update();
          // Cancelled after the update, so the last thing drawn is the zero and the closed colour.
          if (sortieEnd() - second <= 0) task->cancel();
        });
      }
    } else if (state == VisitState::cooling) {
      gColor::setGray(button["_btnFight"]);
      button["_txtCooling"].every(1000ms, [this, button, now] {
        *now = timelib::getCurTime();
        button.update();
        // The cooling is over once its time lies in the past, one second after zero is shown. The
        // refresh removes the very text this timer belongs to, so it has to be the last step.
        if (scene_->model->data.nextFightTime - *now < 0) refreshBtnState();
      });
    } else if (state == VisitState::noneLeft) {
      gColor::setGray(button);
    }
  }

  cui::Bindings fightBindings(VisitState state, const std::shared_ptr<int64_t>& now) const {
    // The titles are prefab keys: states other than running and extraOnly share "sortieTitle",
    // though cooling hides it. The sortie's remainder is held at 0 once time is up.
    return {{"fightTitle",
             [state] {
               return state == VisitState::running     ? "runningTitle"
                      : state == VisitState::extraOnly ? "extraTitle"
                                                       : "sortieTitle";
             }},
            {"hasTitle", [state] { return state != VisitState::cooling; }},
            {"isRunning", [state] { return state == VisitState::running; }},
            {"left", [this, now] { return timelib::format(std::max<int64_t>(sortieLeft(*now), 0)); }},
            {"leftColor", [this, now] { return sortieLeft(*now) > 0 ? "sortieOpen" : "sortieClosed"; }},
            {"isCooling", [state] { return state == VisitState::cooling; }},
            {"cooling", [this, now] {
               return timelib::format(mathlib::subtracted(scene_->model->data.nextFightTime, *now));
             }}};
  }

  void fight() {
    gMusic::playEffect("button");
    RefuteViewModel& model = *scene_->model;
    const yamen::YamenData& data = model.data;
    const VisitState state = model.getState();
    const ActivityTime& time = model.activeTimeConfig;
    // The round's stage and the daily hours must both allow a fight. This comes before the checks
    // on the player, so outside the hours the toast names the hours even to someone eliminated.
    if (model.curTimeState.state != RoundStage::fighting || !model.isWithinDebateHours())
      return (void)gUI::toast(stringUtil::format("每日{1}-{2}点可进行论战", time.pStart, time.pEnd));
    // A running visit is let through even when the player is out of the game, so that it can be
    // brought to its end.
    if (state != VisitState::running && model.isMyGameOver()) return (void)gUI::toast("大人已被淘汰");
    const auto toPreFight = war_.whileAlive([this] { preFightView(scene_, {}); });
    switch (state) {
      case VisitState::ready:
        // The longest way in: a rival is fetched, the player confirms in the dialog, reqReady
        // registers the fight, and the pre-fight screen opens on that answer.
        return model.reqRival(war_.whileAlive([this, toPreFight] {
          RefuteViewModel& rival = *scene_->model;
          screen_.add(yamen::createSelect(scene_->court, {.index = rival.data.myServantID,
                                                          .btnListener1 = war_.whileAlive([this, toPreFight] {
                                                            // The rival and the servant are read again when the
                                                            // button is pressed, so the request matches the
                                                            // model at that moment and not when the dialog was
                                                            // built.
                                                            const yamen::YamenData& now = scene_->model->data;
                                                            scene_->model->reqReady(
                                                                {.fightType = yamen::FightType::arrest,
                                                                 .enemyUserID = now.enemyUserID,
                                                                 .servantID = now.myServantID},
                                                                toPreFight);
                                                          }),
                                                          .txtType = yamen::ReportAsk::arrest,
                                                          .imgBgType = yamen::ReportHall::lastStand}));
        }));
      case VisitState::running:
        return model.reqEnterPreFight(war_.whileAlive([this] {
          // Decided after the answer, since the time may run out on the way. While time is left
          // the visit goes on; at the exact end or later the player gets the closing dialog, after
          // which the notices and the button are refreshed.
          if (sortieEnd() > timelib::getCurTime()) return preFightView(scene_, false);
          screen_.add(yamen::createSelect(scene_->court, {.index = scene_->model->data.myServantID,
                                                          .isFightEnd = true,
                                                          .btnListener2 = war_.whileAlive([this] {
                                                            refreshMapNotice();
                                                            refreshBtnState();
                                                          })}));
        }));
      case VisitState::cooling: return (void)gUI::toast("出战冷却中");
      case VisitState::extraOnly:
        // The extra visit skips the rival request and the confirmation: the enemy is sent as 0,
        // with the servant the model already holds.
        return model.reqReady({.fightType = yamen::FightType::extraArrest,
                               .enemyUserID = 0,
                               .servantID = data.myServantID,
                               .enemyAreaType = 0},
                              toPreFight);
      case VisitState::noneLeft: return (void)gUI::toast("今日出使次数已用尽");
      case VisitState::noServant: return (void)gUI::toast("无60级可出战门客");
    }
  }

  // --- Notices and visits.

  void refreshMapNotice() {
    // The old notices go before new ones are made, or they would pile up with every change. On the
    // first call notices_ is still an empty handle.
    notices_.removeSelf();
    root_.update();
    notices_ = createWarNotices(scene_->court, *scene_->model);
    screen_.insert(notices_);
  }

  void offerStreak() const {
    const RefuteViewModel& model = *scene_->model;
    const yamen::YamenData& data = model.data;
    const bool isOpen = sortieEnd() > timelib::getCurTime();
    // The award is offered when the map opens, during an open sortie, if the streak exactly meets
    // the number needed and has not been collected. A streak of 3 with 3 needed is offered; with 5
    // needed it is not.
    if (isOpen && data.lastCombo != 0 && data.lastCombo == model.getCurNeedWinNum(data.lastCombo) &&
        !data.haveReceive)
      yamen::winAward(scene_->court, data.lastCombo, {}, screen_);
  }

  StagePtr scene_;
  Node war_, screen_, pinned_, notices_;
  Prefab root_;
  std::optional<MoraleLines> buffLines_;
  bool isFirstBuild_ = true;
};

}  // namespace

// A post without an entry gives 0 instead of an error; shareOf turns that into an empty bar.
int64_t fullBloodOf(const RefuteViewModel& model, int post) {
  const auto found = model.refuteViewInfo.bloodConfigIndex.find(post);
  return found != model.refuteViewInfo.bloodConfigIndex.end() ? found->second : 0;
}

std::string verticalText(const std::string& text) {
  std::string lines;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The first byte of a UTF-8 character tells its length, so the text is cut between characters
    // and not inside them. "盟主" is six bytes with lead bytes 0xE7 and 0xE4, both three wide, and
    // becomes "盟", a line break, "主". Empty text stays empty.
    const size_t width = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (!lines.empty()) lines += '\n';
    lines += text.substr(i, width);
    i += width;
  }
  return lines;
}

std::string postName(int post) { return gUI::alliancePositionName(post); }

// A kind outside 1 to 3 has an empty name, so callers need no check of their own.
std::string moraleName(int kind) {
  switch (kind) {
    case 1: return "攻击加成";
    case 2: return "暴击伤害";
    case 3: return "血量加成";
    default: return "";
  }
}

void createWar(const StagePtr& scene, std::optional<int> roundID) {
  // Only one war map is open at a time: removing the old node also ends the WarMap it owns, with
  // its subscription and timers.
  scene->war.removeSelf();
  scene->war = scene->view.add(newGroup());
  const Node screen = scene->war.add(newGroup());
  cui::newMaskLayer(screen, 0.7);
  const Prefab root = screen.add(fabs().create("createWarView"));
  WarMap& map = scene->war.own<WarMap>(scene, scene->war, screen, root);
  // build() may remove the war node when the round is being counted, and the map goes with it, so
  // `map` must not be used after this call.
  map.build(roundID.value_or(scene->model->curTimeState.warID));
}

}  // namespace refute
