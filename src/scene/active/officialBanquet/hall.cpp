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

// A dancer follows every fourth seat, which with two desks to a row means every second row.
constexpr int desksPerTick = 20, dancerEvery = 4;

// Looks the guest up and opens his card with the answer. A seat with server 7 keeps 7; one without
// a server counts as 0 and takes the server from field 16 of the answer. Tied to the desk, so an
// answer that arrives after the floor was rebuilt opens nothing.
void openGuestOf(Screen& screen, Node desk, const Seat& seat) {
  gReq::reqUserInfo({.userID = seat.userID, .areaType = seat.area},
                    desk.whileAlive([&screen, area = seat.area.value_or(0)](const Value& info) {
                      const PlayerProfile guest = PlayerProfile::from(info);
                      screen.model->createPlayerInfo(guest, area != 0 ? area : info[16].integer());
                    }));
}

// A desk is built for one seat and rebuilt with the hall's floor, so it binds once.
cui::Bindings deskBindings(const Screen& screen, const std::optional<Seat>& guest) {
  const bool isCross = screen.model->isCross;
  // An empty desk counts as present and not expelled, so isPresent and isExpelled stay opposites
  // with or without a guest.
  return {{"isTaken", [guest] { return guest.has_value(); }},
          {"isPresent", [guest] { return !guest || !guest->isExpelled; }},
          {"isExpelled", [guest] { return guest && guest->isExpelled; }},
          {"name", [guest] { return guest ? guest->name : ""; }},
          {"area", [guest, isCross] {
             return guest && isCross ? concat("(", gFunc::getPlatString(guest->area.value_or(0)), ")") : "";
           }}};
}

// Seats count from 1 and the list from 0: with three entries, seat 3 shows seats[2] and seat 4 is
// an empty desk.
Node createDesk(Screen& screen, int seat) {
  const Prefab desk = fabs().create("createDeskItem");
  const std::vector<Seat>& seats = screen.model->joinStr;
  const bool isTaken = static_cast<size_t>(seat) <= seats.size();
  desk.bind(
      deskBindings(screen, isTaken ? std::optional(seats[static_cast<size_t>(seat - 1)]) : std::nullopt));
  // Leaves before the tap is set, so an empty desk does not react to a touch.
  if (!isTaken) return desk;
  const Seat& guest = seats[static_cast<size_t>(seat - 1)];
  if (!screen.model->isCross) desk["_gText/txtName"].setY(fabs().number("deskNameAloneY"));
  // Odd seats stand in the left column and even ones in the right, so the leaning head's offset
  // and its background are mirrored by this.
  const bool isOdd = seat % 2 == 1;
  const PrefabModule layout = fabs();
  if (guest.isExpelled) {
    // The head leans out of the desk on the side the seat faces.
    const Point at = layout.point("expelledHeadAt");
    const Node head = desk["gTop"].add(newGroup()).at(isOdd ? at.x : -at.x, at.y);
    head.add(newImage(layout.picture("expelledHeadBg"))).setXScale(isOdd ? -1 : 1);
    head.add(userModel::createHead(guest.look)).setScale(layout.number("expelledHeadScale"));
    animations::breathingScale(head);
  } else {
    desk["_Group1/containerRole"]
        .add(userModel::createBody(guest.look))
        .setScale(layout.number("guestBodyScale"))
        .at(layout.point("guestBodyAt"));
    desk["gTop"]
        .add(userModel::createOfficeOrTitel(guest.look.officeLV, guest.look.honorID))
        .setScale(layout.number("guestTitleScale"))
        .at(layout.point("guestTitleAt"));
  }
  // The seat is copied into the handler, because the model's list may be replaced while this desk
  // still stands.
  gFunc::setTap(
      desk,
      [&screen, desk, guest] {
        gMusic::playEffect("button");
        openGuestOf(screen, desk, guest);
      },
      0.95);
  return desk;
}

// Owned by the hall's page. The desks group is replaced on each rebuild, while the other nodes
// stay for the page's life.
struct Hall {
  Screen& screen;
  Node page;
  Prefab inside, banner;
  Node desks;

  // The floor, the host and the desks are built anew, a few desks a frame.
  void buildDesks() {
    banner.update();
    const ScrollView scroll = inside.scroll("_scrollView");
    // Takes the old group out together with the position and floor height it owns. The delayed
    // building is bound to its group, so a rebuild begun midway starts over on a new one.
    desks.removeSelf();
    desks = newGroup();
    const Image floor = desks.add(newImage(fabs().picture("hallFloor")));
    const PrefabModule layout = fabs();
    const double middle = layout.number("hallMiddleX"), leftX = layout.number("deskLeftX");
    const double rightX = layout.number("deskRightX"), rowStep = layout.number("deskRowStep");
    floor.setAnchor(0.5, 0).at(middle, 0);
    double height = floor.height();
    const Node host = desks.add(newContainer(200, 200)).at(layout.point("hostAt"));
    host.add(userModel::createBody(screen.model->banquetEnterInfo.hostLook))
        .setScale(layout.number("hostBodyScale"))
        .at(layout.point("hostBodyAt"));
    desks.add(createSpeechBubble(screen, {.speech = Speech::thanks, .scaleX = -1, .isGone = true}))
        .at(layout.point("thanksAt"));

    // Counts the seats of the banquet, not the guests, so free places get a desk as well.
    const int seats = screen.model->enteredSeats();
    // Both values are owned by the group because the steps below run after this function has
    // returned and carry them from one desk to the next.
    auto& place = desks.own<Point>(Point{leftX, layout.number("firstDeskY")});
    auto& floorHeight = desks.own<double>(height);
    gFunc::delayToFunc(
        {.group = desks,
         .delayFunc =
             [this, &place, &floorHeight, middle, leftX, rightX, rowStep](int seat) {
               desks.add(createDesk(screen, seat)).at(place);
               // With columns at 100 and 500, seat 1 stands at 100 and moves the place to 500.
               // Seat 2 stands there, after which the place returns to 100, one row lower.
               place.x += rightX - leftX;
               // Must come before the row change below: the dancer for seat 4 then stands between
               // seats 3 and 4 and not in the row after them.
               if (seat % dancerEvery == 0) {
                 desks
                     .add(gUI::createEffectSprite({.name = "dance",
                                                   .time = 2000ms,
                                                   .loop = 0,
                                                   .loopDirection = gUI::LoopDirection::bounce}))
                     .at(middle, place.y);
               }
               if (seat % 2 == 0) {
                 place.x = leftX;
                 place.y += rowStep;
               }
               // Checked against the place of the next desk, so the floor is there before the
               // desk. With a floor of 1000 and a next place at 1010, a piece is laid at 1000, and
               // one of 600 makes the floor 1600.
               if (place.y > floorHeight) {
                 const Image more = desks.add(newImage(fabs().picture("hallFloorMore")));
                 more.setAnchor(0.5, 0).at(middle, floorHeight);
                 floorHeight += more.height();
               }
             },
         .totalTimes = seats,
         .doTimes = desksPerTick,
         .time = 10ms,
         .onComplete = [scroll, &floorHeight] { scroll.setScrollHeight(floorHeight); }});
    // The group is shown at once and fills while in view. The scroll height is set after the last
    // desk, when the floor height is final.
    scroll.add(desks);
  }

  // Shown once: the count is spent as the badge shows it.
  int64_t pending = 0;

  cui::Bindings bindings() {
    // Read at each update of the view. A count of 99 is written out, and from 100 on the badge
    // says "99+".
    return {{"isHost", [this] { return screen.model->isHost; }},
            {"hasPending", [this] { return pending > 0; }},
            {"pending", [this] { return pending > 99 ? std::string("99+") : concat(pending); }}};
  }

  // The count is taken from the model first and then drawn, since the bindings read the stored
  // number and not the model.
  void showPending() {
    pending = screen.model->takePending();
    inside.update();
  }
};

}  // namespace

// Opens the hall over the list. The floor is built once directly and again at each change of the
// desks, with the listener tied to the page.
void openHallView(Screen& screen, Callback onClose) {
  screen.isPageOpen = true;
  gMusic::rePlayBGM("oBanquet");
  const Node page = screen.view.add(newGroup());
  addShade(page);
  const Prefab inside = page.add(fabs().create("createBanquetInView"));
  const Prefab banner = createBanner(screen, page, {.color = "95fc4d", .size = 24, .width = 0});
  // Leaving brings the list's music back before the caller's callback runs.
  createPageBar(screen, page, [onClose] {
    gMusic::rePlayBGM("feast");
    onClose();
  });
  Hall& hall = page.own<Hall>(Hall{screen, page, inside, banner, {}});
  screen.model->onChange(page, OfficialBanquetViewModel::Topic::desks, [&hall] { hall.buildDesks(); });
  hall.buildDesks();

  inside.bind(hall.bindings());
  // Listening for applicants and opening their list is set up for the host alone, so a guest's
  // pending count stays at 0.
  if (screen.model->isHost) {
    screen.model->onChange(page, OfficialBanquetViewModel::Topic::applicants,
                           [&hall] { hall.showPending(); });
    hall.showPending();
    gUI::onClick(inside["_gApply/Applybtn"], [&screen, page] {
      // The applicants are requested at each tap and their list opens with the answer, provided
      // that the hall still stands.
      screen.model->reqApplyInfo(page.whileAlive([&screen, page](const Value&) {
        page.add(openApplyList(screen, [&screen] { screen.model->keepApplicantsPending(); }));
      }));
    });
  }
  createRoomChatBox(screen, page);
  if (!screen.model->joinReward.empty()) showJoinRewardBox(screen);
}

}  // namespace officialBanquet
