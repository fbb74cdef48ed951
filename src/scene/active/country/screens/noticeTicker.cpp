/*
 * Shows the first notice as a single line and, on the button, all notices in a sliding sheet.
 * Opening asks the model for the notices and slides the sheet in; closing slides it out, closes
 * the popup and lets the popup's close callback reset the state. `sheet_` decides which of the two
 * a tap does. The single line is cleared when either slide starts and drawn again when the sheet
 * has arrived or closed.
 */
#include "scene/active/country/screens/noticeTicker.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int sheetIndex = 15;
constexpr Millis slide = 100ms;

std::string who(const NoticeRow& row) { return row.name + "(" + gFunc::getPlatString(row.server) + ")"; }

// Who the latest notice tells of and what he did.
cui::Bindings tickerBindings(const NoticeRow& row) {
  return {{"who", [row] { return who(row); }}, {"what", [row] { return noticeAction(row.kind); }}};
}

// Places count from 1, so the row at index 0 is shown as place 1.
Value sheetRecordOf(const NoticeRow& row, size_t index) {
  return {{"place", index + 1}, {"who", who(row)}, {"what", noticeAction(row.kind)}, {"time", row.time}};
}

class NoticeTicker {
 public:
  explicit NoticeTicker(Court& court) : court_(court), main_(court.main) {}

  void build() {
    // Without notices at build time nothing is drawn and the button gets no handler.
    if (court_.model.noticeInfo.empty()) return;
    drawTicker();
    gUI::onClick(main_["_btnNotice"], [this] { sheet_ ? closeSheet() : openSheet(); });
  }

 private:
  void drawTicker() {
    const Node ticker = main_["_gTicker"];
    // Clearing first keeps repeated calls from stacking lines, and leaves the strip empty when
    // there are no notices.
    ticker.removeChildren();
    if (court_.model.noticeInfo.empty()) return;
    ticker.add(courtPiece("createTickerLine"))
        .as<Prefab>()
        .bind(tickerBindings(court_.model.noticeInfo.front()));
  }

  void openSheet() {
    court_.model.reqNotice(main_.whileAlive([this] {
      main_["_gTicker"].removeChildren();
      if (court_.model.noticeInfo.empty()) return;
      // The blocker stays only while the sheet slides in; the end of the slide removes it.
      const Node blocker = main_.add(courtPiece("createNoticeBlocker"));
      sheet_ = gUI::openPopup({.parent = main_,
                               .maskAlpha = 0.6,
                               .backIndex = sheetIndex,
                               .motion = PopupOptions::Motion::none,
                               .isCentred = false,
                               .onClose = main_.whileAlive([this] { afterClose(); })});
      sheet_.onMaskTap([this] { closeSheet(); });
      // The popup joins the same parent after the button and arrow, so both are raised above it
      // and the button can still close the sheet.
      main_["_btnNotice"].toFront();
      main_["_imgArrow"].toFront().setRotation(180);
      const Prefab panel = sheet_.add(courtPiece("createNoticeSheet")).as<Prefab>();
      const Point shown = courtLayout().point("noticeSheetShown");
      // The panel starts one sheet height beyond its place: with a shown y of 400 and a height of
      // 300 it slides from 700 to 400.
      panel.at(shown.x, shown.y + courtLayout().number("noticeSheetHeight"));
      const std::vector<NoticeRow>& notices = court_.model.noticeInfo;
      panel.bind({{"notices", [&notices] { return cui::rowsOf(notices, sheetRecordOf); }}});
      panel.to({.time = slide, .y = shown.y, .onComplete = [this, blocker] {
                  blocker.removeSelf();
                  drawTicker();
                }});
      panel_ = panel;
    }));
  }

  void closeSheet() {
    if (!sheet_ || !panel_) return;
    main_["_gTicker"].removeChildren();
    // The callback holds its own copy of the handle, as `afterClose` empties the member.
    const Popup sheet = sheet_;
    const double hidden =
        courtLayout().point("noticeSheetShown").y + courtLayout().number("noticeSheetHeight");
    panel_.to({.time = slide, .y = hidden, .onComplete = [sheet] { sheet.close(); }});
  }

  void afterClose() {
    drawTicker();
    main_["_imgArrow"].setRotation(0);
    // An empty handle makes the next tap on the button open the sheet again.
    sheet_ = {};
  }

  Court& court_;
  Prefab main_;
  Popup sheet_;
  Prefab panel_;
};

}  // namespace

// The main node owns the ticker object, which keeps the `this` in its click handler valid.
void createNoticeTicker(Court& court) { court.main.own<NoticeTicker>(court).build(); }

}  // namespace country
