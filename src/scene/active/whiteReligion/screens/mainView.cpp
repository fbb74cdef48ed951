/*
 * Builds the campaign's main screen with its boss, countdown, conditions, route panel and chat
 * strip, and wires the buttons to the shop, the rankings and the way out. The view is owned by its
 * own prefab, and a single build() call sets everything up. From then on two things keep it
 * current: model topics redraw the boss or rebuild the chat, and a tick each second rewrites the
 * bindings, which read the live model. The cross-server and the local campaign share this code and
 * part ways on the variant's `isArea`.
 */
#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/serverTimer.hpp"
#include "gamelib/requests/reports.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/boss/rules.hpp"
#include "model/prop.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "scene/shared/chat/embed.hpp"
#include "scene/shared/phaseStrip/texts.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/stringUtil.hpp"

namespace whiteReligion {
namespace {

constexpr int ruleStyle = 19, ruleBehaviour = 6, localRankLimit = 3, officeIndex = 6;
constexpr const char* layout = "active.whiteReligionView.whiteReligionViewFabs";

// What the player must reach to take part in the campaign inside one server.
std::string localCondition() {
  const PlayerData& player = userModel::data();
  const auto limit = player.rankLimit.find(localRankLimit);
  // A missing entry counts as rank 0, which leads on to the office condition.
  const int rank = limit == player.rankLimit.end() ? 0 : limit->second.rank;
  // The fullest condition is tried first. Rank 5 with VIP 3 names both, rank 5 with VIP 0 names
  // the rank alone, and rank 0 falls back to the office whatever the VIP level; with no office
  // entry either, the text is empty.
  if (rank > 0 && player.rankLimitVip > 0)
    return stringUtil::format(phaseStrip::tStr::rankLimt_5, rank, player.rankLimitVip);
  if (rank > 0) return stringUtil::format(phaseStrip::tStr::rankLimt_6, rank);
  const auto office = player.demonOpenOfficeLV.find(officeIndex);
  return office == player.demonOpenOfficeLV.end() ? ""
                                                  : "官品达到" + userModel::getOfficeName(office->second);
}

class MainView {
 public:
  MainView(const Screen& screen, Prefab main) : screen_(screen), main_(main), model_(*screen.model) {}

  void build() {
    gMusic::rePlayBGM("whiteLotus1");
    bindToModel(model_, main_, bindings());
    model_.onChange(main_, Topic::entry, [this] { showBossState(); });
    model_.onChange(main_, Topic::route, [this] { showChat(); });
    // The countdown depends on the clock rather than on a model change, so the bindings have to be
    // rewritten every second.
    gFunc::everySecond(main_, [this](int64_t) { main_.update(); });
    showBossState();
    wireButtons();
    model_.reqAwardDot();
    if (model_.variant().isArea) showServers();
    main_["_gRule"].add(
        gUI::createRuleBtn(ruleStyle, ruleTexts(), [] { gReq::reqClientPoint(ruleBehaviour); }));
    buildRoutePanel(screen_, main_);
    showChat();
  }

 private:
  // The bindings outlive this call. Capturing the local references is still sound because they
  // name objects inside the model, not locals; the two helper lambdas are locals and must
  // therefore be captured by value.
  cui::Bindings bindings() const {
    const Variant& variant = model_.variant();
    const Npc& boss = model_.bossInfo;
    const ActivityTime& time = model_.config.activeTimeConfig;
    const auto now = [&time] { return countdownAt(time, timelib::getCurTime()); };
    // One test drives the voucher line, its colour, the exchange and the choice of a route. The
    // local campaign opens the exchange even without the voucher, but choosing a route needs it in
    // both, along with `myRoute` still being 0.
    const auto hasVoucher = [this] { return model_.isPlayer == 1; };
    return {
        {"bossFace", [&variant, &boss] { return concat(variant.bossFolder, boss.npcID, ".png"); }},
        {"bossPlate", [&variant] { return std::string(variant.bossPlate); }},
        {"title", [&variant] { return std::string(variant.title); }},
        {"bossAlive", [&boss] { return boss.hpLeft > 0; }},
        {"bossKilled", [&boss] { return boss.hpLeft <= 0; }},
        {"bossHp", [&boss] { return boss::hpPercentText(boss.hpLeft, boss.hpFull); }},
        {"killer", [this, &boss] { return boss.killerName + killerServer(); }},
        {"countdown", [now] { return now().label; }},
        {"timeLeft", [now] { return now().left; }},
        {"hours", [&time] { return concat(time.pStart, ":00-", time.pEnd, ":00"); }},
        {"dates",
         [&time] { return timelib::formatDate(time.aStart) + "~" + timelib::formatDate(time.aEnd); }},
        {"isArea", [&variant] { return variant.isArea; }},
        {"isLocal", [&variant] { return !variant.isArea; }},
        {"condition", [&variant] { return variant.isArea ? "" : localCondition(); }},
        {"voucherLine", [this, hasVoucher] { return voucherLine(hasVoucher()); }},
        {"voucherColor", [hasVoucher] { return hasVoucher() ? "owned" : "notOwned"; }},
        {"mayExchange", [&variant, hasVoucher] { return !variant.isArea || hasVoucher(); }},
        {"hasAwardDot", [this] { return model_.getRed(); }},
        {"mayChoose", [this, hasVoucher] { return model_.myRoute == 0 && hasVoucher(); }},
    };
  }

  // Empty in the local campaign, so the killer binding can append it without a check.
  std::string killerServer() const {
    return model_.isArea() ? "（" + gFunc::getPlatString(model_.bossInfo.killer.area) + "）" : "";
  }

  std::string voucherLine(bool has) const {
    const std::string voucher = propModel::getPropName(model_.config.propID);
    return has ? "大人已拥有【" + voucher + "】可以参与本次活动"
               : "大人未拥有【" + voucher + "】无法参与本次活动";
  }

  // A living boss bobs; a killed one greys.
  void showBossState() {
    // This runs again on every entry change. Cancelling first keeps a second bob from stacking on
    // the first, and stops the movement once the boss has been killed.
    bob_.cancel();
    if (model_.bossInfo.hpLeft > 0) {
      bob_ = animations::upDownAction(main_["_gImgBoss"], {.distance = 3});
      return;
    }
    main_["_gBoss"].setGrey(1);
    main_["_gBossName"].setGrey(1);
  }

  // The servers beside the label, the other lines restacked under them.
  void showServers() const {
    const PrefabModule fabs = gFabsMgr(layout);
    const double lineGap = fabs.number("lineGap"), areaWidth = fabs.number("serverAreaWidth");
    const Value& areas = serverData::table("multiAreaConfig")[int(Reach::area)]["areaList"];
    const std::string list = stringUtil::join(numlib::quSortConnact(areas.integers()), "、") + "区";
    const Node label = main_["_txtTip3"];
    const Node servers =
        newText(list, {.size = 22, .color = Color::hex(0x6cff00), .width = fabs.number("serverTextWidth")});
    // A long list scrolls in one and a half lines rather than pushing the hours down.
    const double height = servers.height() > label.height() ? label.height() * 1.5 : label.height();
    // With a label 24 high, a list 60 high gets a window of 36 and scrolls, while a list 24 high
    // gets exactly 24.
    const ScrollView area = main_["_gArea"].add(
        newScrollView({.width = areaWidth, .height = height, .horizontalScrollDisabled = true}));
    area.at(label.x() + areaWidth / 2, height / 2);
    area.add(servers).setAnchor(0, 0).at(label.width() + lineGap, 0);
    area.setScrollHeight(servers.height());
    // Each line starts one gap below the foot of the one before. With a height of 36 and a gap of
    // 6 the time stands at 42, and if it is 20 high the date follows at 68.
    double y = height + lineGap;
    for (const char* tag : {"_txtTime", "_txtDate", "_txtPropTip"}) {
      main_[tag].setY(y);
      y += main_[tag].height() + lineGap;
    }
  }

  void wireButtons() const {
    gUI::onClick(main_["_btnShop"], [this] {
      gMusic::playEffect("button");
      // The answer may arrive after the player has left, so the shop opens only if this screen is
      // still there.
      model_.reqShop(main_.whileAlive([this] { showExchangeShop(screen_); }));
    });
    gUI::onClick(main_["_btnAward"], [this] {
      gMusic::playEffect("button");
      const Callback open = main_.whileAlive([this] { showRankPages(screen_); });
      // The local campaign must fetch its award list before the pages open; the cross-server one
      // opens them directly.
      model_.isArea() ? open() : model_.reqEnterAwardList(open);
    });
    gUI::onClick(main_["_btnClose"], [] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
  }

  // The shared chat strip, built anew for the route joined.
  void showChat() const {
    const Node strip = main_["_gChat"];
    // Without clearing first, the strip of the former route would stay beneath the new one.
    strip.removeChildren();
    const Node chat = strip.add(newGroup());
    addRouteChat(chat, model_, 1);
    chat.setY(-mainFabs().number("mainChatLift"));
  }

  const Screen screen_;
  const Prefab main_;
  // Refers to the object that `screen_` holds, so that copy of the screen must live as long as
  // this reference.
  WhiteReligionViewModel& model_;
  Task bob_;
};

}  // namespace

void createMainView(const Screen& screen) {
  const Prefab main = screen.root.add(createPiece("createMainView"));
  main.own<MainView>(screen, main).build();
}

// Describes the route's channel to the shared chat. A player who has joined no route passes union
// 0 with the name "0", which avoids looking up a route that does not exist.
void addRouteChat(Node chat, const WhiteReligionViewModel& model, int chatType) {
  chat::unionChat({.g = chat,
                   .cType = chatType,
                   .areaID = model.config.areaID,
                   .unionID = model.myRoute,
                   .unionName = model.myRoute ? model.config.routeName(model.myRoute) : "0",
                   .rankType = model.variant().activeType(),
                   .activityType = model.variant().bigType(),
                   .mainUnionAreaType = 0,
                   .chatSysType = chat::ChatSysType::lotus});
}

}  // namespace whiteReligion
