#include "data/serverData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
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
constexpr double chatLift = 125, lineGap = 5, serverAreaWidth = 680;
constexpr const char* art = "assets/image/scene2/whiteReligion/";

class MainView {
 public:
  MainView(const Screen& screen, Prefab main) : screen_(screen), main_(main), model_(*screen.model) {}

  void build() {
    gMusic::rePlayBGM("whiteLotus1");
    model_.onChange(main_, Topic::entry, [this] { refMinViewBlood(); });
    model_.onChange(main_, Topic::awardState, [this] { main_["_imgRed"].setVisible(model_.getRed()); });
    model_.onChange(main_, Topic::route, [this] { refreshChat(); });
    refreshCountdown();
    gFunc::everySecond(main_, [this](int64_t) { refreshCountdown(); });
    const Variant& variant = model_.variant();
    main_["_gImgBoss"].add(newImage(concat(art, variant.bossFolder, model_.bossInfo.npcID, ".png")));
    main_["_gBossName"].add(newImage(concat(art, variant.bossPlate)));
    main_["_gTitle"].add(newImage(concat(art, variant.title)));
    refMinViewBlood();
    fillDates();
    wireButtons();
    model_.reqAwardDot();
    variant.isArea ? fillServers() : fillCondition();
    main_["_gRule"].add(
        gUI::createRuleBtn(ruleStyle, ruleTexts(), [] { gReq::reqClientPoint(ruleBehaviour); }));
    buildRoutePanel(screen_, main_);
    refreshChat();
  }

 private:
  void refreshCountdown() const {
    const Countdown line = countdownAt(model_.config.activeTimeConfig, timelib::getCurTime());
    if (line.left.empty()) return (void)main_["_txtCoolTime"].setText(line.label);
    main_.fill("_txtCoolTime", line.label, line.left);
  }

  void refMinViewBlood() {
    const Npc& boss = model_.bossInfo;
    const Node portrait = main_["_gImgBoss"];
    bob_.cancel();
    if (boss.hpLeft > 0) {
      main_.fill("_txtBoss", boss::hpPercentText(boss.hpLeft, boss.hpFull));
      bob_ = animations::upDownAction(portrait, {.distance = 3});
      return;
    }
    main_["_gBoss"].setGrey(1);
    main_["_gBossName"].setGrey(1);
    const std::string server = model_.isArea() ? "（" + gFunc::getPlatString(boss.killer.area) + "）" : "";
    main_["_txtBoss"].setText("击杀者：" + boss.killerName + server);
  }

  void fillDates() const {
    const ActivityTime& time = model_.config.activeTimeConfig;
    main_.fill("_txtTime", concat(time.pStart, ":00-", time.pEnd, ":00"));
    main_.fill("_txtDate", timelib::formatDate(time.aStart) + "~" + timelib::formatDate(time.aEnd));
  }

  void fillCondition() const {
    const PlayerData& player = userModel::data();
    const auto limit = player.rankLimit.find(localRankLimit);
    const int rank = limit == player.rankLimit.end() ? 0 : limit->second.rank;
    std::string condition;
    if (rank > 0 && player.rankLimitVip > 0)
      condition = stringUtil::format(phaseStrip::tStr::rankLimt_5, rank, player.rankLimitVip);
    else if (rank > 0)
      condition = stringUtil::format(phaseStrip::tStr::rankLimt_6, rank);
    else if (const auto office = player.demonOpenOfficeLV.find(officeIndex);
             office != player.demonOpenOfficeLV.end())
      condition = "官品达到" + userModel::getOfficeName(office->second);
    main_["_txtTip3"].setText(
        stringUtil::format("参与条件：<text color = '6CFF00'>{1}</text>", markup::escape(condition)));
    main_["_txtPropTip"].hide();
  }

  // The servers beside the label, the other lines restacked under them.
  void fillServers() const {
    const Value& areas = serverData::table("multiAreaConfig")[areaType]["areaList"];
    const std::string list = stringUtil::join(numlib::quSortConnact(areas.integers()), "、") + "区";
    const Node label = main_["_txtTip3"];
    const Node servers = newText(list, {.size = 22, .color = Color::hex(0x6cff00), .width = 500});
    // A long list scrolls in one and a half lines rather than pushing the hours down.
    const double height = servers.height() > label.height() ? label.height() * 1.5 : label.height();
    const ScrollView area = main_["_gArea"].add(
        newScrollView({.width = serverAreaWidth, .height = height, .horizontalScrollDisabled = true}));
    area.at(label.x() + serverAreaWidth / 2, height / 2);
    area.add(servers).setAnchor(0, 0).at(label.width() + lineGap, 0);
    area.setScrollHeight(servers.height());
    double y = height + lineGap;
    for (const char* tag : {"_txtTime", "_txtDate", "_txtPropTip"}) {
      main_[tag].setY(y);
      y += main_[tag].height() + lineGap;
    }
    const std::string voucher = propModel::getPropName(model_.config.propID);
    const Node tip = main_["_txtPropTip"];
    if (model_.isPlayer == 1) {
      tip.setText("大人已拥有【" + voucher + "】可以参与本次活动").setFillColor(Color::hex(0x6cff00));
    } else {
      tip.setText("大人未拥有【" + voucher + "】无法参与本次活动");
      main_["_btnShop"].hide();
    }
  }

  void wireButtons() const {
    gUI::onClick(main_["_btnShop"], [this] {
      gMusic::playEffect("button");
      model_.reqShop(main_.whileAlive([this] { showExchangeShop(screen_); }));
    });
    gUI::onClick(main_["_btnAward"], [this] {
      gMusic::playEffect("button");
      const Callback open = main_.whileAlive([this] { showRankPages(screen_); });
      model_.isArea() ? open() : model_.reqEnterAwardList(open);
    });
    gUI::onClick(main_["_btnClose"], [] {
      gMusic::playEffect("button");
      gUI::homeORmap();
    });
  }

  void refreshChat() const {
    const Node strip = main_["_gChat"];
    strip.removeChildren();
    const Node chat = strip.add(newGroup());
    addRouteChat(chat, model_, 1);
    chat.setY(-chatLift);
  }

  const Screen screen_;
  const Prefab main_;
  WhiteReligionViewModel& model_;
  Task bob_;
};

}  // namespace

void createMainView(const Screen& screen) {
  const Prefab main = screen.root.add(createPiece("createMainView"));
  main.own<MainView>(screen, main).build();
}

void addRouteChat(Node chat, const WhiteReligionViewModel& model, int chatType) {
  chat::unionChat({.g = chat,
                   .cType = chatType,
                   .areaID = model.config.areaID,
                   .unionID = model.myRoute,
                   .unionName = model.myRoute ? model.config.routeName(model.myRoute) : "0",
                   .rankType = model.variant().activeType,
                   .activityType = model.variant().bigType,
                   .mainUnionAreaType = 0,
                   .chatSysType = chat::ChatSysType::lotus});
}

}  // namespace whiteReligion
