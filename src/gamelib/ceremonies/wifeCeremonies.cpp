/*
 * Presents a new wife, and separately announces the rises of wives' books that wait in a shared
 * queue. The wedding switches `isPlay` off, shows its page and switches the flag on again from the
 * popup's close callback. The book announcements form a chain: one call takes entries from the
 * queue until one can be shown, and closing that popup makes the same call again. A handle kept in
 * shared state stops a second popup from opening over the first.
 */
#include "gamelib/ceremonies/wifeCeremonies.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/ceremonies/ceremony.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "model/userModel.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

constexpr int laundryFeature = 13, wifeShareID = 3;

// The announcement now on show. While it exists `createBookUpgrade` returns at once and leaves the
// queue untouched.
struct BookUpgrades {
  Node shown;
};

Prefab build(const char* builder) { return gFabsMgr("gamelib.ceremonyFabs").create(builder); }

void present(Prefab page, const Wife& wife) {
  page["_gPetals"].add(particleDesigner::newEmitter("assets/particle/5.json"));
  page["_gFigure"].add(wifeModel::createFullBody(wife.wifeID, wife.skinID));
  page["_gName"].add(wifeModel::createNameImg(wife.wifeID));
  page.fill("_txtIdentity", wife.sIdentity);
  page.fill("_txtCharm", wife.charm);
  page["_txtInfo"].setText(wife.info);
  page["_gShare"].add(state<CeremonyHooks>().createShareView(wifeShareID));
  // The bubble waits for the one-second fade, so it pops up over a page that is fully visible.
  page.from({.time = 1s, .alpha = 0, .onComplete = [page] { animations::popIn(page["_gBubble"].show()); }});
}

// The first level comes at a threshold of its own, the others at multiples of the step.
double favorReached(const Wife& wife, const Servant& servant) {
  const double first = userModel::data().wifeBookUnlock, step = userModel::data().wifeBookUpdate;
  // The first level covers the favor from its threshold up to the next multiple of the step. With
  // a threshold of 50 and a step of 20 that is 50 to 59, reported as 50; from 60 on the servant's
  // total counts. A threshold that is itself a multiple leaves this range empty. Testing `step >
  // 0` first avoids a division by zero.
  const bool isFirst = step > 0 && wife.favor >= first && wife.favor < std::ceil(first / step) * step;
  return isFirst ? first : step * servant.getWifeBookTotalAttr();
}

// The close callback leads back to `createBookUpgrade`, which is how the next waiting entry gets
// its turn.
void showBookRise(const WifeBookRise& entry, const Wife& wife, const Servant& servant) {
  gMusic::playEffect("get1");
  const Popup popup = openPopup({.maskAlpha = 0.6,
                                 .backIndex = backIndex::none,
                                 .closesOnMaskTap = true,
                                 .onClose = createBookUpgrade});
  state<BookUpgrades>().shown = popup;
  holdFlag(popup, PlayerFlag::isGuideText, false);

  const Prefab box = popup.add(build("createBookUpgrade"));
  box.fill("_txtFavor", wife.name, favorReached(wife, servant));
  box.fill("_txtBook", wife.bookName);
  // `y` is the running lower edge that the background height is taken from. Two rises bring it to
  // 240, so the background is 260 high and the box sits at -190; a locked servant's warning adds
  // 95 more.
  double y = 170;
  for (const SpecialtyValue& rise : entry.rises) {
    const Prefab line = box.add(build("createBookRise")).at(0, y);
    line.fill("_txtRise", servant.name, bookModel::getSpecialtyName(rise.specialty), rise.value);
    y += 35;
  }
  if (servant.isLock) {
    box.add(build("createBookWarning")).at(0, y + 20).fill("_txtLocked", servant.name);
    y += 95;
  }
  const double height = box["_imgBg"].setHeight(y + 20).height();
  box.setY(-60 - height / 2);
}

}  // namespace

Node marryAnimations(int wifeID, Callback onComplete) {
  const Wife* wife = userModel::wife(wifeID);
  // This exit comes before `isPlay` is touched, since without a popup no close callback would set
  // it again.
  if (!wife) {
    logging::error("No wife to present: ", wifeID);
    onComplete();
    return {};
  }
  setFlag(PlayerFlag::isPlay, false);
  userModel::data().isServantBack = true;
  // On closing, the features are checked first, then `onComplete` runs while `isPlay` is still
  // false, and the flag is raised last.
  const Popup popup = openCeremony({.maskAlpha = 0.8, .armDelay = 100ms, .onClose = [onComplete] {
                                      state<CeremonyHooks>().checkFeatures({laundryFeature});
                                      onComplete();
                                      setFlag(PlayerFlag::isPlay, true);
                                    }});
  gNewUI::coverRoof(popup);
  present(popup.add(build("createWife")), *wife);
  return popup;
}

void createBookUpgrade() {
  if (userModel::data().isOpenWifeBook.isOff() || state<BookUpgrades>().shown) return;
  std::vector<WifeBookRise>& queue = userModel::data().tShowWifeBookUp;
  while (!queue.empty()) {
    // The entry is copied because erasing the front of the vector would invalidate a reference to
    // it.
    const WifeBookRise entry = queue.front();
    queue.erase(queue.begin());
    const Wife* wife = userModel::wife(entry.wifeID);
    const Servant* servant = wife ? userModel::servant(wife->matchServantID) : nullptr;
    // Returning here limits a call to one popup. An entry without a wife or a matching servant is
    // logged and dropped, and the loop tries the next.
    if (servant) return showBookRise(entry, *wife, *servant);
    logging::error("No servant reads the book of wife ", entry.wifeID);
  }
}

}  // namespace gUI
