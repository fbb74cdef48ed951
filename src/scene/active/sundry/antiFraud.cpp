/*
 * Shows stories as tabs, with the chosen story's dialogue beneath them. Choosing a tab throws the
 * old panel away and builds a new one, so scroll position is lost but the reading state, kept
 * outside the panel, is not. Scrolling to the end of an unread story marks it read through the
 * model, and that state is what lets its award be claimed. The reply to a claim drops a seal on
 * the panel, while model bindings keep the tabs' dots and the panel's button in step.
 */
#include "data/serverData.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "scene/active/sundry/pages.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace sundry {
namespace {

PrefabModule module() { return gFabsMgr("map.antiFraudView.antiFraudViewFabs"); }

Prefab create(std::string_view builder, const Value& with = {}) { return module().create(builder, with); }

// The text travels its own width plus the window's, so it has wholly left before it repeats. Time
// grows with distance, which keeps the speed equal for any text: 300 wide in a window of 500 gives
// 800 units in 16 seconds.
void runTicker(Node text, double window) {
  const double way = text.width() + window;
  text.to(
      {.time = 20ms * static_cast<int>(way), .x = -way, .isRelative = true, .iterations = Tween::endless});
}

Prefab createLine(const Story::Line& line, bool isSummary) {
  // The summary is tested first, so a story's last line gets the end view whoever speaks it.
  const char* builder = isSummary ? "createEndView" : line.isPlayer ? "createPlayerLine" : "createLiarLine";
  return create(builder, {{"talk", line.text}});
}

// One story: its dialogue, and the award for reading it to the end.
class StoryPanel {
 public:
  StoryPanel(Prefab root, Story story, SundryViewModel& model)
      : root_(root), list_(root.scroll("_cusScrollView")), story_(std::move(story)), model_(model) {
    animations::breathingScale(root["_gAngle"]);
    root["_gAward"].add(gUI::createAwardIconTable(story_.awards, {.rows = 1}));
    gUI::onClick(root.button("_btnAward"), [this] { claim(); });
    // The lines must be laid out before the bindings are first read: `isAtEnd` compares with
    // `maxScrollHeight_`, and at 0 each story would seem read to its end.
    addLines();
    // The button greys while it cannot claim, which `enabled` alone would not show.
    bindToModel(model_, root_, bindings(), {.onWritten = [this] { greyButton(); }});
    list_.onScroll([this] { checkEnd(); });
    // A story shorter than the window may never scroll, so the end is also checked once here.
    checkEnd();
  }

 private:
  cui::Bindings bindings() const {
    return {{"isClaimed", [this] { return isClaimed(); }},
            {"isUnclaimed", [this] { return !isClaimed(); }},
            {"canClaim", [this] { return canClaim(); }},
            {"isUnread", [this] { return !isClaimed() && !canClaim(); }},
            {"hasMore", [this] { return !isAtEnd(); }}};
  }

  void greyButton() const { root_.button("_btnAward").setAvailable(canClaim()); }

  bool isClaimed() const { return model_.getIsGet(story_.vigilantID); }
  bool canClaim() const { return readingOf(story_.vigilantID) == Reading::read; }

  bool isAtEnd() const {
    // The content's y falls below zero as the list scrolls, so subtracting it gives the lowest
    // point seen. With a window of 600 and a height of 1000, the end counts as reached from y =
    // -395, 5 units early.
    const double seen = module().number("storyWindow") - list_.getContentPosition().y;
    return seen >= maxScrollHeight_ - 5;
  }

  void addLines() {
    const double gap = module().number("lineGap");
    for (const Story::Line& line : story_.lines) {
      // The last line is recognised by address, so an earlier line with the same text is not taken
      // for the summary.
      const Prefab item = list_.add(createLine(line, &line == &story_.lines.back()));
      // Each line starts one gap below the bottom of the previous one. With a gap of 10 and boxes
      // of 50 and 30, the lines start at 10 and 70 and the height ends at 100.
      item.setY(maxScrollHeight_ + gap);
      maxScrollHeight_ = item.y() + item["_box"].height();
    }
    list_.setScrollHeight(maxScrollHeight_);
  }

  void checkEnd() const {
    // Scroll events keep coming at the end; testing for `unread` marks the story once.
    if (isAtEnd() && readingOf(story_.vigilantID) == Reading::unread) model_.markRead(story_.vigilantID);
    if (root_.update()) greyButton();
  }

  void claim() {
    // The handler repeats the test that greys the button, so a tap that still arrives gets a toast
    // and sends no request.
    if (!canClaim()) {
      gUI::toast("暂无领奖资格");
      return;
    }
    // Another tab may be chosen before the reply, which removes this panel; the stamp is then
    // skipped.
    model_.reqGetAward(story_.vigilantID, root_.whileAlive([this](const Awards& awards) { stamp(awards); }));
  }

  void stamp(const Awards& awards) const {
    const Callback rise = [place = root_["_gGet"], awards] { place.add(gUI::createAwardFullEffect(awards)); };
    animations::seal(root_["_imgSeal"], {.onComplete = rise});
  }

  Prefab root_;
  ScrollView list_;
  Story story_;
  SundryViewModel& model_;
  double maxScrollHeight_ = 0;
};

class AntiFraudPage {
 public:
  AntiFraudPage(Prefab root, SundryViewModel& model) : root_(root), model_(model) {
    for (const Story& story : stories_) addTab(story);
    // An empty table leaves no story 0 to select.
    if (!tabs_.empty()) select(0);
  }

 private:
  void addTab(const Story& story) {
    // Taken before the push, this index fits both `tabs_` and `stories_`, which `select` relies
    // on.
    const size_t index = tabs_.size();
    const PrefabModule fabs = module();
    // Tabs sit half a step in: with a step of 120, the first two are at 60 and 180.
    const Prefab tab = root_.scroll("_tabs")
                           .add(create("createTab", {{"title", story.title}}))
                           .at(fabs.number("tabStep") * (index + 0.5), fabs.number("tabY"));
    const Callback onTap = [this, index] {
      gMusic::playEffect("button");
      select(index);
    };
    tabs_.push_back(gUI::pakTab(tab, {.listener = onTap,
                                      .defaultColor = "color5",
                                      .overColor = "deepCoffee",
                                      .overStrokeColor = "lightWhite"}));
    // A dot while its story's award is still to claim.
    bindToModel(model_, tab, {{"hasAward", [this, id = story.vigilantID] { return !model_.getIsGet(id); }}});
  }

  void select(size_t chosen) {
    for (size_t index = 0; index < tabs_.size(); ++index) tabs_[index].setChecked(index == chosen);
    // The panel is owned by the content removed here, so the old one goes before the new one is
    // made. Tapping the chosen tab again rebuilds it from the top.
    root_["_gStory"].removeChildren();
    const Story& story = stories_[chosen];
    const Prefab content = root_["_gStory"].add(create("createContentView", {{"title", story.title}}));
    content.own<StoryPanel>(content, story, model_);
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
  root["_gRule"].add(gUI::createRuleBtn(21, {{"", "1.完整阅读防诈骗剧情可领取奖励，每个剧情限领一次"}}));
  runTicker(root["_txtTicker"], root["_gTicker"].width());
  root.own<AntiFraudPage>(root, model);
}

}  // namespace sundry
