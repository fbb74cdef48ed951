// The pages that only tell: miracles, the official channels, the VIP service, features and servant welfares.
#include "cUI/gColor.hpp"
#include "cUI/richText.hpp"
#include "cUI/rowList.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "gamelib/portraits/wifePortraits.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/queries.hpp"
#include "model/storeKeys.hpp"
#include "model/userModel.hpp"
#include "platform/system/native.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "sdks/sdk.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"

namespace welfareHub {
namespace {

// The first three are row ids in the servants, wife and skinBaseConfig tables. The last is the
// number of the title picture that both fan page layouts share, where the usual layouts have 8 and
// 9.
constexpr int groupServantID = 23, accountWifeID = 25, accountSkinID = 63, fanPageTitle = 10;
constexpr int thresholdGlyphs = 6;

struct Miracle {
  int miracleID = 0;
  std::string explain;
  static Miracle from(const Value& row) { return {row["miracleID"].asInt(), row["explain"].text()}; }
};

// Reads one cell of one row as text. The cell is "name" unless the caller gives another, as for
// skins, whose name is under "skinName".
std::string nameIn(const char* table, int id, const char* cell = "name") {
  return serverData::table(table)[id][cell].text();
}

// Spells the unlock condition as a row of pictures centred on x 0, with the threshold as a number
// among them. By amount the number follows picture 1 and picture 3 comes after it; otherwise it
// stands between pictures 2 and 4.
void showCondition(Prefab root, const VipService& service) {
  const Node line = root["_gCondition"];
  // Each call adds its picture to the line at once, so art may only be called in the branch that
  // is chosen. Building both lists first would leave the other wording's pictures on the line as
  // well.
  const auto art = [line](int number) -> Node {
    return line.add(newImage(concat("assets/newImage/scene/welfare/other/img", number, ".png")));
  };
  const Node threshold =
      line.add(gUI::createNumImg({.num = service.threshold, .imgType = thresholdGlyphs, .isNew = true}));
  layout::centerInX(0, service.isByAmount ? layout::Nodes{art(6), art(1), threshold, art(3), art(4), art(5)}
                                          : layout::Nodes{art(6), art(1), art(2), threshold, art(4), art(5)});
}

// Lays the introduction out and then draws a ruled line for each line of text. The count is asked
// of the finished text, so the text has to be made first. Three lines of text get rules at one,
// two and three steps, none at 0.
void showIntroduction(Prefab root, const std::string& text) {
  const auto lines = root["_gIntro"].add(cui::newMultiText(
      {{text}}, {.size = 26, .width = 550, .yDis = 13, .defaultColor = gColor::deepCoffee}));
  const double step = hubFabs().number("ruledLineStep");
  for (int line = 1; line <= lines.lineNum(); ++line)
    root["_gIntro"].add(createPiece("createRuledLine")).setY(step * line);
}

// The getters own copies of the feature's strings and id, because createUnlock keeps the table in
// a local that is gone when it returns. Only a locked feature gets a "condition", which is asked
// for by the feature's id.
cui::Bindings featureBindings(const gHint::Feature& feature, bool isLocked) {
  cui::Bindings bindings{{"name", [name = feature.name] { return name; }},
                         {"about", [about = feature.text] { return about; }}};
  if (isLocked) bindings.push_back({"condition", [id = feature.id] { return gFunc::getSceneUnlockStr(id); }});
  return bindings;
}

// Gives the height that it took.
double addFeatures(ScrollView list, double top, const std::vector<gHint::Feature>& features, bool isLocked) {
  // An empty group draws no heading and takes no height, so the next section starts at the same
  // top.
  if (features.empty()) return 0;
  const PrefabModule fabs = hubFabs();
  const Prefab section =
      list.add(createPiece(isLocked ? "createLockedSection" : "createUnlockedSection")).at(0, top);
  const double rowHeight = fabs.number(isLocked ? "lockedFeatureHeight" : "unlockedFeatureHeight");
  // Rows start below the heading, and y ends as the height of the section. If the heading took 60
  // and a row 100, three features would sit at 60, 160 and 260, and 360 would be returned.
  double y = fabs.number("featureHeadingHeight");
  for (const gHint::Feature& feature : features) {
    const Prefab row =
        section.add(createPiece(isLocked ? "createLockedFeature" : "createUnlockedFeature")).at(0, y);
    row.bind(featureBindings(feature, isLocked));
    if (isLocked) gColor::setGray(row["_gGrey"]);
    y += rowHeight;
  }
  // The backings can only be stretched now, when y holds the height of the heading and all rows
  // together.
  for (const Node backing : section["_gFrame"].children()) backing.setHeight(y);
  return y;
}

}  // namespace

void createMiracle(const Page& page) {
  const Prefab root = page.show(5, "createMiracle");
  // If there is no VIP config, a default one supplies the number, so the page is still built.
  const int times = userModel::getVipConfig().value_or(VipConfig{}).miracle;
  root["_gFooter"].setVisible(sdk::isTiaoGuo() == 0);
  root.list("_list").setItems(
      serverData::table("miracle").rows<Miracle>(), {.rowHeight = hubFabs().number("miracleRowHeight")},
      [times](Node row, const Miracle& miracle, int) {
        const Prefab item = row.add(createPiece("createMiracleRow", {{"id", miracle.miracleID}}));
        item.fill("_rtxtTimes", times);
        // Every occurrence of "times" in the table's text is replaced by the number, so with 3 the
        // word becomes "3". The text must therefore not use that word for anything but the
        // placeholder.
        item["_rtxtEffect"].setText("神迹效果: " +
                                    stringUtil::replaceAll(miracle.explain, "times", concat(times)));
      });
}

// Chooses between two layouts that share the servant's figure: the usual one with a group number
// to copy, and the fan page one with a link. The getters hold a plain reference to the model, so
// the model must outlive them.
void groupWelfare(const Page& page) {
  const ActiveViewModel& model = *page.model;
  const Value with{{"servant", nameIn("servants", groupServantID)}};
  const Prefab root =
      isFanPageBuild() ? page.show(fanPageTitle, "createFanGroup", with) : page.show(8, "createGroup", with);
  root["_poster/_gFigure"]
      .add(servantModel::createFullBody(groupServantID))
      .setScale(hubFabs().number("groupFigureScale"));
  if (!isFanPageBuild()) {
    bindToModel(*page.model, root, {{"groupNumber", [&model] { return model.groupNumber; }}});
    copyOnClick(root["_btnCopy"], model.groupNumber, "已复制群号");
    return;
  }
  // The fan page is optional, so both getters have to cope without it: hasFanPage turns false and
  // the link text is empty.
  bindToModel(*page.model, root,
              {{"hasFanPage", [&model] { return model.fanPage.has_value(); }},
               {"fanLink", [&model] { return model.fanPage ? model.fanPage->text : ""; }}});
  if (model.fanPage) {
    // The address is copied into the handler, which then needs nothing from the model. An empty
    // address makes the press do nothing.
    gUI::onClick(root["_btnLink"], [url = model.fanPage->link] {
      if (!url.empty()) native::openURL(url);
    });
  }
}

void VxWelfare(const Page& page) {
  const Value with{{"wife", nameIn("wife", accountWifeID)},
                   {"skin", nameIn("skinBaseConfig", accountSkinID, "skinName")}};
  const Prefab root = isFanPageBuild() ? page.show(fanPageTitle, "createFanAccount", with)
                                       : page.show(9, "createAccount", with);
  bindToModel(*page.model, root, {{"account", [model = page.model.get()] { return model->wxChat; }}});
  const Node stand = root["_poster/_gFigure"];
  const PrefabModule fabs = hubFabs();
  const double scale = fabs.number("accountWifeScale");
  // Both layouts use this scale and height; what follows is for the usual layout alone.
  const Node wife =
      stand.add(wifeModel::createFullBody(accountWifeID)).setScale(scale).setY(fabs.number("accountWifeY"));
  if (isFanPageBuild()) return;
  // Beside the skin's picture she turns to face it.
  stand.add(createPiece("createAccountSkin")).toBack();
  // A negative x scale mirrors her without changing her height. The skin's picture was added after
  // her, which is why it had to be sent to the back.
  wife.setXScale(-scale).setX(fabs.number("accountWifeX"));
}

// Builds the condition, icon, contacts and introduction once from the model's service, while the
// locked state and the missing amount are read through getters. Those getters refer to the service
// inside the model, so it must stay alive as long as they do.
void VIPCusService(const Page& page) {
  page.model->seeService();
  const VipService& service = page.model->vipCusService;
  const Prefab root = page.show(4, "createService");
  showCondition(root, service);
  root["_gPicture"].add(gFileCache::loadPropIcon(service.icon, gFileCache::IconKind::customerService).node);
  const double contactStep = hubFabs().number("contactStep");
  const auto isUnlocked = [&service] { return service.isUnlocked(); };
  for (const auto& [label, value] : service.contacts) {
    // The children are counted before the new line is added. With an empty group the first contact
    // lands at 0, the second at one step and the third at two.
    const double y = contactStep * root["_gContacts"].numChildren();
    const Prefab line = root["_gContacts"].add(createPiece("createContact")).at(0, y);
    line.fill("_txtContact", label, value);
    bindToModel(*page.model, line, {{"isUnlocked", isUnlocked}});
    copyOnClick(line["_btnCopy"], value);
  }
  showIntroduction(root, service.introduction);
  bindToModel(*page.model, root,
              {{"isUnlocked", isUnlocked},
               {"isLocked", [&service] { return !service.isUnlocked(); }},
               {"missing", [&service] { return service.missingAmount(); }}});
  gUI::onClick(root["_btnRecharge"], [] { gFunc::gotoScene(sceneName::recharge); });
}

void createUnlock(const Page& page) {
  page.gTitle.add(newImage("assets/image/title/title168.png"));
  const ScrollView list = page.area.add(createPiece("createUnlock")).scroll("_list");
  const UnlockTable table = ActiveViewModel::getUnlockTable();
  // The inner call runs first and puts the locked features at the top; the height it returns is
  // where the unlocked ones begin. With no locked features that height is 0, and the unlocked
  // section moves up to the top.
  addFeatures(list, addFeatures(list, 0, table.locked, true), table.unlocked, false);
}

// The tab's parameter is the welfare's id here, and it selects both the config row and the folder
// of pictures. The pictures are read from the documents directory, unlike those of the other
// pages, which come with the assets.
void servantWelfare(const Page& page) {
  const Value& row = serverData::table("welfareConfig")[page.tab.parameter];
  const std::string folder = gFileCache::packFolder(gFileCache::LoadType::welfare, page.tab.parameter);
  page.gTitle.add(newImage({folder + "/title.png", BaseDir::documents}));
  const Prefab root = page.area.add(createPiece("createServantWelfare"));
  root.image("_imgBg").setPicture({folder + "/bg.png", BaseDir::documents});
  // Each getter keeps its own copy of the cell rather than a reference to the row. The copy flag
  // is on only when isShowCopy equals 1.
  root.bind({{"notes", [notes = row["welfareNotes"]] { return notes; }},
             {"value", [value = row["value"]] { return value; }},
             {"canCopy", [canCopy = row["isShowCopy"] == 1] { return canCopy; }}});
  copyOnClick(root["_btnCopy"], row["value"].text());
}

}  // namespace welfareHub
