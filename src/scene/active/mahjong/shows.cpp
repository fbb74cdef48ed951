/*
 * Plays the table's timed shows and opens the boxes that tell a gain. Each show runs as a sequence
 * owned by a popup laid over the view, so removing the popup also stops the steps still to come;
 * the callback that follows is called after that removal. `showDrawResult` chains the pieces for a
 * draw, and goes through a second draw show when a flower came up. `flyTile` and `celebrateSet`
 * cover a played tile and the set it completes.
 */
#include "scene/active/mahjong/shows.hpp"

#include "scene/active/mahjong/panels.hpp"

#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "platform/display/image.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/stringUtil.hpp"

namespace mahjong {
namespace {

// `redrawAt`, `singleEnd` and `redrawEnd` count from the start of the show, and the two ends mark
// where the fade begins. A single draw is gone at 2000 + 500 = 2500 ms, a redraw at 5000 ms.
constexpr Millis backShown = 550ms, redrawAt = 2400ms, singleEnd = 2000ms, redrawEnd = 4500ms,
                 fadeTime = 500ms;

// An all but invisible popup that lies over the view while a show runs and owns its sequence.
// Whoever opens it has to remove it in the last step.
Popup openShield(Node view) {
  return gUI::openPopup({.parent = view,
                         .maskAlpha = 0.01,
                         .backIndex = backIndex::none,
                         .motion = PopupOptions::Motion::none});
}

// The shared box closes silently; these two sound like a button when dismissed.
SuccessBox openGainBox(Node view, Callback onClose) {
  gMusic::playEffect("up_bgm");
  return gNewUI::createSuccessBoxView({.parent = view,
                                       .imgTitlePath = gFabsMgr(layoutPath).picture("gainTitle"),
                                       .baseTitleY = layoutNumber("gainTitleY"),
                                       .onComplete = [onClose = std::move(onClose)] {
                                         // The listener may be empty, as for a plain gain that
                                         // nothing follows.
                                         gMusic::playEffect("button");
                                         if (onClose) onClose();
                                       }});
}

}  // namespace

void playDrawShow(Node view, bool isRedraw, Callback next) {
  const Popup popup = gUI::openPopup(
      {.parent = view, .maskAlpha = 0.4, .backIndex = backIndex::none, .motion = PopupOptions::Motion::none});
  const Prefab stage = popup.add(createPiece("createDrawShow"));
  const Node back = stage["_imgBack"];
  const Skeleton figure = gUI::newSkeletalRole({.sprineName = "mahjong/draw", .isAutoContrl = false});
  // Without a figure the show keeps its timing, so `next` still comes.
  if (figure) stage["_gFigure"].add(figure);
  const auto play = [figure] {
    if (figure) figure.setAnimationByName(0, "idle", false);
  };
  // Skipping ends the sequence with its owner, so `next` runs once either way.
  popup.onMaskTap([popup, next] {
    popup.removeSelf();
    next();
  });
  gMusic::playEffect("drawMahjong");
  Sequence show(popup);
  // The 10 ms before the figure starts are taken off the next wait, so the back is hidden at 550
  // ms exactly.
  show.wait(10ms).call(play).wait(backShown - 10ms).call([back] { back.hide(); });
  if (isRedraw) {
    animations::seal(stage["_imgRedrawTip"]);
    // Waits 2400 - 550 = 1850 ms, as the sequence already stands at `backShown`. The last wait of
    // this branch is likewise what remains up to `redrawEnd`, 1550 ms.
    show.wait(redrawAt - backShown)
        .call([back, play] {
          back.show();
          gMusic::playEffect("drawMahjong");
          play();
        })
        .wait(backShown)
        .call([back] { back.hide(); })
        .wait(redrawEnd - redrawAt - backShown);
  } else {
    show.wait(singleEnd - backShown);
  }
  show.to(popup, {.time = fadeTime, .alpha = 0}).play([popup, next] {
    popup.removeSelf();
    next();
  });
}

// Tells one of three gains: a flower, a number of one kind, or a list of different tiles by name.
void showTileGain(Node view, const TileGain& gain) {
  const SuccessBox box = openGainBox(view, gain.listener);
  std::vector<int> shown = gain.kinds;
  std::string got, then;
  // The flower comes first and replaces whatever kinds were passed.
  if (gain.isFlower) {
    shown = {flowerKind};
    got = "花×1";
    then = "，将重摸两张牌";
  } else if (gain.count > 0 && !shown.empty()) {
    // A counted gain shows one picture: kind 1 with a count of 3 gives a single tile and "×3" in
    // the text.
    shown.resize(1);
    got = stringUtil::format("{1}×{2}", kindName(shown[0]), gain.count);
  } else {
    got = getMahjongName(shown);
  }
  box.add(createPiece("createTileGainLine", {{"got", got}, {"then", then}}));
  // The tiles stand side by side, centred under the line.
  const Node row = box.add(newGroup()).at(gFabsMgr(layoutPath).point("gainTilesAt"));
  const double scale = layoutNumber("gainTileScale"), gap = layoutNumber("gainGap");
  double x = 0;
  for (const int kind : shown) {
    const Node tile = row.add(newImage(tilePicture(kind))).setScale(scale);
    // A tile is placed by its centre, half its scaled width past the running edge `x`.
    tile.at(x + tile.width() * scale / 2, 0);
    x += tile.width() * scale + gap;
  }
  // The loop leaves one gap too many, which is taken off before halving. Two tiles 50 wide with a
  // gap of 10 end at x = 120, and the row moves by -55, which puts the centres at -30 and 30.
  row.setX(-(x - gap) / 2);
}

void showDrawResult(Node view, const MahjongViewModel& model, Callback refresh) {
  // A copy, because the callbacks below run later and the next draw clears `drawResult`.
  const std::vector<int> drawn = model.drawResult;
  if (!model.drewFlower) {
    showTileGain(view, {.kinds = drawn});
    // The refresh doesn't wait for the box to be closed.
    return refresh();
  }
  // Each step starts the next: closing the flower's box starts the redraw show, and its end opens
  // the tiles' box and refreshes. If the view goes while the flower's box is open, the chain stops
  // there.
  showTileGain(view, {.isFlower = true, .listener = view.whileAlive([view, drawn, refresh] {
                        playDrawShow(view, true, [view, drawn, refresh] {
                          showTileGain(view, {.kinds = drawn});
                          refresh();
                        });
                      })});
}

void flyTile(const Flight& flight) {
  const Popup shield = openShield(flight.over);
  // The hand tile and the layer have different parents, so the place goes through content
  // coordinates to become one in `over`.
  const Point start = flight.over.contentToLocal(flight.from.localToContent());
  const Node copy = flight.over.add(newImage(flight.picture)).at(start).setScale(flight.from.xScale());
  // The scroll takes the same 200 ms that the sequence waits. `target` must not be asked sooner,
  // or the tile would fly to where the slot was before the desk moved.
  flight.desk.scrollToPosition({.y = flight.rowTop, .time = 200ms});
  Sequence(shield)
      .wait(200ms)
      .await([flight, copy](Callback next) {
        const Point end = flight.over.contentToLocal(flight.target());
        copy.to({.time = 1500ms,
                 .x = end.x,
                 .y = end.y,
                 .scale = 0.4,
                 .ease = Ease::outCirc,
                 .onComplete = next});
      })
      .to(copy, {.time = 150ms, .alpha = 0})
      .play([copy, shield, land = flight.land] {
        // The copy and the shield go before `land`, so whatever it opens isn't covered by them.
        gMusic::playEffect("playMahjong");
        copy.removeSelf();
        shield.removeSelf();
        land();
      });
}

void celebrateSet(Node view, const PlayShow& shown, Prefab row, int kind) {
  // For the team's first set of this kind the row is put back to the closed box, so that it can be
  // seen to open after the light.
  if (shown.oldNum == 0) {
    for (const char* tag : {"_imgOpenBox", "_imgLight", "_gRed"}) row[tag].hide();
    row["_imgBox"].show();
  }
  const Popup shield = openShield(view);
  row.add(gUI::createEffectSprite({.name = "mahjong/light", .time = 1500ms})).setAdditive();
  Sequence show(shield);
  // As long as the light effect lasts.
  show.wait(1500ms);
  // Without a score gain there is no box, and the shield goes right after the light.
  if (shown.addScore > 0) {
    show.call([row] {
          for (const char* tag : {"_imgOpenBox", "_imgLight", "_gRed"}) row[tag].show();
          row["_imgBox"].hide();
        })
        .wait(100ms)
        .await([view, kind, score = shown.addScore](Callback next) {
          // `next` is the box's closing, so the sequence waits for the player and the shield stays
          // until then.
          const SuccessBox box = openGainBox(view, next);
          box.setImgBgHeight(layoutNumber("setGainHeight"));
          box.add(createPiece("createSetGainLines", {{"kind", kindName(kind)}, {"score", score}}));
        });
  }
  show.play([shield] { shield.removeSelf(); });
}

}  // namespace mahjong
