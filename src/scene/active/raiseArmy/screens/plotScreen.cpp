// The theme's opening story: six typed lines, then the theme's merchant speaks twice.
#include <array>

#include "cUI/cui.hpp"
#include "data/clientData.hpp"
#include "scene/active/raiseArmy/screens/overlays.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/typing.hpp"
#include "util/stringUtil.hpp"

namespace raiseArmy {
namespace {

// The keystroke time is also the pause before each line after the first, which starts at once.
constexpr Millis keystroke = 150ms, figureFade = 700ms, merchantFade = 300ms;
constexpr std::array<const char*, 6> storyLines{"边关烽烟又起，敌国大军压境，朝廷兵马一时难以调齐。",
                                                "圣上急召大人入宫，命大人即刻筹措军饷、招兵买马。",
                                                "然国库空虚，户部已拿不出更多的银两。",
                                                "大人思来想去，决定求助于京城中最富庶的商会。",
                                                "听闻商会首领仗义疏财，素来敬重为国分忧之人。",
                                                "大人整肃衣冠，携文牒直奔商会大堂而去……"};
constexpr const char* highlighted = "<text size = 26 color = '2dbf00' isFull = 1>{1}</text>";

// The merchant's two lines of the theme; blank where the table has no row for it.
struct Talk {
  std::string first, second;
  static Talk of(int theme) {
    const Value& row = clientData::table("tRaiseArmyPolt")[theme];
    // The second line is a template whose two slots take the row's next two texts, each wrapped in
    // the highlight markup.
    return {row[1].text(), stringUtil::format(row[2].text(), stringUtil::format(highlighted, row[3].text()),
                                              stringUtil::format(highlighted, row[4].text()))};
  }
};

// Taps drive the steps story, fading and talk. If the typing is still running, the first tap shows
// the whole story, the second starts the talk, the third brings the merchant's second line and the
// fourth closes.
class PlotScreen {
 public:
  PlotScreen(const RaiseArmyViewModel& model, Node group, Prefab root, Callback next)
      : model_(model), group_(group), root_(root), next_(std::move(next)) {
    root_.bind({{"statName", [&model] { return model.sActiveName; }}});
    typeLine(0);
  }

  bool tap() {
    // Taps during the fade are taken but not counted, or they would skip the merchant's first
    // line.
    if (step_ == Step::fading) return true;
    gMusic::playEffect("button");
    if (step_ == Step::story && ++storyTaps_ == 1)
      showWhole();
    else if (step_ == Step::story)
      startTalk();
    else if (step_ == Step::talk && ++talkTaps_ == 1)
      root_.rich("_rtxtTalk").setText(talk_.second);
    else if (step_ == Step::talk)
      close();
    return true;
  }

 private:
  enum class Step { story, fading, talk };

  // The text nodes count from 1, so index 0 is txt1.
  Node line(size_t index) const { return root_[concat("_gStory/txt", index + 1)]; }

  // Each line starts the next from its completion. Past the sixth, the finished typing counts as
  // the first tap, so the player's next tap goes straight to the talk.
  void typeLine(size_t index) {
    if (index == storyLines.size()) {
      ++storyTaps_;
      return;
    }
    const Node field = line(index);
    typist_ = typing::type(field, storyLines[index],
                           {.step = keystroke,
                            .delay = index == 0 ? 0ms : keystroke,
                            .write = [field](const std::string& shown) { field.setText(shown); },
                            .onComplete =
                                [this, index] {
                                  if (!isWhole_) typeLine(index + 1);
                                }});
  }

  void showWhole() {
    // Set before finish(), so that a completion run from there cannot start another line.
    isWhole_ = true;
    typist_.finish();
    for (size_t index = 0; index < storyLines.size(); ++index) line(index).setText(storyLines[index]);
  }

  void startTalk() {
    step_ = Step::fading;
    animations::breathingScale(root_["_gClick"]);
    root_["_gFirst"].hide();
    root_["_imgBg"].show();
    root_["_gRole"].show();
    root_[concat("_gRole/g", model_.iActiveType)].to(
        {.time = figureFade, .alpha = 0, .onComplete = [this] {
           root_["_gDown"].show();
           root_["_gMask"].show();
           const std::string figure =
               concat("assets/image/scene2/raiseArmy/recruitArmy/shoper/", model_.iActiveType, ".png");
           root_["_gTalkRole"].add(newImage(figure)).setAlpha(0).to({.time = merchantFade, .alpha = 1});
           root_.rich("_rtxtTalk").setText(talk_.first);
           // Set last, once the first talk line is in place; from here taps count towards the
           // talk.
           step_ = Step::talk;
         }});
  }

  void close() {
    // Copied out first: removing the group destroys this object and next_ with it. The hook is
    // called unchecked, so the caller must supply one.
    const Callback next = next_;
    group_.removeSelf();
    next();
  }

  const RaiseArmyViewModel& model_;
  const Node group_;
  const Prefab root_;
  const Callback next_;
  // Reads model_, which must therefore stay declared above it, as members are initialised in
  // declaration order.
  const Talk talk_ = Talk::of(model_.iActiveType);
  typing::Typist typist_;
  Step step_ = Step::story;
  int storyTaps_ = 0, talkTaps_ = 0;
  bool isWhole_ = false;
};

}  // namespace

void showPlotView(Node view, const RaiseArmyViewModel& model, Callback next) {
  gMusic::rePlayBGM("huanYiFang");
  const Node group = view.add(newGroup());
  const Node mask = cui::newMaskLayer(group, 1);
  const Prefab root = group.add(fabs().create("createPlotView")).at(_MW, _MH);
  // The view owns the story and the mask's handler refers to it; both hang under the group and
  // leave together.
  PlotScreen& story = root.own<PlotScreen>(model, group, root, std::move(next));
  mask.onTap([&story](const Touch&) { return story.tap(); });
}

}  // namespace raiseArmy
