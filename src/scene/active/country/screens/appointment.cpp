/*
 * Carries an appointment from finding a player to proclaiming it. The search dialog looks someone
 * up by server and number or from the cached members, and the reply opens the candidate card,
 * which takes the player from model.tSelectUserInfo. The card either confirms a post fixed
 * beforehand or gives way to the post choice; both roads meet in confirmAppointment and then
 * appoint, which sends the request and shows the edict. Handlers hold the page by reference, so
 * replies go through whileAlive and lapse with their popup.
 */
#include "scene/active/country/screens/appointment.hpp"

#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/input/textField.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "scene/active/country/screens/appointEdict.hpp"
#include "scene/active/country/screens/officialList.hpp"
#include "scene/shared/playerSearch/playerSearch.hpp"
#include "tools/layout.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// The card opens over a search that stays open, hence the higher index. The choice replaces the
// card, which is removed first.
constexpr int searchIndex = 25, cardIndex = 26, choiceIndex = 27;
// Ten areas and more scroll within the list.
constexpr size_t areasFullFrom = 10;
// Serves both an empty and a malformed entry in the search bar.
const char* const wrongNumber = "请输入正确的区服与玩家编号";

PrefabModule officials() { return gFabsMgr("active.countryView.officialsFabs"); }

Prefab create(std::string_view builder) { return officials().create(builder); }

BoxDialog openDialog(OfficialPage& page, int size, const std::string& title, int index) {
  const BoxDialog dialog = gNewUI::openBox(
      {.size = size, .title = title, .popup = {.parent = page.popup.content(), .backIndex = index}});
  // Hidden for each dialog made here; showPostChoice shows it again for its list.
  dialog.box.imgBase().hide();
  return dialog;
}

PlayerLook lookOf(const Value& look) {
  // The cells are figure, office level, honour and fashion, in that order. A player built from a
  // member row carries an empty list, and then figure and office level fall back to 1.
  return {.figureID = look[1].asInt(1),
          .officeLV = look[2].asInt(1),
          .honorID = look[3].asInt(),
          .fashionID = look[4].asInt()};
}

// Post 0 is the commoner, whose name comes from the config and not from the officials' records.
std::string postName(const CountryViewModel& model, int post) {
  return post == 0 ? model.config.commonerName : model.officials.getIdInfo(model.config, post).name;
}

// When the seat list is built again: at once after a post choice, once the edict has closed after the card.
enum class Rebuild { atOnce, afterEdict };

// One appointment road: the request, which records the seat, then the edict.
void appoint(OfficialPage& page, Popup from, const LookedUpPlayer& candidate, int post, Rebuild when,
             Callback afterEdict) {
  holdFlag(from.content(), PlayerFlag::isPlay, false);
  CountryViewModel& model = page.model;
  model.reqOfficiallChange(candidate, post,
                           page.popup.whileAlive([&page, from, candidate, post, when, afterEdict](
                                                     int stat, const std::string& msg) {
                             CountryViewModel& model = page.model;
                             // The dialog goes whatever the answer is. On a refusal the list is
                             // refreshed and afterEdict never runs, so a search dialog beneath the
                             // card stays open for another try.
                             from.removeSelf();
                             if (stat != gNet::status::ok) {
                               gUI::toast(msg);
                               return page.refreshList(post);
                             }
                             // With afterEdict the refresh is left to the callback, so a caller
                             // choosing that value must pass one that rebuilds the list.
                             if (when == Rebuild::atOnce) page.refreshList(post);
                             // The candidate is the copy taken before the request, so its post is
                             // still the former one and the edict can name both old and new.
                             showAppointEdict(page.popup.content(), model,
                                              {.tHead = lookOf(candidate.figure),
                                               .userName = candidate.name,
                                               .qufu = candidate.key.server,
                                               .old = candidate.post,
                                               .ID = post,
                                               .onComplete = afterEdict});
                           }));
}

void confirmAppointment(OfficialPage& page, Popup from, const LookedUpPlayer& candidate, int post,
                        Rebuild when, Callback afterEdict) {
  // Nothing is sent before the player agrees. `from` stays open behind the question and is removed
  // only when the server has answered.
  gUI::showCusOption({.obj = createAppointConfirmText("任命", candidate.name, postName(page.model, post)),
                      .okListener = page.popup.whileAlive([&page, from, candidate, post, when, afterEdict] {
                        appoint(page, from, candidate, post, when, afterEdict);
                      })});
}

void lookUp(OfficialPage& page, Popup search, int64_t area, const Value& userID, int post) {
  // Tied to the search dialog and not just to the page, because the card's callback later removes
  // that dialog; a reply arriving after it was closed opens no card.
  page.model.reqUserInfo(
      userID, area, search.whileAlive([&page, search, post](int stat, const std::string& msg) {
        if (stat != gNet::status::ok) {
          gUI::toast(msg);
          return page.refreshList(post);
        }
        // The post is fixed by the seat the search was opened for, so the card appoints straight
        // to it. Its callback runs once the edict has closed: it does the refresh that appoint
        // left out and then removes the search.
        showCandidateCard(
            page,
            {.mbID = post, .isOK = true, .sceneIndex = searchIndex, .onComplete = [&page, search, post] {
               page.refreshList(post);
               search.removeSelf();
             }});
      }));
}

cui::Bindings cardBindings(const CountryViewModel& model, const LookedUpPlayer& candidate, bool isMonarch,
                           bool isHeld) {
  // Each binding holds its own copy of the candidate, so a later lookup cannot alter an open card.
  // The appoint button needs a monarch and a post not yet held, while the held mark shows to
  // everyone.
  return {
      {"name", [candidate] { return candidate.name; }},
      {"area", [candidate] { return gFunc::getPlatString(candidate.key.server); }},
      {"userID", [candidate] { return candidate.key.userID; }},
      {"post", [&model, candidate] { return model.officials.getIdInfo(model.config, candidate.post).name; }},
      {"power", [candidate] { return candidate.power; }},
      {"contribution", [candidate] { return candidate.contribution; }},
      {"rank", [candidate] { return candidate.rank > 0 ? concat(candidate.rank) : std::string("暂无排名"); }},
      {"canAppoint", [isMonarch, isHeld] { return isMonarch && !isHeld; }},
      {"isHeld", [isHeld] { return isHeld; }}};
}

// The members cached for appointing; those that the server disowns leave it.
cui::Bindings recommendBindings(const CountryViewModel& model, int post) {
  return {{"recommended",
           [&model, post] {
             // The cache is read anew each time the binding is evaluated, so a member dropped from
             // it vanishes from the list on the next refresh.
             return cui::rowsOf(cachedMembers(), [&model, post](const MemberRow& member, size_t index) {
               // Held means holding the very post being filled; a member with another post still
               // counts as free and can be moved.
               const bool isHeld = member.post == post;
               return Value{{"place", index + 1},
                            {"name", member.name},
                            {"post", postName(model, member.post)},
                            {"contribution", member.contribution},
                            {"power", member.power},
                            {"isHeld", isHeld},
                            {"isFree", !isHeld},
                            {"userID", member.key.userID},
                            {"serverID", member.key.server}};
             });
           }},
          {"hasNoMembers", [] { return cachedMembers().empty(); }}};
}

cui::RowHook wireRecommendRow(OfficialPage& page, Popup search, int post) {
  return [&page, search, post](Prefab row, const Value& record) {
    // Server and number are copied out of the record while the row is wired, from the "serverID"
    // and "userID" cells of recommendBindings; renaming either there breaks the lookup here. Both
    // are needed, as the number alone does not identify a player.
    gUI::onClick(row["_btnLook"], [&page, search, post, server = record["serverID"].integer(),
                                   userID = record["userID"].integer()] {
      // Ends any typing in the search bar before the card opens over it.
      textEntry::end();
      lookUp(page, search, server, Value(userID), post);
    });
  };
}

}  // namespace

Node createAppointConfirmText(const std::string& verb, const std::string& userName, const std::string& post) {
  return officials().create("createAppointConfirm", {{"verb", verb}, {"name", userName}, {"post", post}});
}

void showAppointSearch(OfficialPage& page, int post) {
  const BoxDialog dialog = openDialog(page, 5, officials().picture("searchTitle"), searchIndex);
  const Popup search = dialog.popup;
  search.mask().onTap([] {
    textEntry::end();
    return true;
  });
  const Prefab content = dialog.box.add(create("createAppointSearch")).as<Prefab>();
  const std::vector<int64_t>& areas = page.model.areaIDList;
  const bool isMonarch = page.isMonarch;
  // The bar starts on the first listed server, or on 1 when the list is empty.
  content["_gBar"].add(playerSearch::createSearchBar(
      {.areas = areas,
       .area = areas.empty() ? 1 : areas.front(),
       .areaRowHeight = officials().number("areaRow"),
       .areaListHeight = officials().number("areaListMost"),
       .areaListFullFrom = areasFullFrom,
       .slidesAreas = true,
       .searchLabel = "玩家编号：",
       .holder = "",
       .emptyText = wrongNumber,
       .wrongText = wrongNumber,
       .onSearch = [&page, search, post, isMonarch](int64_t area, int64_t userID) {
         // Server and number must both match, since the same number on another server is a
         // different player. Only the monarch is stopped; others may look themselves up, as their
         // card offers no appointment.
         if (isMonarch && area == runtimeData::data().areaType && userID == userModel::data().userID) {
           gUI::toast("官职任命对象不能为自己");
           return;
         }
         lookUp(page, search, area, Value(userID), post);
       }}));
  // The row hook is keyed by "recommended" and must match the binding's name, or the rows would
  // appear without their click handlers.
  bindToModel(page.model, content, recommendBindings(page.model, post),
              {.rowHooks = {{"recommended", wireRecommendRow(page, search, post)}}});
}

void showCandidateCard(OfficialPage& page, const CardOptions& options) {
  CountryViewModel& model = page.model;
  // A successful lookup must have filled this in beforehand; without one no card opens.
  if (!model.tSelectUserInfo) return;
  // Copied, because the model's slot holds just the latest lookup while the card's handlers run
  // much later.
  const LookedUpPlayer candidate = *model.tSelectUserInfo;
  const BoxDialog dialog = openDialog(page, 4, officials().picture("cardTitle"), cardIndex);
  const Prefab card = dialog.box.add(create("createCandidateCard")).as<Prefab>();
  card["_gFound"].add(playerSearch::createFoundFigure(lookOf(candidate.figure)));
  card.bind(cardBindings(model, candidate, page.isMonarch, candidate.post == options.mbID));
  layout::centerInX(0, 0, {card["_txtName"], card["_txtArea"]});
  const Popup popup = dialog.popup;
  gUI::onClick(card["_btnAppoint"], [&page, popup, candidate, options] {
    // Both conditions are needed, since mbID 0 means that no post has been fixed. In that case the
    // card makes way for the post choice, and options.onComplete is not used.
    if (options.isOK && options.mbID > 0) {
      return confirmAppointment(page, popup, candidate, options.mbID, Rebuild::afterEdict,
                                options.onComplete);
    }
    popup.removeSelf();
    showPostChoice(page, candidate);
  });
}

void showPostChoice(OfficialPage& page, const LookedUpPlayer& candidate) {
  CountryViewModel& model = page.model;
  const BoxDialog dialog = openDialog(page, 4, officials().picture("choiceTitle"), choiceIndex);
  // The posts stand on the frame's inner panel, which the other dialogs leave out.
  dialog.box.setBaseHeight(officials().number("choiceBaseHeight"))
      .imgBase()
      .show()
      .setY(officials().number("choiceBaseY"));
  const Prefab content = dialog.box.add(create("createPostChoice")).as<Prefab>();
  const Node posts = content["_gPosts"];
  // Shared by the click handlers, each of which has to reset the others. Handlers wired early in
  // the loop also see the buttons added after them.
  const auto buttons = std::make_shared<std::vector<cui::Button>>();
  const double step = officials().number("postStep");
  double y = officials().number("firstPostY");
  for (const PostRow& post : model.config.posts) {
    const Prefab row = posts.add(create("createPostButton")).as<Prefab>().at(0, y);
    // Advanced before the full-post branch can leave the loop body, so a full post still takes up
    // its place in the column.
    y += step;
    const int holders = model.officials.getIDNumInfo(post.id);
    const std::string name = postName(model, post.id);
    // The commoner post has no limit and shows no count. A post with 2 of 2 seats taken reads as
    // its name followed by "(2/2)" and counts as full.
    const bool isFull = post.id != 0 && holders >= post.maxHolders;
    row.bind({{"label",
               [label = post.id == 0 ? name : concat(name, "(", holders, "/", post.maxHolders, ")")] {
                 return label;
               }},
              {"ink", [isFull] { return isFull ? "fullPost" : "openPost"; }}});
    const cui::Button button = row.button("_btn");
    buttons->push_back(button);
    // Marks the post the candidate holds now as the starting selection.
    if (post.id == candidate.post) button.setStatus(cui::Button::Status::over);
    if (isFull) {
      // A full post gets no click handler, so not even its current holder can pick it here.
      gColor::setGray(button.setEnabled(false).setStatus(cui::Button::Status::over));
      continue;
    }
    gUI::onClick(button, [&page, popup = dialog.popup, buttons, button, candidate, id = post.id] {
      // Full posts are skipped, so they keep the look they were given when built.
      for (const cui::Button& each : *buttons) {
        if (each.isEnabled()) each.setStatus(cui::Button::Status::normal);
      }
      button.setStatus(cui::Button::Status::over);
      // Picking the present post only moves the highlight and shows a hint; no request goes out.
      if (id == candidate.post) {
        gUI::toast("玩家官职未变更");
        return;
      }
      // No callback is passed, so the list is refreshed as soon as the server agrees, before the
      // edict opens.
      confirmAppointment(page, popup, candidate, id, Rebuild::atOnce, {});
    });
  }
  // After the loop y lies one step below the last row, which makes the scroll height the first
  // offset plus one step for each post.
  content.scroll("_scroll").setScrollHeight(y);
}

}  // namespace country
