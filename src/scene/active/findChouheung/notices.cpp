/*
 * Shows the finds of the target as a record bar that opens into a list. The bar starts with the
 * rows the model already holds; asking for more sends reqGetNotice and hands over the refreshed
 * rows. Each row is drawn from its raw value by createNoticeItem.
 */
#include "scene/active/findChouheung/notices.hpp"

#include <ranges>

#include "gamelib/widgets/recordPanel.hpp"
#include "model/queries.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

// The last skin among the find's awards, which the line names.
std::string skinNote(const Notice& notice) {
  const auto skin = std::ranges::find(notice.awards | std::views::reverse, Award::Kind::skin, &Award::kind);
  // A find without a skin adds nothing to its line.
  if (skin == std::ranges::rend(notice.awards)) return "";
  return stringUtil::format("（ 皮肤【{1}】×{2}）", userModel::getFormatName(*skin), skin->amount);
}

Node createNoticeItem(const Value& row, const RecordOptions::Place& place) {
  // The opened place gets a blank piece, and its row isn't read.
  if (place.isOpen) return createPiece("createNoticeBlank");
  const Notice read = Notice::from(row);
  const Prefab item =
      createPiece("createNoticeItem", {{"name", read.name}, {"round", read.round}, {"skin", skinNote(read)}});
  const Node notice = item["_rtxtNotice"];
  if (place.width) notice.setWidth(*place.width);
  item.setField("txtMultiInfo", notice);
  return item;
}

}  // namespace

void showNoticePanel(Node holder, FindChouheungViewModel& model) {
  // Clearing the holder first lets a second call replace the bar instead of stacking another on
  // it.
  holder.removeChildren();
  const auto more = [holder, &model](Fn<void(const Value&)> hand) {
    model.reqGetNotice(holder.whileAlive([holder, &model, hand] {
      // The model has stored the new rows before this runs, so noticeRows is already fresh.
      holder.toFront();
      hand(model.noticeRows);
    }));
  };
  holder.add(gNewUI::createRecord({.initData = model.noticeRows,
                                   .createItem = createNoticeItem,
                                   .checkMoreFunc = more,
                                   .timeIndex = 4,
                                   .isNewTextFormat = true,
                                   .sTip = "上榜条件：抽中【秋香】",
                                   .sCloseTip = "暂无大人抽中秋香"}));
}

}  // namespace findChouheung
