// What the gate page and the hall share: their bar, banner and count-down, the steward's bubble, the arrival
// and the join reward box.
#include "cUI/attached.hpp"
#include "cUI/gColor.hpp"
#include "cUI/richText.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/fileCache/packImages.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "platform/display/text.hpp"
#include "platform/storage/resources.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/markup.hpp"
#include "tools/timelib.hpp"

namespace officialBanquet {
namespace {

constexpr int ruleStyle = 21;

// Attached to the bubble's node, so that a SpeechBubble handle can find its texts again. The texts
// and the murmur count are taken once, at creation; later changes in the model don't reach a
// bubble already made.
struct BubbleState {
  std::vector<std::string> texts;
  int counter = 0;
  int murmurs = 0;
  Bubble look;
};

std::string guestName(const Screen& screen, const Seat& seat) {
  return screen.model->isCross ? screen.model->nameWithArea(seat.name, seat.area) : seat.name;
}

// A full banquet gets the single line about missing places. Otherwise the general invitation comes
// first, followed by one line for each guest not expelled.
std::vector<std::string> invitations(const Screen& screen) {
  const OfficialBanquetViewModel& model = *screen.model;
  if (static_cast<int>(model.joinStr.size()) == model.enteredSeats())
    return {"本次宴会席位已满，大人们下次再来参宴"};
  std::vector<std::string> texts{"我家老爷正在举办百官宴，前来参与有豪礼赠送"};
  for (const Seat& seat : model.joinStr) {
    if (!seat.isExpelled)
      texts.push_back(markup::format("有请<text color = '6CFF00'>{1}</text>入席", guestName(screen, seat)));
  }
  return texts;
}

// Newest first: each waiting sender once, neither seated nor the host.
std::vector<std::string> murmurs(const Screen& screen) {
  const OfficialBanquetViewModel& model = *screen.model;
  const EnterInfo& info = model.banquetEnterInfo;
  std::vector<std::string> taken, texts;
  const chat::Room room{.channel = chat::Channel::team};
  const chat::Messages& pushed = gReqLong::chatCatalogue().messages(room);
  // Pushed messages take precedence; the fetched ones serve only while nothing has been pushed.
  // The two are not merged.
  const chat::Messages& held = pushed.empty() ? gReq::chatCatalogue().messages(room) : pushed;
  for (auto message = held.rbegin(); message != held.rend(); ++message) {
    const bool isSeated =
        std::ranges::any_of(model.joinStr, [&](const Seat& seat) { return seat.name == message->nickName; });
    // When the host's area is absent the ID alone decides; otherwise both have to match, so a
    // player with the same ID from another server still counts as a sender.
    const bool isHost =
        message->userID == info.hostID && (!info.hostArea || message->areaType == *info.hostArea);
    if (isSeated || isHost || std::ranges::find(taken, message->nickName) != taken.end()) continue;
    taken.push_back(message->nickName);
    // The size is read after the push, so the two wordings alternate: the first sender asks to be
    // announced, the second asks for a seat, the third again to be announced.
    const char* pattern = taken.size() % 2 == 1 ? "<text color = '6CFF00'>{1}</text>：麻烦通报一声~"
                                                : "<text color = '6CFF00'>{1}</text>：请求大人让我入席~";
    texts.push_back(markup::format(pattern, message->nickName));
  }
  return texts;
}

std::vector<std::string> textsOf(const Screen& screen, Speech speech) {
  switch (speech) {
    case Speech::invitations: return invitations(screen);
    case Speech::thanks: return {"感谢大人们百忙之中前来参与宴会，一点薄礼还望笑纳"};
    case Speech::murmurs: return murmurs(screen);
    case Speech::welcome: return {"大人里面请"};
  }
  return {};
}

const ActivityTime::CountdownLines bannerLines{.running = "倒计时：<text color = '95fc4d'>{1}</text>",
                                               .over = "<text color = 'DF320A'>宴会已结束</text>"};

// Shows the time left once a second and, at the end, drops the finished banquets from the list.
// The player is told only if other banquets remain, and confirming asks for the list anew.
void runCountdown(Screen& screen, Node page, Prefab banner) {
  const cui::RichText time = banner.rich("_gText/richTextTime");
  const EnterInfo& info = screen.model->banquetEnterInfo;
  const ActivityTime clock = screen.model->clockOf(info.kind, info.start);
  // The page owns the task, which gives tick a lasting object to cancel through its reference.
  auto& task = page.own<Task>();
  const auto tick = [&screen, time, clock, &task] {
    const int64_t now = timelib::getCurTime();
    time.setText(clock.countdownAt(now, bannerLines));
    if (clock.isOpenAt(now, LastSecond::excluded)) return;
    // Cancelled before the list is announced and the dialog shown, so the end is handled once and
    // not on every further second.
    task.cancel();
    screen.model->dropEnded();
    if (screen.model->banquetList.empty()) return;
    gUI::showTextOption({.texts = {"宴会已结束"},
                         .okListener = screen.view.whileAlive([&screen] { screen.model->reqReload(); }),
                         .showType = ShowType::okOnly});
  };
  task = page.every(1s, tick);
  // Fills the text at once instead of after the first second. It has to follow the assignment
  // above, because a banquet already over cancels the task in this very call.
  tick();
}

}  // namespace

Prefab createPageBar(Screen& screen, Node page, Callback onClose) {
  const Prefab bar = page.add(fabs().create("createTopView"));
  bar["_gRule"].add(gUI::createRuleBtn(ruleStyle, screen.model->tCurRule));
  // A kind without its own title art shows the list's.
  const std::string title = concat("type/name1/title", screen.model->banquetEnterInfo.kind, ".png");
  const bool hasTitle = storage::exists(concat(artDir, title));
  // The title is fixed when the bar is made, while the cross-server mark is read from the model at
  // each evaluation.
  bar.bind({{"title", [title, hasTitle] { return hasTitle ? title : "listTitle"; }},
            {"isCross", [&screen] { return screen.model->isCross; }}});
  gUI::onClick(bar["_btnClose"], [&screen, page, onClose] {
    // The page is gone and the flag cleared before onClose runs, so onClose may open another page
    // and set the flag again.
    page.removeSelf();
    screen.isPageOpen = false;
    onClose();
  });
  return bar;
}

Prefab createBanner(Screen& screen, Node page, const AwardLabel& award) {
  const Prefab banner = page.add(fabs().create("createBanquetTopView")).at(fabs().point("pageBannerAt"));
  const OfficialBanquetViewModel& model = *screen.model;
  // The values are functions reading the model, so the seat count follows joinStr. The host's
  // server is named in both kinds of banquet: in an own-server one nullopt makes nameWithArea use
  // the player's server.
  banner.bind({{"host",
                [&model] {
                  const EnterInfo& info = model.banquetEnterInfo;
                  return model.nameWithArea(info.hostName, model.isCross ? info.hostArea : std::nullopt);
                }},
               {"seatsTaken", [&model] { return static_cast<int64_t>(model.joinStr.size()); }},
               {"seats", [&model] { return model.enteredSeats(); }}});
  const Kind* kind = model.enteredKind();
  // The label is centred on its origin; here it follows the caption.
  const Node label =
      banner["_gText/_gAward"].add(createAwardLabel(kind ? kind->entryReward : Awards{}, award));
  label.setX(label.width() / 2);
  runCountdown(screen, page, banner);
  return banner;
}

// A picture number wins over a skin, and a skin over the plain figure; zero or less means not set.
Node createSteward(const EnterInfo& info) {
  if (info.stewardPicture > 0)
    return newImage(concat("assets/image/otherRole/home/1_", info.stewardPicture, ".png"));
  if (info.stewardSkin > 0) {
    return gFileCache::creatDefaultImg(
               {.loadType = gFileCache::LoadType::skin,
                .zipID = info.stewardSkin,
                .path = concat("assets/image/otherRole/home/", info.stewardSkin, "_skin.png"),
                .imgType = 5})
        .node;
  }
  return newImage("assets/image/otherRole/home/1.png");
}

// Without a number it moves on to the next text; with one it jumps there. It does nothing on a
// node that has no bubble state.
void SpeechBubble::sayNext(std::optional<int> n) const {
  BubbleState* state = Attached<BubbleState>::find(*this);
  if (!state) return;
  state->counter = n.value_or(state->counter + 1);
  const std::vector<std::string>& texts = state->texts;
  // The counter keeps growing and the remainder wraps it. With three texts and a counter of 0,
  // three calls show the texts at 1, 2 and 0. The empty check also avoids dividing by zero.
  const std::string text = texts.empty() ? "" : texts[static_cast<size_t>(state->counter) % texts.size()];
  const Bubble& look = state->look;
  const cui::RichText line = as<Prefab>().rich("txtLine"), wrapped = as<Prefab>().rich("txtWrapped");
  line.setText(text);
  // The text goes into the single-line field first, because its measured width decides which field
  // is shown. A bubble 200 wide wraps anything over 170.
  const bool isWide = line.width() > look.width - 30;
  line.setVisible(!isWide);
  wrapped.setText(text).setVisible(isWide);
  // The frame grows with wrapped text, by 70 over its height, and returns to the look's own height
  // for a short one, since the same bubble shows both in turn.
  const double height = isWide ? wrapped.height() + 70 : look.height;
  f("frame").setSize(look.width, height);
  animations::popIn(*this);
}

int SpeechBubble::murmurCount() const {
  const BubbleState* state = Attached<BubbleState>::find(*this);
  return state ? state->murmurs : 0;
}

// The texts, look and font options have to be in place before sayNext, which measures the text and
// sizes the frame from them.
SpeechBubble createSpeechBubble(Screen& screen, const Bubble& look) {
  const Prefab bubble = fabs().create("createBubble");
  BubbleState& state = *Attached<BubbleState>::of(bubble);
  state.look = look;
  state.texts = textsOf(screen, look.speech);
  state.murmurs = look.speech == Speech::murmurs ? static_cast<int>(state.texts.size()) : 0;
  bubble["frame"].setSize(look.width, look.height).setXScale(look.scaleX);
  for (const char* tag : {"txtLine", "txtWrapped"}) {
    cui::RichText text = bubble.rich(tag);
    cui::RichText::Options options = text.options();
    options.size = look.fontSize;
    // The wrapping width leaves the same margin of 30 that sayNext tests against, so change both
    // together.
    options.width = std::string_view(tag) == "txtWrapped" ? look.width - 30 : 0;
    text.setOptions(options);
  }
  const SpeechBubble shown = bubble.as<SpeechBubble>();
  // The counter starts at 0 and this call raises it to 1, so with several texts the second one
  // opens, and a single text wraps back to itself.
  shown.sayNext();
  // With no text, or just one empty one, the frame would stand empty. The node is hidden but kept,
  // so the caller still gets a usable handle.
  if (state.texts.empty() || (state.texts.size() == 1 && state.texts[0].empty())) bubble.hide();
  if (look.isGone) bubble.after(4s, [bubble] { bubble.removeSelf(); });
  return shown;
}

// Greets a guest for two seconds and then calls next. A host skips the scene, and next runs at
// once.
void playArrival(Screen& screen, Callback next) {
  if (screen.model->isHost) return next();
  screen.isPageOpen = true;
  gMusic::playEffect("joinFeast");
  // Placed on the stage and not in the view, so clearing the view's children does not remove it.
  const Prefab group = stage().add(fabs().create("createArrival"));
  group.bind({{"host", [&screen] {
                 const PlayerData& player = userModel::data();
                 return screen.model->isCross ? screen.model->nameWithArea(player.nameBoss, player.areaBoss)
                                              : player.nameBoss;
               }}});
  group["_gSteward/_gFigure"].add(createSteward(screen.model->banquetEnterInfo));
  group["_gSteward/_gWelcome"].add(
      createSpeechBubble(screen, {.speech = Speech::welcome, .width = 200, .scaleX = -1}));
  group.setAlpha(0).to({.time = 800ms, .alpha = 1});
  const Node shield = group["_shield"];
  group.after(2s, [group, shield, next] {
    // The shield's absence after the wait means the scene has been taken down already, and next is
    // then not called.
    if (!shield) return;
    // The next page is opened before the fade starts, so it is already there as the greeting
    // disappears.
    next();
    group.to({.time = 800ms, .alpha = 0, .onComplete = [group] { group.removeSelf(); }});
  });
}

// Shows the host's gift in one of three layouts: gold alone as an icon with its amount, up to five
// awards starting with a prop as a row of icons, and the rest as text, an empty reward included.
void showJoinRewardBox(Screen& screen) {
  const OfficialBanquetViewModel& model = *screen.model;
  const PrefabModule layout = fabs();
  const SuccessBox box = gNewUI::createSuccessBoxView({.parent = screen.view,
                                                       .imgTitlePath = layout.picture("giftTitle"),
                                                       .isParticle = true,
                                                       .isLightTitle = true});
  box.setY(layout.number("successBoxY"));
  gMusic::playEffect("miracle");
  const EnterInfo& info = model.banquetEnterInfo;
  const std::string giver = model.isCross ? model.nameWithArea(info.hostName, info.hostArea) : info.hostName;
  const cui::RichText line = box.add(cui::newRichText(
      markup::format("恭喜大人获得 <text color = '6cff00'>{1}</text> 赠送的礼物", giver), {.size = 26}));
  line.setAnchor(0.5, 0.5);
  const Awards& reward = model.joinReward;
  // The size test comes first and guards the reads of reward[0]. Gold together with another award
  // does not count.
  const bool isGold =
      reward.size() == 1 && reward[0].kind == Award::Kind::player && reward[0].id == playerValue::gold;
  if (isGold) {
    const Node row = box.add(newGroup()).at(layout.point("giftBelowAt"));
    const Node icon = row.add(newImage(layout.picture("goldIcon")));
    const Text amount =
        row.add(newText(concat(" +", reward[0].amount), {.size = 26, .color = gColor::green}));
    // Icon and amount are centred as a pair. With an icon 40 wide and an amount of 60, the icon's
    // centre is at -30, and the text, anchored at its left edge, runs from -10 to 50.
    const double width = icon.width() + amount.width();
    icon.setX(-width / 2 + icon.width() / 2);
    amount.setAnchor(0, 0.5).setX(-width / 2 + icon.width());
  } else if (!reward.empty() && reward.size() <= 5 && reward[0].kind == Award::Kind::prop) {
    // Only the first award's kind is tested; the others in the row are drawn as icons whatever
    // they are.
    line.moveBy(0, layout.number("giftLineLift"));
    const double gap = layout.number("giftGap");
    double x = 0;
    std::vector<Node> icons;
    for (const Award& award : reward) icons.push_back(box.add(gUI::createIconWithNum(award)));
    // The icons are made first because their width is needed for centring, and the first one's
    // stands for all. Three icons of 100 with a gap of 20 take 340, so their centres fall at -120,
    // 0 and 120.
    const double width = icons.front().width() * static_cast<double>(icons.size()) +
                         gap * static_cast<double>(icons.size() - 1);
    x = -width / 2 + icons.front().width() / 2;
    for (const Node& icon : icons) {
      icon.at(x, layout.number("giftIconsY"));
      x += icon.width() + gap;
    }
  } else {
    box.add(newText(concat(gFunc::getAwardToStr(reward, "+")),
                    {.size = 26, .color = gColor::green, .width = 700, .align = Align::center}))
        .at(layout.point("giftBelowAt"));
  }
}

}  // namespace officialBanquet
