/*
 * Lists the open themes as scrolling cards, each with its hours, a countdown, a picture and, for a
 * cross-server theme, its servers. Each list row gets a heap-held record to which the card's
 * bindings, tap handler and download callback refer, so the record must stay in place while the
 * card lives. A tick each second updates the cards. A card can be entered once its art pack is
 * ready: a tap then asks the theme's own model for the entry answer and carries that answer into
 * the theme's screen.
 */
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "platform/storage/resources.hpp"
#include "scene/active/multiActive/multiActiveViewModel.hpp"
#include "scene/active/multiActive/newMultiActiveViewModel.hpp"
#include "scene/shared/packs/serverLine.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/filelib.hpp"

namespace newMultiActive {
namespace {

using gFileCache::LoadType;

const PrefabModule layout = gFabsMgr("active.newMultiActiveView.newMultiActiveViewFabs");

// The row's picture from the theme's pack, else the shipped one.
void drawArt(Node group, int activeID) {
  // Runs again when a download completes, so the picture drawn earlier has to go first.
  group.removeChildren();
  const std::string picture = gFileCache::packFolder(LoadType::active, activeID) + "/ItemBg.jpg";
  if (filelib::isFileExist(storage::documentsPath(picture))) {
    group.add(newImage({picture, BaseDir::documents}));
  } else {
    group.add(newImage(layout.picture("itemBg")));
  }
}

class NewMultiActiveView : public ModelScene<NewMultiActiveViewModel> {
  struct Row {
    ListedTheme theme;
    Prefab card;
    bool isDownOk = false;
    packs::ServerLineText areas;
  };

  void create(const SceneParams&) override {
    root_ = view().add(layout.create("createMainView"));
    // The close button sounds by itself; the back key plays the same sound.
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    onBackKey([] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
    rows_.reserve(model_->tActiveConfig.size());
    root_.list("_scrollView")
        .setItems(model_->tActiveConfig, {.rowHeight = layout.number("rowHeight"), .delayRow = 1},
                  [this](Node row, const ListedTheme& theme, int) { fillRow(row, theme); });
    gFunc::everySecond(view(), [this](int64_t) {
      for (const auto& row : rows_) row->card.update();
    });
  }

  // The order matters: the server text is set and the bindings are attached before fetchPack,
  // which updates the card straight away.
  void fillRow(Node group, const ListedTheme& theme) {
    // The vector holds pointers, so this reference stays good when later rows make it grow.
    auto& row =
        *rows_.emplace_back(std::make_unique<Row>(Row{theme, group.add(layout.create("createItemView"))}));
    if (theme.isAreaFlag) row.areas = serversOf(theme.time.smallType);
    const Prefab card = row.card;
    card.bind(bindings(row));
    if (!theme.isAreaFlag) narrowBand(card);
    fetchPack(row);
    gFunc::setTap(card, [this, &row] { enter(row); }, 0.98, 1.0);
  }

  static packs::ServerLineText serversOf(int activeID) {
    const auto areas = serverData::table("multiAreaConfig")[activeID]["areaList"].integers();
    return packs::cutServers(areas, {.width = layout.number("areaWidth"), .size = 20});
  }

  // A local theme has no server line: the band shrinks and the texts take its line.
  static void narrowBand(Prefab card) {
    const Image band = card.image("_imgTextBg");
    band.setSize(band.width(), layout.number("localBandHeight"));
    const double y = card["_txtArea"].y();
    card["_txtTime"].setY(y);
    card["_txtRemainingTime"].setY(y);
  }

  cui::Bindings bindings(const Row& row) const {
    const ActivityTime& time = row.theme.time;
    // Reads the clock on each call, so the countdown's text and colour turn together at the end of
    // play.
    const auto hasEnded = [&time] { return multiActive::hasPlayEnded(time, timelib::getCurTime()); };
    return {
        {"firstHour", [&time] { return timelib::formatDayHour(time.aStart); }},
        {"lastHour", [&time] { return timelib::formatDayHour(time.aEnd); }},
        // From the preview on it counts to the end of play, where the clock's preview line counts to its
        // start.
        {"countdown",
         [&time, hasEnded] {
           // With aEnd at 5000 and the clock at 4940, the remaining 60 is formatted.
           return hasEnded() ? std::string("活动已结束")
                             : concat("倒计时：", timelib::format(time.aEnd - timelib::getCurTime()));
         }},
        {"countdownColor", [hasEnded] { return hasEnded() ? "ended" : "running"; }},
        // The dot says what the list found when it opened.
        {"hasNews", [hasNews = model_->isShowSingleRed(row.theme, true)] { return hasNews; }},
        {"isCrossServer", [&row] { return row.theme.isAreaFlag; }},
        {"areas", [&row] { return row.areas.shown; }},
        {"areasCut", [&row] { return row.areas.isCut && !row.areas.shown.ends_with("...") ? "..." : ""; }},
        {"isReady", [&row] { return row.isDownOk; }},
        {"isLoading", [&row] { return !row.isDownOk; }}};
  }

  // Leaves the card in one of three states: ready at once when the pack is there, loading until
  // the download completes, or loading for good when the theme has no configuration row, since
  // there is then nothing to fetch.
  void fetchPack(Row& row) {
    const int id = row.theme.time.smallType;
    const auto config = model_->getMultiActiveMsgConfig(id, row.theme.isAreaFlag);
    const bool isReady = config && gFileCache::isArtReady(LoadType::active, id, config->activityVer);
    showReady(row, isReady);
    if (isReady || !config) return;
    // Holds a reference to a row that the screen owns, hence the whileOpen wrapper.
    const auto onLoaded = Callback(whileOpen([&row] { showReady(row, true); }));
    gFileCache::loadArtZip(LoadType::active, config->activityUrl, id, config->activityVer,
                           [onLoaded](const gFileCache::Event& event) {
                             // Events of other phases change nothing, so the card goes on showing
                             // its loading state until a complete one comes.
                             if (event.phase == gFileCache::Phase::complete) onLoaded();
                           });
  }

  // The flag is set before the update because the isReady and isLoading bindings read it. The
  // picture is redrawn in both states, as the pack's file may have arrived.
  static void showReady(Row& row, bool isReady) {
    row.isDownOk = isReady;
    drawArt(row.card["_gImgBg"], row.theme.time.smallType);
    row.card.update();
  }

  void enter(const Row& row) {
    gMusic::playEffect("button");
    // The theme's screen takes its pictures from the same pack, so entry waits for it.
    if (!row.isDownOk) return void(gUI::toast("正在下载资源！"));
    const auto themes = gFunc::getModel<multiActive::MultiActiveViewModel>("active.multiActiveView");
    if (!themes) return;
    const int id = row.theme.time.smallType;
    const bool isAreaFlag = row.theme.isAreaFlag;
    themes->reqPowerfulEnter(
        id, isAreaFlag, whileOpen([id, isAreaFlag](const Value& answer) {
          // Runs when the answer is in. The flags travel beside it because the theme's screen
          // takes its id and scope from these values.
          gFunc::gotoScene(
              "active.multiActiveView",
              {.values = {{"activeID", id}, {"isNewMultiActive", true}, {"isAreaFlag", isAreaFlag}},
               .enterData = answer});
        }));
  }

  Prefab root_;
  std::vector<std::unique_ptr<Row>> rows_;
};

const RegisteredScreen<NewMultiActiveView, NewMultiActiveViewModel> registration{"active.newMultiActiveView"};
// The builder strings repeat the names given to layout.create above and have to change with them.
const OpeningPictures opening{
    "active.newMultiActiveView",
    {.builders = {"active.newMultiActiveView.newMultiActiveViewFabs:createMainView",
                  "active.newMultiActiveView.newMultiActiveViewFabs:createItemView"}}};

}  // namespace
}  // namespace newMultiActive
