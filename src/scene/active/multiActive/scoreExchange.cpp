/*
 * Shows a popup where points are traded for items, with one card per exchange row in a scrolling
 * grid. Each card reads the points and exchange counts from the shared model, both for display and
 * for the checks made on a tap. A tap that passes them becomes a model request, and the award
 * effect plays on the card once that is answered.
 */
#include "scene/active/multiActive/scoreExchange.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/navigation/bound.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/prop.hpp"
#include "scene/active/multiActive/layers.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"

namespace multiActive {
namespace {

const PrefabModule layout = gFabsMgr("active.multiActiveView.multiActiveViewFabs");

std::string nameOf(const Award& award) {
  return award.kind == Award::Kind::prop ? propModel::getPropName(award.id) : gFunc::getAwardToStr({award});
}

class ExchangeCard {
 public:
  ExchangeCard(Node list, ExchangeRow row, std::shared_ptr<MultiActiveViewModel> model)
      : row_(row), model_(std::move(model)) {
    card_ = list.add(layout.create("createExchangeCard"));
    icon_ = card_["_gIcon"].add(gUI::createIconWithNum(row_.exchangeFormat).hideAmount());
    card_.button("_gButton/btn").onRelease([this] { exchange(); });
    // The grey tint is not one of the bound values, so onWritten sets it after they are written,
    // from the same remaining() that gives the count.
    bindToModel(*model_, card_,
                {{"name", [this] { return nameOf(row_.exchangeFormat); }},
                 {"price", [this] { return row_.integral; }},
                 {"isLeft", [this] { return remaining() > 0; }},
                 {"left", [this] { return remaining(); }}},
                {.onWritten = [this] { gColor::setGray(icon_, remaining() <= 0); }});
  }
  Prefab node() const { return card_; }

 private:
  int64_t remaining() const {
    return mathlib::subtracted(row_.limitTimes, model_->getExchangeNum(row_.exchangeID));
  }

  void exchange() {
    gMusic::playEffect("button");
    // The limit is checked before the points, so a used-up card says so even when points are short
    // as well. Points equal to the price are enough.
    if (remaining() <= 0) return void(gUI::toast("已无可兑换次数！"));
    if (model_->surIntegral < row_.integral) return void(gUI::toast("积分不足"));
    model_->reqExchangeItem(row_, card_.whileAlive([this] {
      const Node button = card_["_gButton"];
      card_.add(gUI::createAwardFullEffect({row_.exchangeFormat})).setY(button.y());
    }));
  }

  ExchangeRow row_;
  std::shared_ptr<MultiActiveViewModel> model_;
  Prefab card_;
  Node icon_;
};

}  // namespace

void showScoreExchange(Node screen, const std::shared_ptr<MultiActiveViewModel>& model) {
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = backIndexOf(Layer::exchange)});
  const CommonBox box = gNewUI::createCommonBox(4, popup.content());
  box.gTop().add(newImage(layout.picture("exchangeTitle")));
  const Prefab body = popup.content().add(layout.create("createExchange"));
  bindToModel(*model, body, {{"points", [model] { return model->surIntegral; }}});
  const auto rows = model->getActiveExchangeConfig();
  const ScrollView list = body.scroll("_scrollList");
  // Must be at least 1, since the card positions and the scroll height divide by it.
  const auto perRow = static_cast<size_t>(layout.number("cardsPerRow"));
  const Point first = layout.point("cardFirst"), step = layout.point("cardStep");
  for (size_t k = 0; k < rows.size(); ++k) {
    // The popup's content owns the card object, while the card's node sits in the scroll list.
    const auto& card = popup.content().own<ExchangeCard>(list, rows[k], model);
    card.node().at(first.x + static_cast<double>(k % perRow) * step.x,
                   first.y + static_cast<double>(k / perRow) * step.y);
  }
  // The row count is rounded up: with 3 cards per row, 7 cards give (7 + 2) / 3 = 3 rows, and no
  // cards give 0.
  list.setScrollHeight(layout.number("cardsBelow") +
                       static_cast<double>((rows.size() + perRow - 1) / perRow) * step.y);
  popup.closeWith(box.btnClose());
}

}  // namespace multiActive
