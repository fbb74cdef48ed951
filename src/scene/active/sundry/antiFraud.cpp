#include "data/serverData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "scene/active/sundry/pages.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace sundry {
namespace {

constexpr double tabStep = 164, lineGap = 10, storyWindow = 780, tickerWindow = 650;

Prefab create(std::string_view builder) {
  return gFabsMgr("map.antiFraudView.antiFraudViewFabs").create(builder);
}

void runTicker(Node text) {
  const double way = text.width() + tickerWindow;
  text.to(
      {.time = 20ms * static_cast<int>(way), .x = -way, .isRelative = true, .iterations = Tween::endless});
}

Prefab createLine(const Story::Line& line, bool isSummary) {
  const Prefab item = create(isSummary ? "createEndView" : "createItemView");
  item["_txtTalk"].setText(line.text);
  if (isSummary) return item;
  item[line.isPlayer ? "_gLeftRole" : "_gRightRole"].add(
      create(line.isPlayer ? "createServant" : "createLiar"));
  if (!line.isPlayer) item["_txtTalk"].moveBy(-180, 0);
  return item;
}

// One story: its dialogue, and the award for reading it to the end.
class StoryPanel {
 public:
  StoryPanel(Prefab root, Story story, SundryViewModel& model)
      : root_(root), story_(std::move(story)), model_(model) {
    animations::breathingScale(root["_gAngle"]);
    root["_gAward"].add(gUI::createAwardIconTable(story_.awards, {.rows = 1}));
    gUI::onClick(root.button("_btnAward"), [this] { claim(); });
    addLines();
    model_.onChange(root_, [this] { refresh(); });
    root.scroll("_cusScrollView").onScroll([this] { checkEnd(); });
    refresh();
    checkEnd();
  }

 private:
  void addLines() {
    const ScrollView list = root_.scroll("_cusScrollView");
    for (const Story::Line& line : story_.lines) {
      const Prefab item = list.add(createLine(line, &line == &story_.lines.back()));
      item.setY(maxScrollHeight_ + lineGap);
      maxScrollHeight_ = item.y() + item["_box"].height();
    }
    list.setScrollHeight(maxScrollHeight_);
  }

  void checkEnd() const {
    const double seen = storyWindow - root_.scroll("_cusScrollView").getContentPosition().y;
    const bool isAtEnd = seen >= maxScrollHeight_ - 5;
    root_["_gAngle"].setVisible(!isAtEnd);
    if (isAtEnd && readingOf(story_.vigilantID) == Reading::unread) model_.markRead(story_.vigilantID);
  }

  void refresh() const {
    const bool isClaimed = model_.getIsGet(story_.vigilantID);
    const bool canClaim = readingOf(story_.vigilantID) == Reading::read;
    root_.button("_btnAward").setAvailable(canClaim).setVisible(!isClaimed);
    root_["_imgRed"].setVisible(canClaim);
    root_["_imgSeal"].setVisible(isClaimed);
    const cui::RichText hint = root_.rich("_rTxtRead");
    if (isClaimed) {
      hint.setText("<text color = 'FFFCB2'>大人已阅读完该条指南，并领取奖励</text>");
    } else {
      hint.format(canClaim ? "" : "<text color = 'DF320A'>完整阅读手册内容-“{1}”即可领取奖励</text>",
                  story_.title);
    }
  }

  void claim() {
    if (readingOf(story_.vigilantID) != Reading::read) {
      gUI::toast("暂无领奖资格");
      return;
    }
    model_.reqGetAward(story_.vigilantID, root_.whileAlive([this](const Awards& awards) { stamp(awards); }));
  }

  void stamp(const Awards& awards) const {
    const Callback rise = [place = root_["_gGet"], awards] { place.add(gUI::createAwardFullEffect(awards)); };
    animations::seal(root_["_imgSeal"], {.onComplete = rise});
  }

  Prefab root_;
  Story story_;
  SundryViewModel& model_;
  double maxScrollHeight_ = 0;
};

class AntiFraudPage {
 public:
  AntiFraudPage(Prefab root, SundryViewModel& model) : root_(root), model_(model) {
    for (const Story& story : stories_) addTab(story);
    model_.onChange(root_, SundryViewModel::Topic::claims, [this] { redrawDots(); });
    if (!tabs_.empty()) select(0);
  }

 private:
  void addTab(const Story& story) {
    const size_t index = tabs_.size();
    const Prefab tab = root_.scroll("_tabs").add(create("createTab")).at(tabStep * (index + 0.5), 36);
    tab["btnName"].setText(story.title);
    const Callback onTap = [this, index] {
      gMusic::playEffect("button");
      select(index);
    };
    tabs_.push_back(gUI::pakTab(tab, {.listener = onTap,
                                      .defaultColor = "color5",
                                      .overColor = "deepCoffee",
                                      .overStrokeColor = "lightWhite"}));
    redrawDot(index);
  }

  // A dot while its story's award is still to claim.
  void redrawDot(size_t index) const {
    tabs_[index].group()["imgRed"].setVisible(!model_.getIsGet(stories_[index].vigilantID));
  }

  void redrawDots() const {
    for (size_t index = 0; index < tabs_.size(); ++index) redrawDot(index);
  }

  void select(size_t chosen) {
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index].setChecked(index == chosen);
    root_["_gStory"].removeChildren();
    const Prefab content = root_["_gStory"].add(create("createContentView"));
    content.own<StoryPanel>(content, stories_[chosen], model_);
  }

  Prefab root_;
  SundryViewModel& model_;
  const std::vector<Story> stories_ = serverData::table("antiFraudConfig").rows<Story>();
  std::vector<Tab> tabs_;
};

}  // namespace

void createAntiFraud(Node view, SundryViewModel& model, Callback close) {
  const Prefab root = view.add(create("createMainView"));
  model.getAwradStat();
  gUI::onClick(root["_top/btnClose"], close);
  root["_gRule"]
      .add(gUI::createRuleBtn(21, {{"", "1.完整阅读防诈骗剧情可领取奖励，每个剧情限领一次"}}))
      .at(0, 0);
  runTicker(root["_txtTicker"]);
  root.own<AntiFraudPage>(root, model);
}

}  // namespace sundry
