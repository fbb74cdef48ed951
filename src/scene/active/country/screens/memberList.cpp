/*
 * Lists a fief's members page by page and, for the monarch, lets him expel them. The model holds
 * the current page; memberRecords turns it into row records, and wireRow attaches the taps to each
 * row as it is built, reading the ids back from its record. Choosing a page in the drop asks the
 * model for it, and the bound rows follow. The list remembers whom it has expelled, because rows
 * are rebuilt while scrolling.
 */
#include "scene/active/country/screens/memberList.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/cards/playerCard.hpp"
#include "gamelib/dialogs/boxDialog.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/country/model/countryViewModel.hpp"
#include "tools/animations.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace country {
namespace {

// perPage only turns a page into ranks here, so it must equal the number of members that a request
// for one page brings.
constexpr int memberListIndex = 23, perPage = 200;

PrefabModule officials() { return gFabsMgr("active.countryView.officialsFabs"); }

Prefab create(std::string_view builder, const Value& with = {}) { return officials().create(builder, with); }

// Owned by the content node. Whether the viewer is the monarch is fixed when the list opens and
// decides the row's buttons and the player's own line.
class MemberList {
 public:
  MemberList(Popup popup, Prefab content, CountryViewModel& model)
      : popup_(popup), content_(content), model_(model), isMonarch_(model.activeType == OpenType::ownFief) {}

  // The page's members, the count and the player's own line; a member's has two rows, the monarch's one.
  // The page picker stays as the list opened, since its drop is built then.
  cui::Bindings bindings(int64_t memberCap) const {
    const CountryViewModel& model = model_;
    const bool isMonarch = isMonarch_;
    return {{"memberRows", [this] { return memberRecords(); }},
            {"page",
             [&model] {
               const std::vector<std::string> labels = model.getSortSection();
               // Pages count from 1 and labels from 0. A page below 1 reads the first label, and
               // one past the end gives an empty text.
               const auto at = static_cast<size_t>(std::max(model.memberPage, 1) - 1);
               return at < labels.size() ? labels[at] : std::string();
             }},
            {"members", [&model] { return model.countryDatanum; }},
            {"memberCap", [memberCap] { return memberCap; }},
            {"isEmpty", [&model] { return model.memberFuncData.empty(); }},
            {"hasMembers", [hasPicker = !model.memberFuncData.empty()] { return hasPicker; }},
            {"nick", [] { return userModel::data().nickName; }},
            {"fief", [&model] { return model.countryInfo.name; }},
            {"contribution", [&model] { return model.memberPlayerInfo.first; }},
            {"rank", [&model] { return model.memberPlayerInfo.second; }},
            {"post",
             [&model] { return model.officials.officialChangeName(model.config, model.tIsExistInfo.post); }},
            {"isMonarch", [isMonarch] { return isMonarch; }},
            {"isMember", [isMonarch] { return !isMonarch; }}};
  }

  void buildPicker() {
    const std::vector<std::string> labels = model_.getSortSection();
    const Node drop = content_["_gDrop"];
    const double labelHeight = officials().number("pageLabelHeight"),
                 labelGap = officials().number("pageLabelGap");
    // The drop grows with the labels up to pageDropMost; beyond that it scrolls.
    const double height =
        std::min(officials().number("pageDropMost"), labelHeight * static_cast<double>(labels.size()));
    const ScrollView scroll = drop.add(create("createPageDrop", {{"height", height}, {"middle", height / 2}}))
                                  .as<Prefab>()
                                  .scroll("_scroll");
    const double labelX = officials().number("pageDropWidth") / 2;
    for (size_t at = 0; at < labels.size(); ++at) {
      const Prefab button = scroll.add(create("createPageButton", {{"label", labels[at]}})).as<Prefab>();
      // Neighbouring buttons overlap by the gap. With a height of 50 and a gap of 10, three
      // buttons have their centres at 25, 65 and 105. The scroll height is 3 * 40 + 10 = 130, just
      // where the last one ends.
      button.at(labelX, labelHeight / 2 + static_cast<double>(at) * (labelHeight - labelGap));
      gUI::onClick(button["_btn"], [this, page = static_cast<int>(at) + 1] {
        // The drop closes when the page has arrived, not at the tap.
        model_.reqMember(page, popup_.whileAlive([this] { closeDrop(); }));
      });
    }
    scroll.setScrollHeight(static_cast<double>(labels.size()) * (labelHeight - labelGap) + labelGap);
    // The shade in drop_ exists only while the drop is open, so it serves as the open state.
    gUI::onClick(content_["_btnDrop"], [this] { drop_.isExist() ? closeDrop() : openDrop(); });
  }

  // A row's look and kick, for the member its record names. Rows are built as they come into sight, so one
  // kicked before shows its stamp again.
  void wireRow(Prefab row, const Value& record) {
    // The keys read here are those memberRecords writes, so a rename must touch both. A member is
    // known by server and user id together.
    const MemberRow member{
        .key = {.server = record["serverID"].integer(), .userID = record["userID"].integer()},
        .name = record["name"].text()};
    gUI::onClick(row["_btnLook"], [this, member] {
      gUI::playerInfo({.userID = member.key.userID, .area = member.key.server, .parent = popup_.content()});
    });
    if (!isMonarch_) return;
    // Makes room for the kick button, which only the monarch has.
    row["_btnLook"].moveBy(0, officials().number("lookRise"));
    if (std::ranges::find(kicked_, member.key) != kicked_.end()) return markKicked(row);
    gUI::onClick(row["_btnKick"], [this, row, member] { confirmKick(row, member); });
  }

 private:
  void openDrop() {
    // An almost clear sheet over the content catches a tap beside the drop, closes it and keeps
    // the tap from what lies below.
    drop_ = content_.add(newRect(1500, 3000).setFillColor(Color::black().withAlpha(0.01)));
    drop_.onTap([this](const Touch&) {
      closeDrop();
      return true;
    });
    // The picker must stand in front of the sheet, or the sheet would take the taps meant for it.
    content_["_gPicker"].toFront();
    content_["_gDrop"].show();
  }
  void closeDrop() {
    drop_.removeSelf();
    content_["_gDrop"].hide();
  }

  Value memberRecords() const {
    const CountryViewModel& model = model_;
    // Ranks run on across pages: page 2 starts at 200, so its first member has rank 201.
    const int first = (model.memberPage - 1) * perPage;
    return cui::rowsOf(model.memberFuncData, [&model, first, this](const MemberRow& member, size_t index) {
      // The two flags are always opposite, one for a member from the fief's own server and one for
      // the rest.
      const bool isHome = member.key.server == model.countryInfo.myQufu;
      return Value{{"rank", first + static_cast<int>(index) + 1},
                   {"name", member.name},
                   {"server", gFunc::getPlatString(member.key.server)},
                   {"isHome", isHome},
                   {"isAway", !isHome},
                   {"post", model.officials.getIdInfo(model.config, member.post).name},
                   {"contribution", member.contribution},
                   {"power", numlib::Y(static_cast<double>(member.power))},
                   {"canKick", isMonarch_},
                   {"userID", member.key.userID},
                   {"serverID", member.key.server}};
    });
  }

  // Nothing changes until the server agrees; consent only sends the request. The reply is ignored
  // once the popup has closed.
  void confirmKick(Prefab row, const MemberRow& member) {
    gUI::showTextOption(
        {.texts = {"是否将玩家", {member.name, "green", 30, true}, {"踢出领地？", "color3", 30, true}},
         .okListener = popup_.whileAlive([this, row, member] {
           model_.reqOut(member.key,
                         popup_.whileAlive([this, row, key = member.key](int stat, const std::string& msg) {
                           // A refusal leaves the member and his buttons in place.
                           if (stat != gNet::status::ok) {
                             gUI::toast(msg);
                             return;
                           }
                           // Noted before the row is checked: if the row has scrolled out of sight
                           // meanwhile, its next build finds the key and shows the stamp.
                           kicked_.push_back(key);
                           if (!row.isExist()) return;
                           markKicked(row);
                           animations::seal(row["_imgKicked"]);
                         }));
         })});
  }

  // Gives the final look without motion, for a row built again as well as one just kicked; only
  // the latter gets the seal animation on top.
  static void markKicked(Prefab row) {
    row["_btnLook"].hide();
    row["_btnKick"].hide();
    row["_imgKicked"].show();
  }

  Popup popup_;
  Prefab content_;
  CountryViewModel& model_;
  bool isMonarch_;
  Node drop_;
  // Kept for as long as this list is open, across page changes.
  std::vector<PlayerKey> kicked_;
};

}  // namespace

void showMemberList(Node parent, CountryViewModel& model, int64_t memberCap) {
  const BoxDialog dialog = gNewUI::openBox({.size = 5,
                                            .title = "assets/newImage/scene/country/cn_title5.png",
                                            .popup = {.parent = parent, .backIndex = memberListIndex}});
  dialog.box.imgBase().hide();
  const Prefab content = dialog.box.add(create("createMemberList")).as<Prefab>();
  MemberList& list = content.own<MemberList>(dialog.popup, content, model);
  // Without members there are no pages to pick. The test matches hasMembers in bindings, which is
  // also taken once at opening.
  if (!model.memberFuncData.empty()) list.buildPicker();
  // The hook runs for each row as it is built and uses the list, so the list has to exist before
  // the binding.
  bindToModel(model, content, list.bindings(memberCap),
              {.rowHooks = {
                   {"memberRows", [&list](Prefab row, const Value& record) { list.wireRow(row, record); }}}});
  // A member's own line stands higher, above his rank and post.
  if (model.activeType != OpenType::ownFief) content["_rtxtNick"].moveBy(0, officials().number("nickRise"));
}

}  // namespace country
