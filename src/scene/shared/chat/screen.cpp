/*
 * Runs the chat screen from opening to closing: tabs, filters, horn counts, and the list with its
 * send box. Choosing a tab leaves the old room, drops everything built for it, joins the new one,
 * asks for the first page and then builds the list from the answer. The popup owns the Screen, and
 * requests are tied to the life of the node they serve, so an answer that comes too late does
 * nothing. All ways of closing end in finish, which refreshes the boxes outside.
 */
#include "scene/shared/chat/screen.hpp"

#include "gamelib/cards/blackList.hpp"
#include "gamelib/cards/coachingList.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "scene/shared/chat/filters.hpp"
#include "scene/shared/chat/row.hpp"
#include "scene/shared/chat/sendBox.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"

namespace chat {
namespace {

using chat::Channel;

constexpr int generalBackIndex = 1014, activityBackIndex = 1017;

PrefabModule screenFabs() { return fabs("screenFabs"); }

int backIndexOf(Family family) {
  if (family == Family::group) return backIndex::chatPopup;
  return family == Family::general ? generalBackIndex : activityBackIndex;
}

// With start 300, a text 200 wide and a parent 400 wide, the lap is 600: the text moves left by 1
// every 20 ms and jumps back to 300 once it has gone more than 600.
void runMarquee(Node text) {
  const double start = text.x(), lap = text.width() + text.parent().width();
  text.every(20ms, [=] { text.setX(start - text.x() > lap ? start : text.x() - 1); });
}

bool hasCoachingLine(const ChatTab& tab) { return tab.room.channel == Channel::alliance && isCoachingOpen(); }

// The coaching line and the filter switches take their room from the list.
double listHeightOf(const ChatTab& tab, const Host& host) {
  // The coaching switch counts only where the coaching line is shown, so this case has to be
  // tested before the plain coaching height.
  const bool hasSwitch = hasCoachingLine(tab) && userModel::data().isOpenFilterSutraMsg.isOn();
  const char* height = hasSwitch || host.isGuoLvBanquest() ? "listHeightUnderSwitches"
                       : hasCoachingLine(tab)              ? "listHeightUnderCoaching"
                                                           : "listHeight";
  return screenFabs().number(height);
}

void showCoachingLeft(Prefab line) {
  // The new number is put in first, as it can change the width that the centring works with.
  line.update();
  layout::centerInX(0, {line["_txtLeftTip"], line["_txtLeft"]});
}

void finish(const Session& session) {
  // A banquet's panel goes on listening to the room.
  if (!session.isBanquet) session.transport.leave();
  showNewestInBoxes(session);
  // A group's session is made from options that carry no host, so there is no host's chat to
  // refresh.
  if (session.family != Family::group) session.host->refreshChat();
}

// Handlers capture this and references into session_->tabs, so the tabs must not be added to or
// removed while the screen stands.
class Screen {
 public:
  Screen(Popup popup, SharedSession session)
      : session_(std::move(session)), popup_(popup), frame_(popup.add(screenFabs().create("createScreen"))) {
    runMarquee(frame_["_txtWarning"]);
    // The bindings are set before any tab is chosen, which is why they test tab_ first.
    frame_.bind(bindings());
    gUI::onClick(frame_["_btnBlackList"], [this] { openBlackList(); });
    frame_.button("_top/btnClose").onRelease([this] { close(); });
    session_->transport.onCutOff(popup, [this] { close(); });
    bindSwitch("_checkCoach", isCoachFilterOn(), setCoachFilter);
    bindSwitch("_checkApply", isApplyFilterOn(), setApplyFilter);
    createTabs();
    if (const ChatTab* first = initialTab()) select(*first);
  }

 private:
  struct TabButton {
    const ChatTab* tab;
    Tab button;
  };

  // What the frame shows for the tab in hand; before there is one, none of the tabs' own lines.
  cui::Bindings bindings() {
    const auto isIn = [this](Channel channel) { return tab_ && tab_->room.channel == channel; };
    return {{"hasBlackList",
             [this] { return !session_->isBanquet && !userModel::data().isOpenBlackList.isOff(); }},
            {"crossHorns", [] { return userModel::propNumber(crossServerHorn); }},
            {"worldHorns", [] { return userModel::propNumber(worldHorn); }},
            {"showsCrossHorns", [isIn] { return isIn(Channel::crossServer); }},
            {"showsWorldHorns", [isIn] { return isIn(Channel::world); }},
            {"showsCoachFilter", [this] { return showsCoachFilter(); }},
            {"showsApplyFilter", [this] { return tab_ && session_->isBanquet; }},
            {"showsChatIcon",
             [this, isIn] {
               // The icon fills the place only when no horn count and no filter is shown there.
               return !isIn(Channel::crossServer) && !isIn(Channel::world) && !showsCoachFilter() &&
                      !(tab_ && session_->isBanquet);
             }},
            {"hint",
             [this] { return tab_ ? speakingHint(*tab_, session_->catalogue().settings) : std::string(); }}};
  }

  bool showsCoachFilter() const {
    return tab_ && tab_->room.channel == Channel::alliance && isCoachFilterOffered(session_->transport);
  }

  void close() const {
    textEntry::end();
    popup_.close();
  }

  void openBlackList() const {
    // A coalition's or camp's chat releases players by short requests, however it talks.
    chat::Catalogue& catalogue =
        session_->family == Family::group ? gReq::chatCatalogue() : session_->catalogue();
    // The list opens from the answer to the sync, and not at all if the popup has gone by then.
    session_->transport.syncBlackList(
        popup_.whileAlive([this, &catalogue] { gUI::chatBlackList(popup_, catalogue); }));
  }

  void bindSwitch(const char* tag, bool isOn, void (*set)(bool)) const {
    frame_.checkBox(tag).setChecked(isOn).onRelease([set](bool isChecked) {
      set(isChecked);
      // The switch is stored before the rebuild, because the rebuilt list asks the filters again
      // which messages to leave out.
      rebuildScreenList();
    });
  }

  void createTabs() {
    for (const ChatTab& tab : session_->tabs) {
      if (!session_->isOffered(tab)) continue;
      // The place goes by the buttons made so far, not by the slot, so a tab that is not offered
      // leaves no gap: without the alliance, slot 3 stands at one tabSpacing.
      const Node group = frame_["_gTabs"]
                             .add(screenFabs().create("createTab", {{"label", tab.label}}))
                             .at(screenFabs().number("tabSpacing") * static_cast<double>(buttons_.size()), 0);
      const auto choose = [this, &tab] {
        gMusic::playEffect("button");
        select(tab);
      };
      const Tab::Options look{.listener = choose,
                              .defaultColor = "color5",
                              .overColor = "deepCoffee",
                              .overStrokeColor = "deepCoffee"};
      buttons_.push_back({&tab, gUI::pakTab(group, look)});
      buttons_.back().button.setChecked(false);
    }
  }

  // A channel that is not offered yields to the next, or else to the first; a group's yields to none.
  const ChatTab* initialTab() const {
    // Buttons stand in slot order. With cType 2 and no alliance, slot 3 is chosen; with cType 4
    // and no world chat, none is left and the first is taken. That one exists, since server,
    // activity and team tabs are always offered outside groups.
    for (const TabButton& each : buttons_) {
      if (each.tab->slot >= session_->cType) return each.tab;
    }
    return session_->family == Family::group ? nullptr : buttons_.front().tab;
  }

  // Used for the player's choice and for the first tab. A reload of the tab in hand calls open
  // directly and so does not leave the room.
  void select(const ChatTab& tab) {
    session_->transport.leave();
    showNewestInBoxes(*session_);
    for (const TabButton& each : buttons_) each.button.setChecked(each.tab == &tab);
    open(tab);
  }

  void open(const ChatTab& tab) {
    const Channel channel = tab.room.channel;
    textEntry::end();
    // Removing the old visit comes first: it silences the answers still under way for the earlier
    // stay.
    visit_.removeSelf();
    visit_ = newGroup(frame_["_gContent"]);
    // Must be set before the update, because the bindings read it.
    tab_ = &tab;
    frame_.update();
    // These two are shown at once, without waiting for the first page; its answer then builds the
    // channel a second time.
    if (channel == Channel::crossServer || channel == Channel::world) showChannel(tab);
    session_->transport.forgetAround(tab.room);
    session_->transport.join(tab.join);
    if (channel != Channel::alliance) return askFirstPage(tab);

    // The alliance tab needs fresh member data before its page. Each step is tied to this visit,
    // so changing tabs at any point ends the chain.
    const Callback ask = visit_.whileAlive(
        [this, &tab] { gReq::reqMember(true, visit_.whileAlive([this, &tab] { askFirstPage(tab); })); });
    // A stamp from an earlier day means that the coaching count is out of date, so the day is
    // renewed before asking.
    timelib::checkNumIsToday(session_->dayStamp) ? ask() : startNewDay(ask);
  }

  void askFirstPage(const ChatTab& tab) {
    session_->catalogue().reqGetChat(tab.room, tab.firstPage,
                                     visit_.whileAlive([this, &tab] { showChannel(tab); }));
  }

  // The home screen's request brings the day's coachings.
  void startNewDay(Callback done) const {
    const auto home = gFunc::getModel(sceneName::home);
    // Without a home model the work goes on with the old stamp, so the next opening tries again.
    if (!home) return done();
    // The session is held by the request itself, since the screen may be gone when the answer
    // comes. The callers tie done to a node for the same reason.
    home->reqEnter({}, [session = session_, done] {
      // Stamped before done, because done may reopen the tab, which checks the stamp and would
      // otherwise ask for the new day again.
      session->dayStamp = timelib::getCurTime();
      done();
    });
  }

  void showChannel(const ChatTab& tab) {
    textEntry::end();
    // Clears what an earlier call built for the same visit, so that list, send box and coaching
    // line never stand twice.
    visit_.removeChildren();
    frame_.update();
    const Node place =
        newGroup(visit_).at(_MW, screenFabs().number(hasCoachingLine(tab) ? "listYUnderCoaching" : "listY"));
    // Comes before the feed, whose rows need this callback to count the coachings anew.
    const Callback onCoached = hasCoachingLine(tab) ? addCoachingLine(tab) : Callback();
    // The place owns the feed and the send box keeps a bare pointer to it. Both hang from visit_
    // and are removed together, which keeps the pointer good.
    Feed& feed = place.own<Feed>(place, Feed::Options{session_->transport, tab.room, listOf(tab, onCoached)});
    state<OpenLists>().rebuildScreenList = place.whileAlive([&feed] { feed.rebuild(); });
    visit_.add(
        createSendBox({.session = session_,
                       .tab = tab,
                       .feed = &feed,
                       .onEditing = [this](bool isEditing) { liftOverKeyboard(isEditing); },
                       .onPaid = frame_.whileAlive([this, &tab] { showHornSpent(tab.room.channel); })}));
  }

  ChatList::Options listOf(const ChatTab& tab, Callback onCoached) const {
    const Transport transport = session_->transport;
    // The long transport tells the tab with invitations by its slot, the other by its channel.
    const bool hidesInvitations = transport.isLong() ? tab.slot == 2 : tab.room.channel == Channel::alliance;
    return {.height = listHeightOf(tab, *session_->host),
            .createItem =
                [this, &tab, onCoached](const chat::Message& message) {
                  return createChatItem(message, *session_, tab.room, onCoached);
                },
            .isLeftOut =
                [=, host = session_->host](const chat::Message& message) {
                  return (hidesInvitations && isHiddenInvitation(transport, message)) ||
                         (host->isGuoLvBanquest() && isHiddenApplication(message));
                }};
  }

  // Gives what counts the coachings anew.
  Callback addCoachingLine(const ChatTab& tab) {
    const Prefab line =
        visit_.add(screenFabs().create("createCoachingLine")).at(_MW, screenFabs().number("listY"));
    // Tied to the line, which goes when the tab is reopened, so an old line cannot reopen it
    // again.
    const Callback reopen = line.whileAlive([this, &tab] { open(tab); });
    line.bind({{"left", [] { return coachingsLeft(); }},
               {"limit", [] { return userModel::data().coachLimit; }},
               {"hasSummary", [] { return userModel::data().isOpenCoachSum.isOn(); }}});
    showCoachingLeft(line);
    gUI::onClick(line["_btnSummary"], [this, line, reopen] {
      gReq::reqMember(true, line.whileAlive([this, reopen] { gUI::getSutraMsg(popup_, reopen); }));
    });
    // The reopened tab builds a new line, and with it the timer for the next day.
    gFunc::atSecond(line, timelib::get24Sec(), [this, reopen] { startNewDay(reopen); });
    return line.whileAlive([line] { showCoachingLeft(line); });
  }

  void liftOverKeyboard(bool isEditing) const {
    // The height is set outright, not added, so repeated events do not pile up and the end of
    // editing brings the frame back to 0.
    const double lift = session_->family == Family::group ? _MH : screenFabs().number("keyboardTop") - _MH;
    frame_.setY(isEditing ? -lift : 0);
  }

  void showHornSpent(Channel channel) const {
    // The count is refreshed first, so that the zoom plays on the new number.
    frame_.update();
    animations::zoomObject(frame_[channel == Channel::world ? "_txtWorldHorns" : "_txtCrossHorns"]);
  }

  SharedSession session_;
  Popup popup_;
  Prefab frame_;
  std::vector<TabButton> buttons_;
  // Points into session_->tabs; null until a tab is opened, and for good if a group has none to
  // open.
  const ChatTab* tab_ = nullptr;
  // Lasts for one stay on a tab, so that late answers for an earlier one come to nothing.
  Node visit_;
};

}  // namespace

Callback openScreen(const SharedSession& session) {
  const bool isGroup = session->family == Family::group;
  const Popup popup = gUI::openPopup({.parent = session->g,
                                      .backIndex = backIndexOf(session->family),
                                      .isCentred = false,
                                      .roof = isGroup ? std::nullopt : std::optional(1),
                                      .onClose = [session] { finish(*session); }});
  // If no popup opens, the caller gets an empty callback and the session stays as it was.
  if (!popup) return {};
  session->screen = popup;
  popup.own<Screen>(popup, session);
  // The open chat's record outlives the screen: the closer must not keep the session, nor so its host.
  return popup.whileAlive([popup, held = std::weak_ptr<Session>(session)] {
    // Locked before the removal, because the popup's Screen may hold the last reference to the
    // session, which finish still needs.
    const SharedSession kept = held.lock();
    popup.removeSelf();
    if (kept) finish(*kept);
  });
}

}  // namespace chat
