/*
 * Runs the sharing of a picture from the link to the report, and separately the prompt to rate the
 * game. A share first fetches its pictures, then draws them with the player's name and server on a
 * card, saves that card as a file and hands the file to the SDK. Only a successful result is
 * reported to the server. The rating prompt keeps its marks in the stored data, so that it
 * survives a restart.
 */
#include "gamelib/share/share.hpp"

#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/requests/reports.hpp"
#include "gamelib/share/sharePictures.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/render/graphics.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/gameTitle.hpp"

namespace gUI {
namespace {

Prefab piece(const char* builder) { return gFabsMgr("gamelib.shareFabs").create(builder); }

// Layers the downloaded pictures in their given order, so later ones cover earlier ones. With none
// downloaded, the picture that ships with the game under this share id takes their place.
Prefab createInvitation(int shareID, const std::vector<Resource>& downloaded) {
  const Prefab card = piece("createInvitation");
  for (const Resource& picture : downloaded) card["_gPicture"].add(newImage(picture));
  if (downloaded.empty()) card["_gPicture"].add(newImage(concat("assets/image/bg/share/", shareID, ".jpg")));
  // The line makes room for the QR code.
  card.fill("_txtInvitation", gameTitle).setX(downloaded.empty() ? 375 : 338);
  layout::rightInX(70, {card.fill("_txtArea", gFunc::getPlatString(runtimeData::data().areaType)),
                        card["_txtName"].setText(userModel::data().nickName)});
  return card;
}

// The picture's bounds are read before the frame joins the card. The close button sits 30 inside
// the right and top edges: a picture with xMax 700 and yMin 100 puts it at 670, 130.
void addFrame(Popup popup, Prefab card) {
  const Bounds picture = card["_gPicture"].boundsInParent();
  const Prefab frame = card.add(piece("createFrame"));
  frame["_imgFrame"].setSize(picture.width(), picture.height());
  popup.closeWith(frame["_btnClose"].at(picture.xMax - 30, picture.yMin + 30));
}

void post(const ShareOptions& options, const std::vector<Resource>& downloaded) {
  const Popup popup = openPopup({.maskAlpha = 0.01,
                                 .backIndex = backIndex::share,
                                 .motion = PopupOptions::Motion::none,
                                 .isCentred = false});
  const Prefab card = popup.add(createInvitation(options.shareID, downloaded));
  // When saving fails the popup goes away and the share ends there, without a report and without
  // `onComplete`.
  const std::string path = storage::documentsPath("share.jpg");
  // An earlier file may show another player's name.
  if (!graphics::savePicture(card, path)) return popup.removeSelf();
  // The frame with its close button comes after the saving, so neither shows in the shared
  // picture.
  addFrame(popup, card);
  card.moveBy(0, -100);
  // Any result closes the popup, but only 1 counts as shared; `onComplete` is passed on to the
  // report and is not called here.
  sdk::shareImage(path, [popup, onComplete = options.onComplete](int result) {
    popup.removeSelf();
    if (result == 1) gReq::reqSubmitShare(onComplete);
  });
}

void startShare(const ShareOptions& options) {
  // The options are copied into the callback, as the pictures may arrive after the caller's own
  // options are gone.
  fetchSharePictures(options.shareID,
                     [options](const std::vector<Resource>& pictures) { post(options, pictures); });
}

Node createLink(const ShareOptions& options) {
  const Prefab link = piece("createLink");
  const Node action = link["_txtAction"], offer = link["_txtOffer"];
  link["_underline"].setWidth(action.width());
  // Places the offer to the left of the action with a gap of 10: an action at x 740 that is 100
  // wide puts it at 630.
  offer.setX(action.x() - action.width() - 10);
  const Callback share = [options] {
    gMusic::playEffect("button");
    startShare(options);
  };
  // The tap area spans both texts, the gap of 10 between them and 5 more.
  gFunc::setTap(link["_area"].setWidth(action.width() + offer.width() + 15), share, 1);
  return link;
}

}  // namespace

Node createShareView(const ShareOptions& options) {
  // The immediate share does not depend on the share gift being open. It still returns an empty
  // group, so the caller gets a node in every case.
  if (options.shareID == immediateShareID) {
    startShare(options);
  } else if (userModel::data().isOpenShareGift.isOn()) {
    return createLink(options);
  }
  return newGroup();
}

void isGameEvaluate(int tag, int variant) {
  constexpr int lastPromptingTag = 8;
  // With variant 1, tag 2 becomes 4 and 6 becomes 8, the last tag that may prompt; 1 and 7 stay as
  // they are.
  if (variant == 1 && tag >= 2 && tag <= 6) tag += 2;
  if (!runtimeData::data().isOpenPinFen[tag].flag() || tag > lastPromptingTag || !sdk::isOpenPinFen()) return;
  // A mark under any tag is enough to stop the prompt, not just one under this tag.
  if (std::ranges::any_of(storageData::data()["tEva"], [](const Value& mark) { return mark.flag(); })) return;
  // The mark is saved before the player leaves for the store, so the prompt is used up even if the
  // game is closed there.
  storageData::data().slot("tEva").set(tag, true);
  storageData::saveStroage();
  nativeBridge::showGoToMarket();
}

}  // namespace gUI
