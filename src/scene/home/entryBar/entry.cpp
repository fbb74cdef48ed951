/*
 * Carries out what a table row says about one button: whether it is shown, when its dot is lit and
 * what a tap does. `build` has to come first, since it makes the view, the lock and the dot state
 * that the other methods use. A tap passes the row's tests in turn and ends in `enter`. The view's
 * callbacks hold a shared pointer to the entry, so a `shared_ptr` must own the entry before it is
 * built.
 */
#include "scene/home/entryBar/entry.hpp"

#include <algorithm>

#include "cUI/tap.hpp"
#include "data/serverData.hpp"
#include "gamelib/config/reloadPanel.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/redPoint.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/queries.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace entryBar {
namespace {

const RegisteredKind<Entry> plain{""};

// Looks a position up without inserting it; one that is not in the map gives a default value,
// which is 0 for a number.
template <class Item>
Item valueAt(const std::map<int, Item>& items, int position) {
  const auto found = items.find(position);
  return found == items.end() ? Item() : found->second;
}

}  // namespace

bool hasRedFlag(int position) { return userModel::sceneData().isAddRed[position] == 1; }

bool isRunRaised(int base, const ActivityTime& run) {
  return gUI::getRedDate({.sName = gUI::runDotName(base, run.smallType), .tTimeData = run}).isRaised();
}

void toastNotOpen() { gUI::toast("活动尚未开启！"); }

Entry::Entry(EntryRow row, EntryBar bar)
    : row_(std::move(row)), bar_(bar), model_(gFunc::getModel(row_.scene)) {
  if (!row_.param.empty()) params_.values.set(row_.param, row_.which);
}

bool Entry::build(Node parent) {
  // Asked before anything is read from the row, because an override may change the icon and label.
  if (!isOpen()) return false;
  if (!row_.locksAtTap) builtLock_ = lock();
  isStoryPackReady();  // starts the download ahead of the tap

  view_ = parent.add(gFabsMgr("home.entryBarFabs").create("createEntry"));
  view_.image("_imgIcon").setPicture(icon());
  label_ = row_.label;
  // `isRed` stands on the left so that it runs for a locked entry too; after a failed lock test,
  // `&&` would skip it and its records would not be raised.
  hasDot_ = isRed() && !builtLock_;
  // The view reads both values through these functions, so whoever changes `label_` or `hasDot_`
  // later must also call `update`.
  view_.bind({{"label", [self = shared_from_this()] { return self->label_; }},
              {"hasDot", [self = shared_from_this()] { return self->hasDot_; }}});
  view_["_gGlow"].add(gUI::createEffectSprite({.name = "circle_light_3", .time = 1s, .loop = 0}));
  if (row_.glowAt) view_["_gGlow"].at(*row_.glowAt);
  if (row_.dotAt) view_["_imgRed"].at(*row_.dotAt);
  gFunc::setTap(view_, [self = shared_from_this()] {
    gMusic::playEffect("button");
    self->tap();
  });
  return true;
}

void Entry::showDot() {
  hasDot_ = isRed() && !builtLock_;
  view_.update();
}

void Entry::showLabel(std::string label) {
  label_ = std::move(label);
  view_.update();
}

bool Entry::isOpen() { return model_ && model_->getIsOpen(row_.which); }

std::vector<ActivityTime> Entry::openRuns() const {
  const OpenRuns* runs = modelAs<OpenRuns>();
  return runs ? runs->getOpenActive() : std::vector<ActivityTime>();
}

// Every record is asked for, since asking is what raises it.
bool Entry::isRed() {
  bool isLit = false;
  if (const auto time = run(); time && !row_.record.empty()) {
    isLit = gUI::getRedDate({.sName = row_.record, .isActive = row_.isActive, .tTimeData = *time}).isRaised();
    const bool hasStarted = timelib::getCurTime() >= time->aStart;
    isLit |= row_.runRedInfo && hasStarted && userModel::getRedInfo(row_.run.big, row_.run.small);
  }
  if (row_.runRecords != 0) {
    // `|=` evaluates its right side even when the dot is already lit, so no run is passed over.
    for (const ActivityTime& time : openRuns()) isLit |= isRunRaised(row_.runRecords, time);
  }
  const OwnDot* own = row_.ownDot ? modelAs<OwnDot>() : nullptr;
  return (own && own->isShowOutSideRed(row_.which)) || isLit || hasRedFlag(row_.redFlag) ||
         userModel::getRedInfo(row_.redInfo.big, row_.redInfo.small);
}

int Entry::neededOffice() const { return valueAt(userModel::data().demonOpenOfficeLV, row_.officeIndex); }

std::optional<Entry::Lock> Entry::lock() const {
  return phaseStrip::entryLock(row_.rankLimit, neededOffice());
}

bool Entry::isStoryPackReady() const {
  return row_.storyPack == 0 || gFileCache::readyLoadFunc(gFileCache::LoadType::story, row_.storyPack);
}

void Entry::tap() {
  // Sent ahead of the tests, so that refused taps are reported as well.
  if (row_.clientPoint != 0) gReq::reqClientPoint(row_.clientPoint);
  if (row_.asksAgain && !isOpen()) return refuseAsClosed();

  // A row that locks at the tap is tested against the present state. The others go by the lock
  // found when the entry was built, which stands until the next refresh.
  const std::optional<Lock> locked = row_.locksAtTap ? lock() : builtLock_;
  if (locked && locked->isOffice && row_.locksAtTap) {
    gUI::toast(locked->reason);
  } else if (locked) {
    gUI::toast(locked->reason, 1s, gFabsMgr("home.entryBarFabs").number("lockNoteFont"));
  } else if (!isStoryPackReady()) {
    gUI::toast("资源加载中");
  } else if (std::ranges::all_of(row_.tables, serverData::has)) {
    // `all_of` holds for an empty list, so a row that names no tables is entered at once.
    enter();
  } else {
    // `self` keeps the entry alive until the callback runs, as a refresh may have dropped it from
    // the bar by then.
    gUI::checkServerData(bar_.whileAlive([self = shared_from_this()] { self->enter(); }));
  }
}

void Entry::enter() {
  if (!row_.keepsDot) RedPoint(row_.record).clear();
  gFunc::gotoScene(row_.scene, params_);
  // Comes last, because the rebuilt entries should read the record after it was cleared.
  if (row_.refreshes) bar_.refresh();
}

void Entry::refuseAsClosed() const {
  toastNotOpen();
  bar_.refresh();
}

}  // namespace entryBar
