// The banquet hall: officials hold banquets, guests apply for a seat and the host decides.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/requests/chat/shortChat.hpp"
#include "scene/active/officialBanquet/screen.hpp"

namespace officialBanquet {
namespace {

class OfficialBanquetView : public ModelScene<OfficialBanquetViewModel> {
  void create(const SceneParams& params) override {
    screen_ = {.model = model_, .view = view()};
    bind();
    setFlag(PlayerFlag::isPlay, false);
    createMainView(screen_);

    if (params["partyID"].isPresent()) {
      if (model_->isInRoom) {
        playArrival(screen_, whileOpen([this] { openHallView(screen_); }));
      } else {
        openGateView(screen_);
      }
    }
    if (params["isCreate"].flag())
      showOpenedBox(screen_, params["partyType"].asInt(), params["partyID"].integer());
  }

  // On every opening, with this opening's model: another opening may have set the chat's hook since.
  void bind() {
    using Topic = OfficialBanquetViewModel::Topic;
    gReq::chatHooks().banquetCall = [model = model_](gNet::Request request) {
      model->callForRoom(std::move(request));
    };
    model_->onChange(view(), Topic::expelled, [this] { model_->reqReload(); });
    model_->onChange(view(), Topic::entry, [this] {
      view().removeChildren();
      screen_.isPageOpen = false;
      createMainView(screen_);
    });
    model_->onChange(view(), Topic::guestCard,
                     [this] { openGuestCard(screen_, model_->cardGuest, std::nullopt, {}); });
  }

  Screen screen_;
};

const RegisteredScreen<OfficialBanquetView, OfficialBanquetViewModel> registration{
    "active.officialBanquetView"};

}  // namespace
}  // namespace officialBanquet
