/*
 * Shows the outcome of a deal in a success box: what was spent and received, what was sold and for
 * how much, or that the deal failed. The reply is first reduced to a dealt count, and from that
 * follow the title, sound, background, rows and the extra note.
 */
#include "cUI/richText.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "scene/active/navigateTrade/screens/dealDialogs.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "util/stringUtil.hpp"

namespace navigateTrade {
namespace {

// The pieces of one line, centred together.
void centreRow(Node box, double y, const std::vector<Node>& pieces) {
  // The pieces get their parent and a left-edge anchor before centerInX lays them out along x; the
  // height is set separately afterwards.
  for (const Node& piece : pieces) box.add(piece).setAnchor(0, 0.5);
  layout::centerInX(0, 0, pieces);
  for (const Node& piece : pieces) piece.setY(y);
}

Node richLine(const std::string& markup) { return cui::newRichText(markup, {.size = 28}); }

const char* titleOf(bool isBuy, bool isWon) {
  if (isBuy) return isWon ? "boughtTitle" : "buyFailedTitle";
  return isWon ? "soldTitle" : "sellFailedTitle";
}

double named(std::string_view name) { return gFabsMgr("active.tradeView.tradeViewFabs").number(name); }

}  // namespace

void showDealResult(Node view, const NavigateTradeViewModel& model, const DealShown& deal) {
  // A reply that is not done counts as 0, whatever its dealt field holds. Asked 10 and dealt 6 is
  // won and partial at once: the success title and rows appear for 6, and the note is added. At a
  // price of 2.5 the amount is 6 * 2.5 = 15.
  const int64_t dealt = deal.reply.isDone() ? deal.reply.dealt : 0;
  const bool isPartial = deal.reply.isDone() && dealt < deal.asked;
  const bool isWon = dealt > 0;
  const int kind = isWon ? 1 : 2;
  gMusic::playEffect(isWon ? "up_success" : "up_fail");
  const SuccessBox box = gNewUI::createSuccessBoxView(
      {.parent = view, .imgBgType = kind, .imgTitlePath = picture(titleOf(deal.isBuy, isWon))});
  const double rowY = isWon ? 0 : named("failedRowY"), lineGap = named("resultLineGap");
  const double amount = static_cast<double>(dealt) * deal.nowPrice;
  const auto price = [&](Currency currency) {
    return createPriceLabel(model.tNavigation, {.propID = deal.propID,
                                                .iType = currency,
                                                .num = numberText(amount),
                                                .fontSize = 28,
                                                .color2 = "6CFF00",
                                                .scale = 1.2});
  };
  if (deal.isBuy && isWon) {
    // A purchase shows gold for a play prop and coin otherwise, whereas the sale below shows coin
    // whatever the goods.
    const Currency currency = model.item(deal.propID).isPlayProp() ? Currency::gold : Currency::coin;
    centreRow(box, rowY, {richLine("大人消耗"), price(currency), richLine("，成功获得以下商品")});
    box.add(createGoodIcon(model.tNavigation, {.propID = deal.propID, .num = dealt})).at(0, rowY + lineGap);
  } else if (isWon) {
    centreRow(box, rowY,
              {richLine(stringUtil::format("大人成功出售 <text color = '6CFF00'>{1}×{2}</text>",
                                           model.item(deal.propID).name, dealt))});
    centreRow(box, rowY + lineGap, {price(Currency::coin)});
  } else {
    centreRow(box, rowY, {richLine(deal.isBuy ? "大人未能成功购得该商品" : "大人未能成功出售该商品")});
  }
  if (!isWon || isPartial) box.add(createPiece("createDealNote")).at(0, rowY);
}

}  // namespace navigateTrade
