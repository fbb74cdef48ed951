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

std::string who(const NoticeRow& row) { return row.name + "(" + gFunc::getPlatString(row.server) + ")"; }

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
    const NoticeRow& first = court_.model.noticeInfo.front();
    const Prefab line = ticker.add(courtPiece("createTickerLine")).as<Prefab>();
    line["_txtWho"].setText("1、" + who(first));
    line["_txtWhat"].setText(noticeAction(first.kind));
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
                                   const Prefab item =
                                       row.add(courtPiece("createNoticeRow", Value::list({index})));
                                   item["_txtName"].setText(who(notice));
                                   item["_txtWhat"].setText(noticeAction(notice.kind));
                                   item["_txtTime"].setText("时间：" + notice.time);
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
