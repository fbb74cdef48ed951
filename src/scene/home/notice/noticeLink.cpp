/*
 * Takes the player from a notice to what it links to: a web address, the summit's poster, a web
 * activity or a scene of the game. `followNotice` picks the kind of link, and `Jump` handles
 * scenes by asking the scene's model whether the target is open. Themed events and draws also need
 * their art on the device; if it is missing, the player is led to a screen that can fetch it. The
 * board is removed once another view takes over, so a refusal leaves it open.
 */
#include "scene/home/notice/noticeLink.hpp"

#include "cUI/prefab.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/noticeGoto.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/system/native.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace gUI {
namespace {

constexpr std::string_view webActivityCode = "9001";
constexpr int themeTab = 1, drawTab = 2;

// A parameter that replaces the page's own for certain link codes. A link of "26002", for example,
// opens its scene with `openType` 423.
struct OwnParams {
  std::string_view code;
  const char* name;
  int value;
};

constexpr OwnParams ownParams[] = {{"26001", "openType", 14},  {"26002", "openType", 423},
                                   {"10001", "rankType", 415}, {"10002", "rankType", 424},
                                   {"33002", "openType", 428}, {"33003", "openType", 429},
                                   {"33004", "openType", 4}};

void openWebActivity() {
  constexpr int webActivities = 22;
  if (!serverData::table("activeTime").has(webActivities)) return;
  const int64_t now = timelib::getCurTime();
  // Stays empty if no run is open, which ends in the toast. If several are open, the last one in
  // the table is taken.
  std::optional<int> smallType;
  for (const ActivityTime& run : ActivityTime::all(webActivities)) {
    if (run.aStart <= now && now <= run.iEnd) smallType = run.smallType;
  }
  smallType ? sdk::openWebActivity(concat(*smallType)) : toastNoSuchPage();
}

// Meant to be run at once, as it holds the notice by reference. Whatever has to wait for a server
// reply goes through `opener`, which copies what it needs.
struct Jump {
  const PictureNotice& notice;
  NoticePage page;
  Node board;
  EntryBar entries;

  void run() const {
    const auto model = gFunc::getModel(page.scene);
    if (!model) return toastNoSuchPage();
    // What the model can do decides the path: a model that offers neither interface belongs to a
    // plain page, which answers for itself whether it may be entered.
    auto* const themes = dynamic_cast<ThemedEvents*>(model.get());
    auto* const draws = dynamic_cast<entryBar::LayeredDraws*>(model.get());
    if (!themes && !draws) return toPage(model->getIsNoticeGoto(page.tab));

    // The tab must match the interface: tab 2 needs a model with draws, any other tab one with
    // themes. The test below relies on its order, since the activity's id is read only after it is
    // known to exist.
    const bool isServed = page.tab == drawTab ? draws != nullptr : themes != nullptr;
    if (!isServed || !notice.activityID || !model->getIsOpen(*notice.activityID)) {
      toast("当前活动不存在");
    } else if (page.tab == drawTab) {
      toDraw(*draws, *notice.activityID);
    } else {
      toTheme(*themes, *notice.activityID);
    }
  }

  void toPage(const NoticeGoto& answer) const {
    // A reason wins over the bare refusal, so the player reads the page's own explanation where
    // there is one.
    if (!answer.reason.empty()) return void(toast(answer.reason, 1s, 25));
    if (!answer.isAllowed) return toastNoSuchPage();
    // The search gives the end of the table for a code that isn't listed, and then the page makes
    // its parameters from the notice's item index.
    const auto* const own = std::ranges::find(ownParams, notice.link, &OwnParams::code);
    const Value params = own == std::end(ownParams) ? page.paramsFor(notice.itemIndex)
                                                    : Value::record().set(own->name, own->value);
    gFunc::gotoScene(page.scene, {.values = params});
    board.removeSelf();
  }

  void toDraw(entryBar::LayeredDraws& draws, int id) const {
    // Checked before the request, so the activity isn't entered on the server while its art is
    // missing.
    if (!hasArt(gFileCache::LoadType::draw, draws.getMultiActiveConfig(id))) return toArtOf(id);
    draws.reqDrawEnter(id, opener(id));
  }

  void toTheme(ThemedEvents& themes, int id) const {
    if (!hasArt(gFileCache::LoadType::active, themes.getMultiActiveConfig(id))) return toArtOf(id);
    themes.reqPowerfulEnter(id, opener(id));
  }

  static bool hasArt(gFileCache::LoadType family, const Value& row) {
    return gFileCache::isArtReady(family, row["activeID"].integer(), row["activityVer"].integer());
  }

  // Scene change and removal of the board both wait for the reply, so until then the board stays.
  // The board and the scene name are captured by value because the `Jump` is gone by that time.
  Fn<void(const Value&)> opener(int id) const {
    return [scene = page.scene, board = board, id](const Value& reply) {
      gFunc::gotoScene(scene, {.values = {{"activeID", id}}, .enterData = reply});
      board.removeSelf();
    };
  }

  // To a screen that can download the activity's art.
  void toArtOf(int id) const {
    if (page.tab == themeTab) {
      gFunc::gotoScene("active.newMultiActiveView");
    } else if (sceneManager().currentSceneName() != sceneName::home) {
      // Home receives the id as a parameter and passes it to its entry bar. If home is already the
      // current scene, the bar is tapped directly below. The board goes in each of these cases,
      // even when there is no entry bar to tap.
      gFunc::gotoScene(sceneName::home, {.values = {{"activeID", id}}});
    } else if (entries) {
      entries.funcTap(id);
    }
    board.removeSelf();
  }
};

void writeSummitDates(Prefab poster) {
  constexpr int titlesOnly = 4;
  const auto summit = gFunc::getModel<SummitSchedule>("active.summitView");
  const auto time = summit ? summit->activeTimeConfig() : std::nullopt;
  // Without a model or a present run nothing is bound, and the poster keeps its picture alone.
  if (!time) return;
  const Value rules = serverData::table("sutraConfig")[2];
  poster.bind(
      {{"hasDates", [] { return true; }},
       {"runStart", [time] { return timelib::formatDayHour(time->aStart); }},
       {"runEnd", [time] { return timelib::formatDayHour(time->aEnd); }},
       {"cutOff",
        [time, rules] { return timelib::formatYMDH(time->iStart - rules[2].asInt() * timelib::minute); }},
       {"places", [rules] { return rules[1]; }},
       {"contests", [summit] { return summit->getSummitActive(titlesOnly); }}});
}

}  // namespace

// The order of the tests matters. A link that isn't a number is taken as an address before
// anything else, and a summit notice shows its poster whatever its number is. A number that fits
// no page does nothing.
void followNotice(const PictureNotice& notice, Node board, EntryBar entries) {
  if (!parseNumber(notice.link)) {
    native::openURL(notice.link);
  } else if (notice.isSummit) {
    newNoticePop(notice.poster);
    board.removeSelf();
  } else if (notice.link == webActivityCode) {
    openWebActivity();
  } else if (const auto page = NoticePage::of(notice.link)) {
    Jump{notice, *page, board, entries}.run();
  }
}

Popup newNoticePop(const gFileCache::IconSource& poster) {
  const Popup popup = openPopup({.maskAlpha = 0.5, .backIndex = backIndex::none});
  const Prefab root = popup.add(gFabsMgr("home.homeView.noticeFabs").create("createSummitPoster"));
  root["_gPicture"].add(gFileCache::loadPropIcon(poster, gFileCache::IconKind::popUp).node);
  writeSummitDates(root);
  // The button is tied to the pop-up here, and the same handle goes back to the caller.
  return popup.closeWith(root["_btnClose"]);
}

}  // namespace gUI
