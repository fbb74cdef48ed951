// The warlords' pop-ups: the leader's message, its editor, the member list and the claim result.
#include "scene/active/warlords/popups.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/cards/allianceCard.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/widgets/fabInit.hpp"
#include "model/userModel.hpp"
#include "platform/display/shape.hpp"
#include "platform/input/textField.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/common.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace warlords {
namespace {

// Handed to the member list as its delayRow, apart from the layout numbers that fabs() supplies.
constexpr int membersPerStep = 4;

// Fills one slot of the member list. The bindings capture values, not the row, so an item keeps
// showing what was known when its slot was built. The time since the last login is also worked out
// once, here, and does not run on while the list is open: at a current time of 1000, a last login
// at 400 stays the text for 600.
void buildMember(Node slot, const WarlordsViewModel& model, const Member& row) {
  const Prefab item = slot.add(fabs().create("createMemberItem"))
                          .at(fabs().number("memberX"), fabs().number("memberRowHeight") / 2);
  item["_gHead"].add(userModel::createHead(row.look)).setScale(fabs().number("memberHeadScale"));
  item.bind({{"name", [name = row.name] { return name; }},
             {"post", [post = gUI::alliancePositionName(row.position)] { return post; }},
             {"influence", [influence = row.influence] { return influence; }},
             {"contribution", [contribution = row.contribution] { return contribution; }},
             {"contributionAll", [all = row.contributionAll] { return all; }},
             {"loggedAgo", [ago = timelib::allianceParseToCn(
                                mathlib::subtracted(timelib::getCurTime(), row.lastLogin))] { return ago; }},
             {"hasRenamed", [renamed = model.hasRenamed(row.userID)] { return renamed; }}});
  const Node office =
      item["_txtOffice"].add(userModel::getOfficeImage({.officeType = userModel::OfficeType::text,
                                                        .officeLV = row.look.officeLV,
                                                        .size = fabs().number("officeFont")}));
  // Anchored at its left edge, so that office titles of different widths start at the same place.
  office.setAnchor(0, 0.5).at(fabs().point("officeAt"));
  gColor::setColor(office.f("txtOfficeName"), "green");
}

}  // namespace

PrefabModule fabs() { return gFabsMgr("active.warlordsView.warlordsViewFabs"); }

void underline(Node label, double gap) {
  // Width and place are read from the label once, so the label needs its final text before this is
  // called. The line joins the label's parent because the label's x and y are measured there. A
  // label at y 100 with height 30 and gap 2 gets its line at 100 + 15 + 2 = 117.
  const Node line =
      label.parent().add(newRect(label.width(), fabs().number("underlineWeight")).setFillColor(gColor::red));
  line.at(label.x(), label.y() + label.height() / 2 + gap);
}

void showLeaderMessage(Node parent, const LeaderMessage& message, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = parent, .closesOnMaskTap = true, .onClose = onClose});
  const Prefab root = popup.add(fabs().create("createMessageView"));
  root["_gHead"].add(userModel::createHead(message.look));
  root.bind(
      {{"name", [name = message.name] { return name; }}, {"text", [text = message.text] { return text; }}});
  // Measured after the bind, which supplies the text. With a messageHeight of 200, a text 260 high
  // makes the frame 60 higher, while one of 200 or less leaves it as it is.
  const Node text = root["_txtMessage"];
  // The frame grows with a text longer than it holds.
  if (const double excess = text.height() - fabs().number("messageHeight"); excess > 0) {
    const Node frame = root["_imgBg"];
    frame.setHeight(frame.height() + excess);
  }
}

void showMessageEditor(Node parent, WarlordsViewModel& model) {
  const Popup popup = gUI::openPopup({.parent = parent});
  const Prefab root = popup.add(fabs().create("createLeaveMsgView"));
  popup.onMaskTap([] { textEntry::end(); }, false);
  popup.closeWith(root["_btnClose"], [] { textEntry::end(); });
  const int64_t limit = model.lenLimit.message;
  const cui::InputField field = root.input("_inputMsg");
  field.setHolder(stringUtil::format("点击编辑文本，{1}字以内", limit));
  field.setText(model.message.text);
  // Shared by the counter and its colour, so both go by the same count. Red starts one past the
  // limit: with a limit of 50, a count of 50 is white and 51 is red.
  const auto typed = [field] { return common::ulen(field.text()); };
  root.bind({{"typed", typed},
             {"limit", [limit] { return limit; }},
             {"typedTone", [typed, limit] { return typed() > limit ? "red" : "white"; }}});
  // The bindings read the field only when the root updates, so each field event has to ask for an
  // update or the counter would stand still.
  field.setHandlerFunction([root](cui::InputField::Event) { root.update(); });
  gFabInit::initButtonFab(root["_btnIssue"], "留言");
  gUI::onClick(root["_btnIssue"], [&model, popup, field, limit] {
    textEntry::end();
    const auto accepted =
        numlib::inputLimit({.str = field.text(), .inType = numlib::InputType::message, .len = limit});
    // The editor stays open and nothing is sent when inputLimit yields no value or the text equals
    // the message already in the model.
    if (!accepted || *accepted == model.message.text) return;
    // Escaped only after the comparison: the field was filled with the model's text as it stands,
    // so an escaped copy could differ from it with nothing edited. The popup closes on the reply,
    // not on the click.
    model.reqMessage(numlib::escape(*accepted), popup.whileAlive([popup] {
      gUI::toast("留言成功！");
      popup.close();
    }));
  });
}

void showMemberList(Node parent, const WarlordsViewModel& model, Callback onClose) {
  const Popup popup = gUI::openPopup({.parent = parent, .isCentred = false, .onClose = onClose});
  const Prefab root = popup.add(fabs().create("createMemberView"));
  popup.closeWith(root["_btnClose"]);
  root.bind({{"renamed", [renamed = model.curPeople] { return renamed; }},
             {"members", [members = int64_t(model.memberData.size())] { return members; }}});
  // The row builder keeps the model by reference and can be called after this function has
  // returned, so the model must outlive the popup. The two counts bound above are copies and stay
  // as they were at opening.
  root.list("_scrollMember")
      .setItems(model.memberData, {.rowHeight = fabs().number("memberRowHeight"), .delayRow = membersPerStep},
                [&model](Node slot, const Member& row, int) { buildMember(slot, model, row); });
}

void showClaimResult(Node parent, const Awards& awards, Callback onClose) {
  // The two times also add up to armDelay, 800 + 300 = 1100 ms, which holds back the closing tap
  // while the seal and the slide play. Change them here so that the delay follows.
  static constexpr Millis sealTime = 800ms, slideTime = 300ms;
  gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .motion = PopupOptions::Motion::none,
                                      .closesOnMaskTap = true,
                                      .armDelay = sealTime + slideTime,
                                      .onClose = onClose});
  const Prefab root = popup.add(fabs().create("createAwardView"));
  root["_imgTitle"].hide();
  // Each stage starts from the completion of the one before: the seal, then the background and the
  // sliding tip, then the tip's text and the icons. The callbacks carry their own copy of the
  // awards, since the caller's reference need not last that long.
  animations::seal(root["_imgTitle"],
                   {.time = sealTime, .onComplete = root.whileAlive([root, awards] {
                      root["_imgBg"].show();
                      animations::slideIn(
                          root["_imgTipBg"],
                          {.time = slideTime, .onComplete = root.whileAlive([root, awards] {
                             root["_txtTip"].show();
                             layout::Nodes icons;
                             // All icons are collected before centring, because the place of each
                             // depends on the width of the whole row.
                             for (const Award& award : awards)
                               icons.push_back(root["_gIcon"].add(gUI::createIconWithNum(award)));
                             layout::centerInX(0, fabs().number("resultAwardGap"), icons);
                           })});
                    })});
}

}  // namespace warlords
