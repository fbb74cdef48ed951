#include "scene/active/findChouheung/notices.hpp"

#include <ranges>

#include "gamelib/widgets/recordPanel.hpp"
#include "model/queries.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "util/stringUtil.hpp"

namespace findChouheung {
namespace {

std::string noticeText(const Notice& notice) {
  std::string text = stringUtil::format(
      "在第 <text color = '95fc4d'>{1}</text> 轮抽中<text color = '95fc4d'>秋香</text>", notice.round);
  const auto skin = std::ranges::find(notice.awards | std::views::reverse, Award::Kind::skin, &Award::kind);
  if (skin != std::ranges::rend(notice.awards))
    text += stringUtil::format("（ 皮肤【{1}】×{2}）", userModel::getFormatName(*skin), skin->amount);
  return text;
}

Node createNoticeItem(const Value& row, const RecordOptions::Place& place) {
  if (place.isOpen) return createPiece("createNoticeItem", {{"name", ""}, {"notice", ""}});
  const Notice read = Notice::from(row);
  const Prefab item = createPiece("createNoticeItem", {{"name", read.name}, {"notice", noticeText(read)}});
  const Node notice = item["_rtxtNotice"];
  if (place.width) notice.setWidth(*place.width);
  item.setField("txtMultiInfo", notice);
  return item;
}

}  // namespace

void showNoticePanel(Node holder, FindChouheungViewModel& model) {
  holder.removeChildren();
  const auto more = [holder, &model](Fn<void(const Value&)> hand) {
    model.reqGetNotice(holder.whileAlive([holder, &model, hand] {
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
