/*
 * Fetches a player's data and shows it as a card, with buttons to report or block the player when
 * the card comes from a chat message. An empty group is returned at once as the handle; the answer
 * is parsed into a profile and the card is built inside that group. Closing the card removes the
 * group too. The connection chosen in the options serves the profile request as well as reports
 * and blocks.
 */
#include "gamelib/cards/playerCard.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/cards/blackList.hpp"
#include "gamelib/cards/honorShelf.hpp"
#include "gamelib/cards/playerStage.hpp"
#include "gamelib/dialogs/placing.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/requests/chat/longChat.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "gamelib/texts/gameTexts.hpp"
#include "model/userModel.hpp"
#include "util/tablelib.hpp"

namespace {

chat::Catalogue& catalogueOf(const PlayerCardOptions& options) {
  return options.isLongConnection ? gReqLong::chatCatalogue() : gReq::chatCatalogue();
}

// The fallback for places that need an actual area; the profile request gets the optional itself.
int64_t areaOf(const PlayerCardOptions& options) {
  return options.area.value_or(runtimeData::data().areaType);
}

void fillValues(Prefab card, const PlayerProfile& player) {
  card["_totalAttr"].setText(concat("综合势力：", player.influence));
  card["_txtForce"].setText(player.attributes.force);
  card["_txtIntelligence"].setText(player.attributes.brains);
  card["_txtPolitics"].setText(player.attributes.political);
  card["_txtCharm"].setText(player.attributes.charm);
  card["_txtAlliance"].setText(player.allianceName.empty() ? "暂无联盟" : player.allianceName);
  card["_txtOffceExp"].setText(player.exp);
  card["_txtIntimacy"].setText(player.favor);
  card["_txtCustoms"].setText(gFunc::getPointName(player.stageID));
}

void report(const PlayerCardOptions& options, const PlayerProfile& player) {
  // The message is put together again from the options and the fetched profile, since the chat's
  // own record isn't passed to the card.
  const chat::Message message{.userID = options.userID,
                              .nickName = player.nickName,
                              .areaType = areaOf(options),
                              .vipLV = player.vipLV,
                              .text = options.msgText,
                              .sendTime = options.sendTime};
  // A message already reported stops here with its toast, and no second request is sent.
  if (chat::isReported(message)) {
    gUI::toast("已举报，请等待客服处理！");
    return;
  }
  catalogueOf(options).reqReport({message, options.line}, [] { gUI::toast("举报成功！"); });
}

void block(chat::Catalogue& catalogue, const chat::BlackEntry& target, Callback done) {
  catalogue.reqAddBlackList(target, [&catalogue, target, done] {
    // The outcome is left in the catalogue, so it is read inside the callback, once the answer is
    // there. The stored list changes only for added; done runs in all three cases, which closes
    // the card even when the list was full.
    switch (catalogue.isBanState) {
      case chat::BanState::added:
        gUI::toast("成功加入黑名单");
        gUI::saveOwnBlackList(tablelib::combineArray(gUI::ownBlackList(), std::array{target}));
        break;
      case chat::BanState::listFull: gUI::toast("黑名单屏蔽人数超出上限"); break;
      case chat::BanState::alreadyListed: gUI::toast("该玩家已经在黑名单中"); break;
    }
    done();
  });
}

void openCard(Node root, const PlayerCardOptions& options, const PlayerProfile& player) {
  // Serves both the popup's onClose and the end of a block. Removing the root takes the whole card
  // with it.
  const Callback close = [root] { root.removeSelf(); };
  const Popup popup = gUI::openPopup({.parent = root,
                                      .backIndex = backIndex::playerCard,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .roof = 1,
                                      .onClose = close});
  const Prefab card = popup.add(gFabsMgr("common.userInfoView").create("createUserView"));
  popup.closeWith(card["_gTop/btnClose"]);
  fillPlayerStage(card, player, gFunc::getPlatString(areaOf(options), options.line.value_or(0)));
  fillValues(card, player);
  // Must run before the visibility below, which depends on whether anything was laid out.
  const bool hasHonors = fillHonorShelf(card.scroll("_scrollView"), player);
  card["_gNoHonor"].setVisible(!hasHonors);

  const bool isOwn = options.userID == userModel::data().userID;
  // Without a message text the whole group is hidden. On the own card both buttons are hidden in
  // any case.
  card["_gOperation"].setVisible(!options.msgText.empty() && !(isOwn && hasHonors));
  // Options and profile are copied into the handler, because both are references that need not
  // live until the tap.
  gUI::onClick(card["_btnReport"].setVisible(!isOwn), [options, player] { report(options, player); });
  gUI::onClick(card["_btnBanChat"].setVisible(!isOwn && !userModel::data().isOpenBlackList.isOff()),
               [options, name = player.nickName, close] {
                 block(catalogueOf(options), {options.userID, name}, close);
               });
}

}  // namespace

Node gUI::playerInfo(const PlayerCardOptions& options) {
  const Node root = addToGiven(options.parent, newGroup());
  const auto request = options.isLongConnection ? gReqLong::reqUserInfo : gReq::reqUserInfo;
  // The request gets a callback bound to the group's life through whileAlive, as the caller may
  // remove the group while waiting.
  request({options.userID, options.area, options.line}, root.whileAlive([root, options](const Value& info) {
    // Other nodes may have joined the parent during the wait, so the group is brought to the front
    // before the card is built.
    openCard(root.toFront(), options, PlayerProfile::from(info));
  }));
  return root;
}
