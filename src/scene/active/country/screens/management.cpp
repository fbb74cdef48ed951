/*
 * Runs the monarch's menu and the dialogs it opens for fief information and for dissolving the
 * fief. Each of the first five entries pairs a request with a view, and the view opens only when
 * the reply arrives and the menu is still there. Dissolving goes through a warning, a password and
 * the close request, after which the fief list replaces the court. The dialogs hang on court.main
 * and share the model through the court, which they hold by reference.
 */
#include "scene/active/country/screens/management.hpp"

#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/widgets/rename.hpp"
#include "scene/active/country/screens/memberList.hpp"
#include "scene/active/country/screens/officialList.hpp"
#include "scene/active/country/screens/welfarePanel.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace country {
namespace {

constexpr int menuIndex = 8, infoIndex = 9, passwordIndex = 12;
constexpr int lockedDeclaration = 5;

// The bindings refer to the fief in the model instead of a copy, so a rename shows when the panel
// is updated.
cui::Bindings fiefInfoBindings(const OwnFief& fief) {
  return {{"name", [&fief] { return fief.name; }},
          {"leader", [&fief] { return fief.leaderName; }},
          {"members", [&fief] { return fief.pNum; }},
          {"memberCap", [&fief] { return fief.maxpNum; }},
          {"wealth", [&fief] { return fief.wealth; }}};
}

// onClose belongs to the popup, so it runs however the dialog is closed, by a save as well.
void showFiefInfo(Court& court, Callback onClose) {
  CountryViewModel& model = court.model;
  const BoxDialog dialog = gNewUI::openBox(
      {.size = 3,
       .title = "assets/newImage/scene/country/cn_title8.png",
       .popup = {.parent = court.main, .backIndex = infoIndex, .onClose = std::move(onClose)}});
  dialog.box.imgBase().hide();
  const Prefab info = dialog.box.add(courtPiece("createFiefInfo")).as<Prefab>();
  bindToModel(model, info, fiefInfoBindings(model.countryInfo));
  const cui::InputField input = info.input("_input");
  input.setHolder(concat("点击编辑文本，", model.config.manifestoLen, "字以内"));
  input.setText(model.countryInfo.declaration);
  // The declaration can still be read when its lock is set; only the field is disabled.
  if (model.lockText.contains(lockedDeclaration)) input.setEnable(false);
  gUI::onClick(info["_btnRename"], [&model, info] {
    // The rename dialog must be closed from a callback handed to the very call that returns it.
    // The shared pointer is captured empty and filled by the assignment, well before a reply can
    // use it.
    const auto done = std::make_shared<Popup>();
    *done = gNewUI::rename({.birth = RenameOptions::Mode::fief,
                            .price = model.config.at(1),
                            .defaultName = model.countryInfo.name,
                            .len = model.config.nameLen,
                            .onComplete = info.whileAlive([&model, info, done](const std::string& name) {
                              // The dialog stays open until the model reports success, and the
                              // reply is dropped if the information panel has gone by then.
                              model.reqChangeName(name, info.whileAlive([done] {
                                done->removeSelf();
                                gUI::toast("改名成功！");
                              }));
                            }),
                            .parent = info});
  });
  const Popup popup = dialog.popup;
  gUI::onClick(info["_btnSave/btn"], [&model, info, popup] {
    // Closing on success also triggers the popup's onClose, which draws the court's header again.
    model.reqChangeInfo(info.input("_input").text(), popup.whileAlive([popup] {
      gUI::toast("修改成功！");
      popup.removeSelf();
    }));
  });
  popup.onMaskTap([] {}, false);
}

void afterDissolve(Court& court, const Fn<void(Callback)>& openFiefList) {
  // The court goes once the fief list stands in its place.
  court.model.reqEnter2(court.main.whileAlive([&court, openFiefList](const Value&) {
    // The node is copied before the list opens, so the removal no longer needs the court. The
    // empty callback says that no court is left to draw again when the list closes.
    const Node main = court.main;
    openFiefList({});
    main.removeSelf();
  }));
}

void showPassword(Court& court, const Fn<void(Callback)>& openFiefList) {
  const Popup popup = gUI::openPopup({.parent = court.main, .maskAlpha = 0.01, .backIndex = passwordIndex});
  const Prefab panel = popup.add(courtPiece("createPassword")).as<Prefab>();
  const Point at = courtLayout().point("passwordAt");
  panel.at(at.x, at.y);
  popup.closeWith(panel["_btnCancel/btn"]);
  popup.onMaskTap([] {}, false);
  gUI::onClick(panel["_btnOk/btn"], [&court, panel, popup, openFiefList] {
    const std::string password = panel.input("_input").text();
    // A password that fails the local check sends no request, and the panel stays open for another
    // try.
    if (!checkField(court.model.config, Field::password, password)) return;
    court.model.reqClose(password, popup.whileAlive([&court, popup, openFiefList](const Value&) {
      // The panel goes first; the next request is bound to court.main instead, which is still
      // there.
      popup.removeSelf();
      afterDissolve(court, openFiefList);
    }));
  });
}

// First of two barriers: consent here only opens the password panel, and nothing is sent until
// that is confirmed.
void showDissolveFief(Court& court, const Fn<void(Callback)>& openFiefList) {
  gUI::showMultiTextOption(
      {.texts = {{.text = "是否确定解散领地？"},
                 {.text = "此操作无法恢复", .color = Color::hex(0xdf320a), .size = 24, .gap = 30}},
       .okListener = court.main.whileAlive([&court, openFiefList] { showPassword(court, openFiefList); })});
}

// One menu entry: ask fetches what the view needs and calls back when it is there, open then shows
// it. Opening first would show old data.
struct Entry {
  Fn<void(Callback)> ask;
  Callback open;
};

}  // namespace

void showFiefManagement(Court& court, Fn<void(Callback)> openFiefList, Callback redrawHeader,
                        Callback rebuildFigures) {
  CountryViewModel& model = court.model;
  const BoxDialog dialog = gNewUI::openBox({.size = 3,
                                            .title = "assets/newImage/scene/country/cn_title9.png",
                                            .popup = {.parent = court.main, .backIndex = menuIndex}});
  dialog.box.imgBase().hide();
  const Prefab menu = dialog.box.add(courtPiece("createManagement")).as<Prefab>();
  const Popup popup = dialog.popup;
  const Node over = court.main;
  // The order here sets the buttons: the entry at index 0 belongs to _btnEntry1 and the one at
  // index 4 to _btnEntry5. A new entry in the middle shifts those after it.
  const std::vector<Entry> entries{
      {[&model](Callback done) { model.reqCountryInfo(done); },
       [&court, redrawHeader] { showFiefInfo(court, redrawHeader); }},
      {[&model](Callback done) { model.reqMember(1, done); },
       [&court, over] { showMemberList(over, court.model, court.model.countryInfo.maxpNum); }},
      {[&model](Callback done) { model.reqEnterOfficial(done); },
       [&court, over, rebuildFigures] { showOfficialList(over, court.model, rebuildFigures); }},
      {[&model](Callback done) { model.reqActiveInfo(done); },
       [&court, redrawHeader] { showFiefWelfare(court, redrawHeader); }},
      {[&model](Callback done) { model.reqEnter2([done](const Value&) { done(); }, OpenType::fiefList); },
       [popup, openFiefList, redrawHeader, rebuildFigures] {
         // Unlike the other views, the fief list takes the menu's place. As the player may change
         // things there, its closing draws both header and figures again.
         popup.removeSelf();
         openFiefList([redrawHeader, rebuildFigures] {
           redrawHeader();
           rebuildFigures();
         });
       }},
  };
  for (size_t at = 0; at < entries.size(); ++at) {
    // Each button keeps its own copy of the entry, since the vector ends with this function. A
    // reply that comes after the menu was closed opens nothing.
    gUI::onClick(menu[concat("_btnEntry", at + 1)],
                 [entry = entries[at], popup] { entry.ask(popup.whileAlive(entry.open)); });
  }
  // Stands apart from the loop because dissolving has no data to fetch first.
  gUI::onClick(menu["_btnEntry6"], [&court, openFiefList] { showDissolveFief(court, openFiefList); });
}

}  // namespace country
