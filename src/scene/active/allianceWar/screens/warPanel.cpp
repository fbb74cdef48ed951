// The attack and defence panels: one war panel of kind 1 or 2, its battles, their reviews and replays.
#include "cUI/tap.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "model/servantTexts.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/allianceWar/screens/battlePanels.hpp"
#include "scene/active/allianceWar/screens/commandPanels.hpp"
#include "scene/active/allianceWar/screens/panelParts.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"
#include "util/text.hpp"

namespace allianceWar {
namespace {

constexpr double listWidth = 720, entryHeight = 246, reviewHeight = 214, headHeight = 60, seatLine = 30;
const char* const green = "<text color = '6cff00' >{1}</text>";

std::string greenValue(const std::string& label, const Shown& value) {
  return concat(label, stringUtil::format(green, value.text));
}

Node button(Node parent, const char* text, int style, Callback onTap) {
  const CommonButton made = gUI::createCommonButton({.text = text, .parent = parent, .btnNewType = style});
  made.setScale(0.85);
  made.onRelease([onTap] {
    gMusic::playEffect("button");
    onTap();
  });
  return made;
}

class WarPanel {
 public:
  WarPanel(Node stage, const WarModel& model, int kind) : stage_(stage), model_(model), kind_(kind) {}

  void open(Node holder) {
    popup_ = openFullPopup(holder, [model = model_] { model->allowPopups(true); });
    model_->onChange(popup_, Topic::battles, [this] { rebuild(); });
    rebuild();
  }

 private:
  const std::vector<WarEntry>& entries() const {
    return kind_ == 1 ? model_->data.attackInfo : model_->data.defendInfo;
  }
  const std::vector<ReviewRow>& reviews() const {
    return kind_ == 1 ? model_->data.reviewAttackInfo : model_->data.reviewDefendInfo;
  }

  // The panel is built anew with each change of its lists, its rows' clocks with it.
  void rebuild() {
    if (root_) root_.removeSelf();
    faces_.clear();
    root_ = fillFullPanel(popup_, "createAttackOrDefend",
                          concat("assets/newImage/scene/allianceWar/title/cn_4_", kind_, ".png"));
    root_.bind(bindings());
    fillList();
    buildDeclare();
    root_.every(1s, [this] { tick(); });
  }

  cui::Bindings bindings() const {
    const AllianceWarData& data = model_->data;
    const bool isAttack = kind_ == 1;
    return {{"regions", [&data] { return data.myAllianceAreaNum; }},
            {"isAttack", [isAttack] { return isAttack; }},
            {"isDefence", [isAttack] { return !isAttack; }},
            {"isEmpty", [this] { return entries().empty() && reviews().empty(); }},
            {"emptyPicture", [isAttack] { return isAttack ? "noAttacks" : "noDefences"; }},
            {"declared", [this] { return entries().size(); }},
            {"maxDeclarations", [&data] { return data.baseConfig.maxDeclarations; }}};
  }

  void fillList() {
    const ScrollView list = root_.scroll("_list");
    const double middle = listWidth / 2;
    double y = 0;
    const int count = static_cast<int>(entries().size());
    if (count > 0) {
      const Prefab head = list.add(fightFabs().create("createListHead")).as<Prefab>();
      head.at(middle, y + headHeight / 2);
      head.rich("_txtHead")
          .setText(kind_ == 1
                       ? stringUtil::format("{1}<text color = '6cff00' >{2}/{3}</text>", "宣战联盟：", count,
                                            model_->data.baseConfig.maxDeclarations)
                       : stringUtil::format("{1}<text color = '6cff00' >{2}</text>", "来犯联盟：", count));
      y += headHeight;
    }
    for (int i = 0; i < count; ++i) {
      fillEntry(list.add(fightFabs().create("createItemInfo2")).as<Prefab>().at(middle, y + entryHeight / 2),
                i);
      y += entryHeight;
    }
    if (!reviews().empty()) {
      list.add(fightFabs().create("createReviewHead")).at(middle, y + headHeight / 2);
      y += headHeight;
    }
    for (const ReviewRow& review : reviews()) {
      const Prefab face = list.add(fightFabs().create("createItemInfo", reviewLines(review))).as<Prefab>();
      fillReview(face.at(middle, y + reviewHeight / 2), review);
      y += reviewHeight;
    }
    list.setScrollHeight(y + 20);
  }

  void fillEntry(const Prefab& face, int index) {
    const WarEntry& entry = entries()[static_cast<size_t>(index)];
    face["_txtRank"].setText(concat(index + 1));
    const AllianceInfo enemy = model_->getAlianceInfo(entry.opponent);
    face.rich("_AllianceName")
        .setText(concat("对战联盟：", stringUtil::format("<text color = 'b02311' >{1}（{2}）</text>",
                                                         enemy.name, serverLabel(entry.opponent.area))));
    face.fill("_txtNum", entry.ownMembers);
    face.fill("_txtPower", powerText(entry.ownPower));
    if (kind_ == 1) {
      face["_gDeclarer"].show();
      face.image("_gDeclarer/_imgPos").setPicture(positionPicture(entry.declarerPosition));
      face["_gDeclarer/_txtDeclarer"].setText(entry.declarerName);
    } else {
      face["_AllianceName"].moveBy(0, 18);
      face["_warTime"].moveBy(0, 18);
    }
    fillSeats(face, entry.seats);
    const bool hasSeats = !entry.seats.empty();
    const Node action = button(face["_gBtn"], hasSeats ? "调换" : "派遣", hasSeats ? 3 : 2,
                               [this, entry] { openBattle(entry); });
    faces_.push_back({face, action, entry.fightID});
    updateEntry(faces_.back(), entry, timelib::getCurTime());
  }

  void fillSeats(const Prefab& face, const std::vector<SeatRow>& seats) {
    if (seats.empty()) return;
    face["_gNoSend"].hide();
    face["_txtMySend"].show();
    const ScrollView lines = face.scroll("_seatList");
    double y = seatLine / 2;
    int place = 0;
    for (const SeatRow& seat : seats) {
      const Prefab line = lines.add(fightFabs().create("createSeatLine")).as<Prefab>().at(0, y);
      line.fill("_txtServant", ++place, servantModel::getName(seat.servantID));
      line.fill("_txtPower", powerText(seat.power));
      if (seat.plan.planID != 0) {
        line.image("_imgPlan").setPicture(planPicture(seat.plan.planID));
        line["_imgPlan"].show();
      }
      y += seatLine;
    }
    lines.setScrollHeight(y);
  }

  struct EntryFace {
    Prefab face;
    Node action;
    int64_t fightID = 0;
  };

  // Answers whether the entry's war start has passed.
  bool updateEntry(const EntryFace& shown, const WarEntry& entry, int64_t now) {
    const BattleTimes times = model_->setStartTime(entry.declaredAt, kind_);
    if (now < entry.declaredAt) return false;
    if (now <= times.dispatchEnd) {
      shown.face.rich("_warTime").setText(greenValue("派遣时间：", timelib::format(times.dispatchEnd - now)));
    } else if (now <= times.warStart) {
      shown.face.rich("_warTime").setText(greenValue("开战时间：", timelib::format(times.warStart - now)));
      shown.action.hide();
    } else {
      return true;
    }
    return false;
  }

  void tick() {
    const int64_t now = timelib::getCurTime();
    const std::vector<WarEntry>& list = entries();
    bool hasMoved = false;
    for (size_t i = 0; i < faces_.size() && i < list.size(); ++i)
      hasMoved = updateEntry(faces_[i], list[i], now) || hasMoved;
    if (hasMoved) model_->settleStartedWars(kind_, now);
  }

  // What a review's row shows of both sides.
  Value reviewLines(const ReviewRow& review) const {
    const AllianceWarData& data = model_->data;
    const AllianceInfo enemy = model_->getAlianceInfo(review.opponent);
    return {{"leftName", data.myAllianceName},
            {"leftServer", serverLabel(model_->ownKey().area)},
            {"leftLevel", data.myAllianceLv},
            {"leftMembers", review.ownMembers},
            {"rightName", enemy.name},
            {"rightServer", serverLabel(review.opponent.area)},
            {"rightLevel", enemy.level},
            {"rightMembers", review.opponentMembers},
            {"foughtAt", timelib::formatDebugDate(review.foughtAt)}};
  }

  void fillReview(const Prefab& face, const ReviewRow& review) {
    const bool isPending = review.result == ResultCode::pending,
               isWon = !isPending && isOwnWin(kind_, review.result);
    const char* const background = isPending ? "image38" : isWon ? "image9" : "image10";
    const char* const badge = isPending ? "btn7" : isWon ? "btn4" : "btn5";
    face["_gImgBg"].add(newImage(concat("assets/image/scene2/refute/image/", background, ".png")));
    face["_gWin"].add(newImage(concat("assets/image/scene2/refute/btn/", badge, ".png")));
    const std::string gain = "联盟地区数：<text color = '6cff00' >+1</text>";
    const std::string loss = "联盟地区数：<text color = 'df320a' >-1</text>";
    if (kind_ == 1 && isWon) {
      face.rich("_leftOccupy").setText(gain), face.rich("_rightOccupy").setText(loss);
    } else if (kind_ == 2 && !isWon && !isPending) {
      face.rich("_leftOccupy").setText(loss), face.rich("_rightOccupy").setText(gain);
    }
    if (isPending) return countDownToResult(face, review);
    const Node area = face["_gBtn"];
    area.add(newRect(170, 70)).setFillColor(Color{0, 0, 0, 0.01});
    area.add(newImage(concat("assets/newImage/scene/allianceWar/btn/btn6_", isWon ? 1 : 0, ".png")));
    gFunc::setTap(
        area,
        [this, review] {
          gMusic::playEffect("button");
          replay(stage_, model_, review.fightID, kind_, review.result);
        },
        0.9);
  }

  void countDownToResult(const Prefab& face, const ReviewRow& review) {
    face["_txtTime"].hide();
    const int64_t resultAt = model_->setStartTime(review.declaredAt, kind_).resultAt;
    const Node clock = face["_gBtn"].add(
        newText(timelib::format(resultAt - timelib::getCurTime()),
                {.size = 26, .color = Color::hex(0xFFF9D7), .strokeColor = Color::hex(0x43291C)}));
    const auto task = std::make_shared<Task>();
    *task = clock.every(1s, [this, clock, resultAt, task] {
      const int64_t now = timelib::getCurTime();
      if (resultAt > now) return void(clock.setText(timelib::format(resultAt - now)));
      task->cancel();
      if (resultAt < now) return;
      // The panel redraws on the answer.
      kind_ == 1 ? model_->reqAttack({}) : model_->reqDefend({});
    });
  }

  void buildDeclare() {
    const Node group = root_["_gMu"];
    if (kind_ == 2 || model_->data.myPosition > 2) return void(group.hide());
    button(group["_gDeclareBtn"], "宣战", 2, [this] { declare(); });
  }

  void declare() {
    if (model_->btnToast()) return;
    if (const auto refusal = model_->declareRefusal(false)) return void(gUI::toast(*refusal));
    // The new declarations show once the list has closed.
    model_->reqDeclareList(popup_.whileAlive(
        [this] { openDeclareList(stage_, model_, popup_.whileAlive([this] { rebuild(); })); }));
  }

  void openBattle(const WarEntry& entry) {
    model_->reqBattleInfo(kind_, entry.fightID, popup_.whileAlive([this, entry] {
      model_->reqGetAlliMemberList(entry.opponent, popup_.whileAlive([this, entry] {
        openBattleInfo(stage_, model_,
                       {.fightID = entry.fightID,
                        .enemy = entry.opponent,
                        .seats = entry.seats,
                        .kind = kind_,
                        .declaredAt = entry.declaredAt});
      }));
    }));
  }

  const Node stage_;
  const WarModel model_;
  int kind_;
  Popup popup_;
  Prefab root_;
  std::vector<EntryFace> faces_;
};

}  // namespace

void openWarPanel(Node root, const WarModel& model, int kind) {
  const Node holder = newGroup(root);
  holder.own<WarPanel>(root, model, kind).open(holder);
}

}  // namespace allianceWar
