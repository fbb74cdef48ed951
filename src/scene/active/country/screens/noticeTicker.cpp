#include "scene/active/country/screens/noticeTicker.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/shape.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int sheetIndex = 15, rowsAStep = 50;
constexpr double stripTop = 1244, rowHeight = 200, sheetHeight = 940;
constexpr Millis slide = 100ms;

// Who a notice tells of and what he did, in the ticker and in the sheet.
cui::Bindings bindings(const NoticeRow& row) {
  return {{"who", [row] { return row.name + "(" + gFunc::getPlatString(row.server) + ")"; }},
          {"what", [row] { return noticeAction(row.kind); }}};
}

cui::Bindings sheetBindings(const NoticeRow& row) {
  cui::Bindings lines = bindings(row);
  lines.emplace_back("time", [row] { return row.time; });
  return lines;
}

class NoticeTicker {
 public:
  explicit NoticeTicker(Court& court) : court_(court), main_(court.main) {}

  void build() {
    if (court_.model.noticeInfo.empty()) return;
    main_["_btnNotice"].show();
    main_["_imgArrow"].show();
    drawTicker();
    gUI::onClick(main_["_btnNotice"], [this] { sheet_ ? closeSheet() : openSheet(); });
  }

 private:
  void drawTicker() {
    const Node ticker = main_["_gTicker"];
    ticker.removeChildren();
    if (court_.model.noticeInfo.empty()) return;
    ticker.add(courtPiece("createTickerLine")).as<Prefab>().bind(bindings(court_.model.noticeInfo.front()));
  }

  void openSheet() {
    court_.model.reqNotice(main_.whileAlive([this] {
      main_["_gTicker"].removeChildren();
      if (court_.model.noticeInfo.empty()) return;
      const Node blocker =
          main_.add(newRect(750, 1334).setFillColor(Color::black().withAlpha(0.01)).at(375, 667));
      blocker.swallowTouches();
      sheet_ = gUI::openPopup({.parent = main_,
                               .maskAlpha = 0.6,
                               .backIndex = sheetIndex,
                               .motion = PopupOptions::Motion::none,
                               .isCentred = false,
                               .onClose = main_.whileAlive([this] { afterClose(); })});
      sheet_.onMaskTap([this] { closeSheet(); });
      main_["_btnNotice"].toFront();
      main_["_imgArrow"].toFront().setRotation(180);
      const Prefab panel = sheet_.add(courtPiece("createNoticeSheet")).as<Prefab>();
      panel.at(375, stripTop + sheetHeight);
      fillSheet(panel);
      panel.to({.time = slide, .y = stripTop, .onComplete = [this, blocker] {
                  blocker.removeSelf();
                  drawTicker();
                }});
      panel_ = panel;
    }));
  }

  void fillSheet(Prefab panel) {
    panel.list("_list").setItems(court_.model.noticeInfo, {.rowHeight = rowHeight, .delayRow = rowsAStep},
                                 [](Node row, const NoticeRow& notice, int index) {
                                   row.add(courtPiece("createNoticeRow", Value::list({index})))
                                       .as<Prefab>()
                                       .bind(sheetBindings(notice));
                                 });
  }

  void closeSheet() {
    if (!sheet_ || !panel_) return;
    main_["_gTicker"].removeChildren();
    const Popup sheet = sheet_;
    panel_.to({.time = slide, .y = stripTop + sheetHeight, .onComplete = [sheet] { sheet.close(); }});
  }

  void afterClose() {
    drawTicker();
    main_["_imgArrow"].setRotation(0);
    sheet_ = {};
  }

  Court& court_;
  Prefab main_;
  Popup sheet_;
  Prefab panel_;
};

}  // namespace

void createNoticeTicker(Court& court) { court.main.own<NoticeTicker>(court).build(); }

}  // namespace country
