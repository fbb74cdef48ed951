// Inside a banquet: the host at the head, the desks of the seats, and the host's applicants.
#include "cUI/tap.hpp"
#include "cUI/timing.hpp"
#include "gamelib/cards/playerProfile.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/playerRank.hpp"
#include "gamelib/requests/lookUps.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/officialBanquet/screen.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace officialBanquet {
namespace {

constexpr double shadeAlpha = 0.5, leftX = 130, rightX = 620, firstY = 650, rowStep = 250;
constexpr int desksPerTick = 20, dancerEvery = 4;

void openGuestOf(Screen& screen, Node desk, const Seat& seat) {
  gReq::reqUserInfo({.userID = seat.userID, .areaType = seat.area},
                    desk.whileAlive([&screen, area = seat.area.value_or(0)](const Value& info) {
                      const PlayerProfile guest = PlayerProfile::from(info);
                      screen.model->createPlayerInfo(guest, area != 0 ? area : info[16].integer());
                    }));
}

Node createDesk(Screen& screen, int seat) {
  const Prefab desk = fabs().create("createDeskItem");
  const std::vector<Seat>& seats = screen.model->joinStr;
  if (static_cast<size_t>(seat) > seats.size()) {
    desk["_Group1/imgFood"].hide();
    desk["_gText"].hide();
    return desk;
  }
  const Seat& guest = seats[static_cast<size_t>(seat - 1)];
  desk["_Group1"].setVisible(!guest.isExpelled);
  desk["_Group2"].setVisible(guest.isExpelled);
  desk.label("_gText/txtName").setText(guest.name);
  if (screen.model->isCross) {
    desk.label("_gText/txtArea").setText(concat("(", gFunc::getPlatString(guest.area.value_or(0)), ")"));
  } else {
    desk.label("_gText/txtArea").setText("");
    desk["_gText/txtName"].setY(0);
  }
  const bool isOdd = seat % 2 == 1;
  const double offset = isOdd ? 70 : -70, facing = isOdd ? -1 : 1;
  if (guest.isExpelled) {
    const Node head = desk["gTop"].add(newGroup()).at(offset, -80 + 120);
    head.add(newImage(concat(artDir, "other/headBg.png"))).setXScale(facing);
    head.add(userModel::createHead(guest.look)).setScale(0.5);
    animations::breathingScale(head);
  } else {
    desk["_Group1/containerRole"].add(userModel::createBody(guest.look)).setScale(0.3).at(0, 60);
    desk["gTop"]
        .add(userModel::createOfficeOrTitel(guest.look.officeLV, guest.look.honorID))
        .setScale(0.55)
        .at(80, 20);
  }
  gFunc::setTap(
      desk,
      [&screen, desk, guest] {
        gMusic::playEffect("button");
        openGuestOf(screen, desk, guest);
      },
      0.95);
  return desk;
}

struct Hall {
  Screen& screen;
  Node page;
  Prefab inside, banner;
  Node desks;

  void refreshDesks() {
    fillSeats(screen, banner);
    const ScrollView scroll = inside.scroll("_scrollView");
    desks.removeSelf();
    desks = newGroup();
    const Image floor = desks.add(newImage(concat(artDir, "bg/3.jpg")));
    floor.setAnchor(0.5, 0).at(375, 0);
    double height = floor.height();
    const Node host = desks.add(newContainer(200, 200)).at(375, 200);
    host.add(userModel::createBody(screen.model->banquetEnterInfo.hostLook)).setScale(0.3).at(0, 100);
    desks.add(createSpeechBubble(screen, {.iType = 2, .scaleX = -1, .isGone = true})).at(375 + 220, 260);

    const int seats = screen.model->enteredSeats();
    auto& place = desks.own<Point>(Point{leftX, firstY});
    auto& floorHeight = desks.own<double>(height);
    gFunc::delayToFunc(
        {.group = desks,
         .delayFunc =
             [this, &place, &floorHeight](int seat) {
               desks.add(createDesk(screen, seat)).at(place);
               place.x += rightX - leftX;
               if (seat % dancerEvery == 0) {
                 desks
                     .add(gUI::createEffectSprite({.name = "dance",
                                                   .time = 2000ms,
                                                   .loop = 0,
                                                   .loopDirection = gUI::LoopDirection::bounce}))
                     .at(375, place.y);
               }
               if (seat % 2 == 0) {
                 place.x = leftX;
                 place.y += rowStep;
               }
               if (place.y > floorHeight) {
                 const Image more = desks.add(newImage(concat(artDir, "bg/4.jpg")));
                 more.setAnchor(0.5, 0).at(375, floorHeight);
                 floorHeight += more.height();
               }
             },
         .totalTimes = seats,
         .doTimes = desksPerTick,
         .time = 10ms,
         .onComplete = [scroll, &floorHeight] { scroll.setScrollHeight(floorHeight); }});
    scroll.add(desks);
  }

  // Shown once: the count is spent as the badge shows it.
  void refreshApply() {
    const int64_t pending = screen.model->takePending();
    inside["_gApply/_gRed"].setVisible(pending > 0);
    if (pending <= 0) return;
    inside.label("_gApply/_gRed/txtNum").setText(pending > 99 ? std::string("99+") : concat(pending));
  }
};

}  // namespace

void openHallView(Screen& screen, Callback onClose) {
  screen.isPageOpen = true;
  gMusic::rePlayBGM("oBanquet");
  const Node page = screen.view.add(newGroup());
  page.add(newRect(750, 1334)).setFillColor(Color{0, 0, 0, shadeAlpha}).at(375, 667).swallowTouches();
  const Prefab inside = page.add(fabs().create("createBanquetInView"));
  const Prefab banner = createBanner(screen, page, {.color = "95fc4d", .size = 24, .width = 0});
  createPageBar(screen, page, [onClose] {
    gMusic::rePlayBGM("feast");
    onClose();
  });
  Hall& hall = page.own<Hall>(Hall{screen, page, inside, banner, {}});
  screen.model->onChange(page, OfficialBanquetViewModel::Topic::desks, [&hall] { hall.refreshDesks(); });
  hall.refreshDesks();

  const bool isHost = screen.model->isHost;
  inside["_gApply"].setVisible(isHost);
  if (isHost) {
    screen.model->onChange(page, OfficialBanquetViewModel::Topic::applicants,
                           [&hall] { hall.refreshApply(); });
    hall.refreshApply();
    gUI::onClick(inside["_gApply/Applybtn"], [&screen, page] {
      screen.model->reqApplyInfo(page.whileAlive([&screen, page](const Value&) {
        page.add(openApplyList(screen, [&screen] { screen.model->keepApplicantsPending(); }));
      }));
    });
  }
  createRoomChatBox(screen, page);
  if (!screen.model->joinReward.empty()) showJoinRewardBox(screen);
}

}  // namespace officialBanquet
