// The commander's overlay: the merchant's pay missions on one page, recruiting on the other.
#include "scene/active/raiseArmy/screens/commanderScreen.hpp"

#include "gamelib/config/products.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "scene/active/raiseArmy/screens/mainScreen.hpp"
#include "scene/active/raiseArmy/screens/missionWindow.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "scene/active/raiseArmy/screens/recruitPage.hpp"
#include "tools/gMusic.hpp"
#include "util/text.hpp"

namespace raiseArmy {
namespace {

constexpr const char* art = "assets/image/scene2/raiseArmy/";

void putPicture(Node slot, const std::string& path) {
  slot.removeChildren();
  slot.add(newImage(path));
}

class CommanderScreen {
 public:
  CommanderScreen(Node view, RaiseArmyViewModel& model, Node group, const CommanderOptions& options)
      : view_(view), model_(model), group_(group), options_(options) {}

  void build() {
    gMusic::rePlayBGM("feast");
    group_.add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
    root_ = group_.add(fabs().create("createCommanderView"));
    gUI::onClick(root_["_btnGoRecruit"], [this] { showPage(2); });
    gUI::onClick(root_["_btnGoMission"], [this] { showPage(1); });
    gUI::onClick(root_["_btnClose"], [this] { close(); });
    gUI::sceneJump(group_, backIndex::activity + 2, [this] {
      gMusic::playEffect("button");
      close();
    });
    showPage(options_.iOpenIndex == 2 ? 2 : 1);
  }

 private:
  void showPage(int page) {
    putPicture(root_["_gTopBg"], concat(art, "recruitArmy/topBg/", page, ".jpg"));
    putPicture(root_["_gTitle"], concat(art, "recruitArmy/title/", page, ".png"));
    root_["_gDown"].removeChildren();
    if (page == 1) return showMissionPage();
    showRecruitPage();
  }

  void showMissionPage() {
    gMusic::playEffect("getRes");
    root_["_gRole1"].hide();
    putPicture(root_["_gRole"].show(), concat(art, "recruitArmy/shoper/", model_.iActiveType, ".png"));
    putPicture(root_["_gRoleName"], concat(art, "recruitArmy/name/", model_.iActiveType, ".png"));
    root_["_btnGoRecruit"].show();
    root_["_btnGoMission"].hide();
    root_["_btnShop"].hide();
    root_.rich("_rtxtTalk")
        .format(
            "活动期间，增长的<text size = 18 color = '6CFF00'>{1}涨幅</text>都可以拿到我这来换等量的<text "
            "size = 18 "
            "color = '6CFF00' isFull = 1>军饷</text>！",
            model_.sActiveName);
    writePay();
    const Prefab page = root_["_gDown"].add(fabs().create("createDownView_1"));
    page["_btnOneKey"].hide();
    const std::string label = statLabel(model_.iActiveType, model_.sActiveName);
    page.rich("_rtxtMsg1").format("玩家活动结束后，{1}涨幅与军饷均不计入下一次活动中", label);
    page.rich("_rtxtMsg2").setText("玩家消耗军饷招募将领，可获得军力，活动将按照军力排名");
    createMissionWindow(page, model_, label, group_, [this] { writePay(); });
  }

  void showRecruitPage() {
    gMusic::playEffect("joinFeast");
    root_["_gRole"].hide();
    putPicture(root_["_gRole1"].show(), concat(art, "recruitArmy/role1.png"));
    putPicture(root_["_gRoleName"], concat(art, "cn_imgName.png"));
    root_["_btnGoMission"].show();
    root_["_btnGoRecruit"].hide();
    root_["_btnShop"].setVisible(!model_.tShopGiftConfig.empty());
    root_.rich("_rtxtTalk")
        .setText(
            "活动期间，将按照<text size = 18 color = '6CFF00' isFull = 1>军力</text>排名，消耗军饷<text size "
            "= 18 "
            "color = '6CFF00' isFull = 1>招募将领</text>即可获得军力！");
    const Prefab page = root_["_gDown"].add(fabs().create("createDownView_2"));
    RecruitPage& recruit = page.own<RecruitPage>(view_, model_, page, group_, [this] { writePower(); });
    gUI::onClick(root_["_btnShop"], [this, &recruit] { openShop(recruit); });
    recruit.build();
    writePower();
  }

  void openShop(RecruitPage& recruit) {
    const Callback refresh = group_.whileAlive([&recruit] { recruit.refreshCards(); });
    runtimeData::setProductList(group_.whileAlive(
        [this, refresh] { group_.after(1ms, [this, refresh] { showShopView(view_, model_, refresh); }); }));
  }

  void writePay() const {
    root_.rich("_rtxtAttack")
        .format("军饷:<text size = 20 color = '6CFF00' isFull = 1>{1}</text>", model_.iCurRates);
  }
  void writePower() const {
    root_.rich("_rtxtAttack")
        .format("军力:<text size = 20 color = '6CFF00' isFull = 1>{1}</text>", model_.iMyArmyPower);
  }

  // The hub redraws on the answer.
  void close() {
    model_.reqReload(group_.whileAlive([this] { group_.removeSelf(); }));
  }

  Node view_;
  RaiseArmyViewModel& model_;
  Node group_;
  CommanderOptions options_;
  Prefab root_;
};

}  // namespace

void showCommanderView(Node view, RaiseArmyViewModel& model, const CommanderOptions& options) {
  const Node group = view.add(newGroup());
  group.own<CommanderScreen>(view, model, group, options).build();
}

}  // namespace raiseArmy
