/*
 * Plays the ceremony for newly gained servants as two walks over one queue. The first is a
 * dialogue: a servant slides in and speaks, the player answers, and the next place is tried until
 * the queue runs out. The second shows the recruiting effects from the start again, one after
 * another, then clears the queue and fades the layer out. Control moves by callbacks, so a step
 * begins when the tween, the tap or the effect before it has ended. Both walks index the same
 * shared list, which therefore has to stay filled until the very end.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/clientData.hpp"
#include "gamelib/ceremonies/servantCeremonies.hpp"
#include "gamelib/media/voices.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/userModel.hpp"
#include "tools/gMusic.hpp"
#include "util/rng.hpp"
#include "util/utf8.hpp"

namespace gUI {
namespace {

// The slide time is also the pause before a line starts, so changing it keeps the two in step.
constexpr Millis slideTime = 100ms, letterTime = 50ms;

// Null past the end. The queue may grow while it is shown.
const Servant* queued(size_t place) {
  const std::vector<int>& queue = userModel::data().unLockServantList;
  return place < queue.size() ? userModel::servant(queue[place]) : nullptr;
}

// A first tap shows the rest of the line; the next one ends it.
void typeLine(Node layer, Node label, const std::string& line, Callback onRead) {
  // Splitting by characters rather than bytes keeps a multi-byte Chinese character from being
  // shown in pieces.
  const auto letters = utf8::characters(line);
  // Letters are appended to what the label holds, so it must be empty on entry; `enter` sees to
  // that. A line of 20 characters takes one second.
  const Task typing = label.every(
      letterTime,
      [label, letters, shown = size_t{0}]() mutable {
        if (shown < letters.size()) label.setText(label.text() + letters[shown++]);
      },
      std::ssize(letters));
  const Node catcher = cui::newMaskLayer(layer).clearListeners();
  gFunc::touchRelease(catcher, [=] {
    gMusic::playEffect("button");
    // Typing stops before the text is compared or completed, otherwise a late tick could append a
    // letter to the finished line.
    typing.cancel();
    if (label.text() != line) return void(label.setText(line));
    catcher.removeSelf();
    onRead();
  });
}

Node upperBodyOfPlayer() {
  const Node figure = newGroup();
  figure.add(userModel::createBody()).setScale(1.6);
  return figure.setMask("assets/image/other/mask.jpg").setMaskPose({.y = 50, .rotation = -90});
}

// Lives as long as the layer that owns it. The callbacks capture `this`, so they hang on the layer
// or its page, or are guarded by `whileAlive`.
class ServantQueue {
 public:
  ServantQueue(Popup layer, bool showTitle, Callback onDone, bool isPlayAfter)
      : layer_(layer),
        page_(layer.add(gFabsMgr("gamelib.servantCeremonyFabs").create("createDialogue"))),
        showTitle_(showTitle),
        isPlayAfter_(isPlayAfter),
        onDone_(onDone) {
    layer_.from({.time = 200ms, .alpha = 0.01, .onComplete = [this] { offer(0); }});
  }

 private:
  void offer(size_t place) {
    const Servant* servant = queued(place);
    // With two servants the places 0 and 1 are offered and answered; place 2 finds nobody and
    // turns to the second walk.
    if (!servant) return recruit(0);
    const Value& offers = clientData::table("ceremonyTexts")["offers"];
    // Value lists count from 1, hence the lower bound.
    const std::string line = offers[rng::between(1, offers.size())].text();
    servantModel::playSound(servant->servantID);
    const Node figure = servantModel::createFullBody(servant->servantID, servant->skinID).setScale(1.3);
    // The servant comes from beyond the right edge, the player in `reply` from the left. The name
    // is copied so that the later callback needs no servant pointer.
    enter(figure.at(_W + 200, 680), 500,
          [=, this, name = servant->name] { say(name, line, [=, this] { reply(place); }); });
  }

  void reply(size_t place) {
    enter(upperBodyOfPlayer().at(-200, 1000), 200, [=, this] {
      gMusic::playDub("storyguideIsay");
      say("我", clientData::table("ceremonyTexts")["reply"].text(), [=, this] { offer(place + 1); });
    });
  }

  // Empties both texts and takes the previous figure away before the new one slides to `x`; `then`
  // runs once it has arrived.
  void enter(Node figure, double x, Callback then) const {
    page_["_txtSpeaker"].setText("");
    page_["_txtLine"].setText("");
    page_["_gFigure"].removeChildren();
    page_["_gFigure"].add(figure).to({.time = slideTime, .x = x});
    page_.after(slideTime, then);
  }

  void say(const std::string& speaker, const std::string& line, Callback onRead) const {
    page_["_txtSpeaker"].setText(speaker);
    typeLine(page_, page_["_txtLine"], line, onRead);
  }

  void recruit(size_t place) {
    const Servant* servant = queued(place);
    if (!servant) return finish();
    // Id and halo tag are read now and carried by value until the effect has completed.
    const auto next = [=, this, id = servant->servantID, tag = haloTagOf(servant->servantType)] {
      if (tag) upgradeHalo(*tag, 1, id, isPlayAfter_);
      recruit(place + 1);
    };
    // The effect has a popup of its own and could outlast this layer; the wrapper drops the
    // callback if the layer is gone.
    showRecruitingEffect(*servant, {.onComplete = layer_.whileAlive(next), .showTitle = showTitle_});
  }

  void finish() const {
    // Clearing waits until here because `recruit` still looks servants up by their place in the
    // list.
    userModel::data().unLockServantList.clear();
    layer_.to({.time = 100ms, .alpha = 0, .onComplete = [this] { layer_.close(onDone_); }});
  }

  Popup layer_;
  Prefab page_;
  bool showTitle_, isPlayAfter_;
  Callback onDone_;
};

}  // namespace

Node showUnLockServant(bool showTitle, Callback onDone, bool isPlayAfter) {
  if (userModel::data().unLockServantList.empty()) {
    if (!showTitle) onDone();
    return {};
  }
  const Popup layer = openPopup({.maskAlpha = 0.8,
                                 .backIndex = backIndex::none,
                                 .motion = PopupOptions::Motion::none,
                                 .isCentred = false,
                                 .closeSound = "",
                                 .roof = 0,
                                 .isServantBack = false});
  layer.own<ServantQueue>(layer, showTitle, onDone, isPlayAfter);
  return layer;
}

}  // namespace gUI
