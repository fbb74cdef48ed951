/*
 * Shows a whole ranking in a popup, with the own line under the list. showRankList opens the box,
 * sizes it from the look and then goes one of two ways: three columns that the event defines, or
 * the common list of names, servers and scores. In both, the list widget calls a fill function
 * with a slot, a row and its place, and withPlace adds the medal or plate to what that function
 * binds. The bindings hold copies of what they show, so they don't lean on the RankList or the
 * look once the call has returned.
 */
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/shared/boss/rankParts.hpp"
#include "tools/gMusic.hpp"

namespace boss {
namespace {

// Inside this namespace the name hides the C maths function, so a plain `fabs(x)` here would find
// this module instead.
const PrefabModule fabs = gFabsMgr("shared.boss.rankPanelsFabs");

constexpr int rowsAStep = 10, medals = 3;

// The first places show their medal, the others a plate with the number.
cui::Bindings placeBindings(int place) {
  // Exactly one of the two marks shows: place 3 has `hasMedal` true and a picture, place 4 has
  // `hasPlate` true and an empty picture name, so no art is asked for a place without a medal.
  return {{"place", [place] { return place; }},
          {"hasMedal", [place] { return place <= medals; }},
          {"hasPlate", [place] { return place > medals; }},
          {"medal", [place] { return place <= medals ? fabs.picture("medalArt", {{"place", place}}) : ""; }}};
}

cui::Bindings withPlace(cui::Bindings bindings, int place) {
  // placeBindings returns a temporary, so its entries can be moved out rather than copied; they
  // land after the row's own bindings.
  std::ranges::move(placeBindings(place), std::back_inserter(bindings));
  return bindings;
}

// A row's colour: the event's by place, else whether it is of the player's server.
struct RowLook {
  // May be left empty; fillRow then colours by server.
  Fn<std::string(int place)> ink;
  bool namesServers = true;
};

// Serves both kinds of list. A server's row stops after the bindings, while a personal one is also
// shifted and made tappable.
void fillRow(Node slot, const RankRow& row, int place, RankKind kind, const RowLook& look) {
  const bool isOwnServer = row.key.area == runtimeData::data().areaType;
  // The event's colour wins outright: once `ink` is set, the own server no longer stands out by
  // colour.
  const std::string ink = look.ink ? look.ink(place) : isOwnServer ? "7ebae8" : "df320a";
  const Prefab item = slot.add(fabs.create("createRankRow", {{"ink", ink}}));
  const bool isPersonal = kind == RankKind::personal;
  // Each value is copied into its lambda, since `row` and `look` are references that need not
  // outlive this call.
  item.bind(withPlace({{"name", [name = row.name] { return name; }},
                       {"server", [area = row.key.area] { return gFunc::getPlatString(area); }},
                       {"score", [score = row.score] { return score; }},
                       {"isPersonal", [isPersonal] { return isPersonal; }},
                       {"namesServers", [namesServers = look.namesServers] { return namesServers; }}},
                      place));
  // A server's row has no user id to open and keeps the places its layout gives it.
  if (!isPersonal) return;
  // The same two shifts are applied to the column titles in showRankList; change them together, or
  // the texts no longer stand under their titles.
  item["_txtArea"].moveBy(fabs.number("personalAreaShift"), 0);
  item["_txtScore"].moveBy(fabs.number("personalScoreShift"), 0);
  // The tap comes long after this call, so the key is captured by value.
  gFunc::setTap(item["_sensor"], [key = row.key] {
    gMusic::playEffect("button");
    gUI::playerInfo({.userID = key.userID, .area = key.area});
  });
}

// Calls `columns.ink` and `columns.cells` without testing them, so an event that gives columns
// must set both.
void fillColumnsRow(Node slot, const RankRow& row, int place, const RankColumns& columns) {
  const Prefab item = slot.add(fabs.create("createColumnsRow", {{"ink", columns.ink(place)}}));
  // `cells` runs once for the row, and its three results then feed the three bindings.
  const std::array<std::string, 3> cells = columns.cells(row);
  item.bind(withPlace({{"first", [cells] { return cells[0]; }},
                       {"second", [cells] { return cells[1]; }},
                       {"third", [cells] { return cells[2]; }}},
                      place));
}

// The titles are bound twice, over the list and in the own box. There only the place comes from
// the list's answer; the values are `columns.own`, so the event must have filled them in, and
// `list.ownScore` is not used.
void showColumnsList(const Prefab& root, const RankList& list, const RankColumns& columns) {
  const std::array<std::string, 3>& titles = columns.titles;
  root.bind({{"firstTitle", [titles] { return titles[0]; }},
             {"secondTitle", [titles] { return titles[1]; }},
             {"thirdTitle", [titles] { return titles[2]; }}});
  root.list("_list").setItems(
      list.rows, {.rowHeight = fabs.number("rowHeight"), .delayRow = rowsAStep},
      [columns](Node slot, const RankRow& row, int place) { fillColumnsRow(slot, row, place, columns); });
  const Prefab own = root["_gOwn"].add(fabs.create("createOwnColumns")).as<Prefab>();
  own.bind({{"firstTitle", [titles] { return titles[0]; }},
            {"secondTitle", [titles] { return titles[1]; }},
            {"thirdTitle", [titles] { return titles[2]; }},
            {"firstOwn", [cell = columns.own[0]] { return cell; }},
            {"secondOwn", [cell = columns.own[1]] { return cell; }},
            {"thirdOwn", [cell = columns.own[2]] { return cell; }},
            {"ownPlace", [place = placeText(list.ownRank)] { return place; }}});
}

// The own box under the list: who the player is, and the place and score of the list's answer.
cui::Bindings ownBindings(bool isServer, const RankList& list, const RankLook& look) {
  const std::string server = gFunc::getPlatString(runtimeData::data().areaType);
  const std::string& name = userModel::data().nickName;
  // The callback is tested before it is called, because an event may leave it empty. The server
  // list never counts as a spectator's, so a spectator still sees the server's place and score
  // there, but "未参与" and no score in the personal list.
  const bool isSpectator = look.list.isSpectator && look.list.isSpectator() && !isServer;
  // `who` is the server's name in the server list. In the personal list it is the nickname, or
  // `look.noName` when the nickname is empty. It is copied here, so a later change of name doesn't
  // reach an open box.
  return {
      {"isPersonal", [isServer] { return !isServer; }},
      {"namesServers", [namesServers = look.namesServers] { return namesServers; }},
      {"whoTitle", [isServer] { return isServer ? "区服：" : "昵称："; }},
      {"who", [who = isServer       ? server
                     : name.empty() ? look.noName
                                    : name] { return who; }},
      {"namesOwnServer", [shows = look.list.namesOwnServer && !isServer] { return shows; }},
      {"ownServer", [server] { return server; }},
      {"ownPlace", [place = isSpectator ? std::string("未参与") : placeText(list.ownRank)] { return place; }},
      {"ownScore", [score = list.ownScore] { return score; }},
      {"hasScore", [isSpectator] { return !isSpectator; }}};
}

}  // namespace

Popup showRankList(Node screen, RankKind kind, const RankList& list, const RankLook& look, Callback onClose) {
  const bool isServer = kind == RankKind::server;
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = isServer ? look.serverListTitle : look.personalListTitle,
                                            .popup = {.parent = screen,
                                                      .maskAlpha = look.list.maskAlpha,
                                                      .backIndex = look.listIndex,
                                                      .onClose = onClose}});
  dialog.box.imgBase().setY(fabs.number("listBaseY"));
  dialog.box.setBaseHeight(fabs.number("listBaseHeight"));
  // The new size applies to the background alone, so the box is centred again afterwards.
  if (look.list.frame) {
    dialog.box.imgBg().setSize(look.list.frame->width, look.list.frame->height);
    gUI::centreOnCanvas(dialog.box);
  }
  const Value sizes = Value::record().set("listHeight", look.list.listHeight);
  // The columns replace the kind's own list completely: past this point `kind` has chosen nothing
  // but the title, and neither RowLook nor ownBindings is used.
  if (look.columns) {
    showColumnsList(dialog.box.add(fabs.create("createColumnsList", sizes)), list, *look.columns);
    return dialog.popup;
  }
  // `sizes` is const, so the name title is set on a copy that already holds the list height.
  const Prefab root =
      dialog.box.add(fabs.create("createRankList", Value(sizes).set("nameTitle", look.list.nameTitle)));
  // Moves the titles by as much as fillRow moves the texts of each personal row.
  if (!isServer) {
    root["_txtArea"].moveBy(fabs.number("personalAreaShift"), 0);
    root["_txtScore"].moveBy(fabs.number("personalScoreShift"), 0);
  }
  // The row callback keeps its own RowLook instead of a reference to `look`, which may be a
  // temporary such as the default argument.
  root.list("_list").setItems(
      list.rows, {.rowHeight = fabs.number("rowHeight"), .delayRow = rowsAStep},
      [kind, rowLook = RowLook{look.ink, look.namesServers}](Node slot, const RankRow& row, int place) {
        fillRow(slot, row, place, kind, rowLook);
      });
  root.bind(ownBindings(isServer, list, look));
  return dialog.popup;
}

}  // namespace boss
