#include "scene/active/multiActive/scoreExchange.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "gamelib/awards/awardIcon.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "gamelib/texts/awardTexts.hpp"
#include "model/prop.hpp"
#include "tools/gMusic.hpp"

namespace multiActive {
namespace {

constexpr int exchangeIndex = 7, perRow = 3;
constexpr double stepX = 210, stepY = 300;

std::string nameOf(const Award& award) {
  return award.kind == Award::Kind::prop ? propModel::getPropName(award.id) : gFunc::getAwardToStr({award});
}

Prefab createPiece(std::string_view builder) {
  return gFabsMgr("active.multiActiveView.multiActiveViewFabs").create(builder);
}

class ExchangeCard {
 public:
  ExchangeCard(Node list, ExchangeRow row, std::shared_ptr<MultiActiveViewModel> model)
      : row_(row), model_(std::move(model)) {
    card_ = list.add(createPiece("createExchangeCard"));
    card_.fill("_txtName", nameOf(row_.exchangeFormat));
    card_.fill("_txtPrice", row_.integral);
    icon_ = card_["_gIcon"].add(gUI::createIconWithNum(row_.exchangeFormat).hideAmount());
    card_["_gButton"].add(gUI::createCommonButton({.text = "兑换",
                                                   .width = 153,
                                                   .height = 68,
                                                   .size = 24,
                                                   .onRelease = [this] { exchange(); },
                                                   .color = Color::hex(0xe9fbff),
                                                   .btnNewType = 4}));
    model_->onChange(card_, Topic::points, [this] { refresh(); });
    refresh();
  }
  Prefab node() const { return card_; }

 private:
  int64_t remaining() const { return row_.limitTimes - model_->getExchangeNum(row_.exchangeID); }

  void refresh() const {
    const bool isLeft = remaining() > 0;
    card_["_gBadge"].setVisible(isLeft);
    if (isLeft) card_.fill("_txtLeft", remaining());
    gColor::setGray(icon_, !isLeft);
  }

  void exchange() {
    gMusic::playEffect("button");
    if (remaining() <= 0) return void(gUI::toast("已无可兑换次数！"));
    if (model_->surIntegral < row_.integral) return void(gUI::toast("积分不足"));
    model_->reqExchangeItem(row_, card_.whileAlive([this] {
      const Node button = card_["_gButton"];
      card_.add(gUI::createAwardFullEffect({row_.exchangeFormat})).at(0, button.y());
    }));
  }

  ExchangeRow row_;
  std::shared_ptr<MultiActiveViewModel> model_;
  Prefab card_;
  Node icon_;
};

}  // namespace

void showScoreExchange(Node screen, const std::shared_ptr<MultiActiveViewModel>& model) {
  const Popup popup = gUI::openPopup({.parent = screen, .backIndex = exchangeIndex});
  const CommonBox box = gNewUI::createCommonBox(4, popup.content());
  box.gTop().add(newImage("assets/newImage/common/title/cn_title24.png"));
  const Prefab body = popup.content().add(createPiece("createExchange"));
  const auto showPoints = [body, model] { body.fill("_txtPoints", model->surIntegral); };
  model->onChange(body, Topic::points, showPoints);
  showPoints();
  const auto rows = model->getActiveExchageConfig();
  const ScrollView list = body.scroll("_scrollList");
  for (size_t k = 0; k < rows.size(); ++k) {
    const auto& card = popup.content().own<ExchangeCard>(list, rows[k], model);
    card.node().at(110 + static_cast<double>(k % perRow) * stepX,
                   160 + static_cast<double>(k / perRow) * stepY);
  }
  list.setScrollHeight(40 + static_cast<double>((rows.size() + perRow - 1) / perRow) * stepY);
  popup.closeWith(box.btnClose());
}

}  // namespace multiActive
