/*
 * Checks where ships are drawn on the map. From a ship's row and its progress along the route,
 * hiddenSlots works out which cities' slots the own ship needs free, placeOther hides other ships
 * there, and placeOwn gives the own ship its line, dash and facing.
 */
#include "scene/active/navigateTrade/model/shipPlacement.hpp"
#include "support/gameTest.hpp"

namespace navigateTrade {
namespace {

class Placement : public GameTest {
 protected:
  MapShipRow docked{.cityID = 9};
  MapShipRow sailing{.cityID = 9, .destCityID = 3, .arriveTime = 200, .departTime = 100};
};

TEST_F(Placement, OtherShipsMakeWayOnTheOwnLineAndTheNext) {
  EXPECT_EQ(hiddenSlots(docked, std::nullopt), (std::set<int>{9}));
  const RouteProgress onFirst{.dash = 4, .lineCity = 9, .cityAhead = 1};
  EXPECT_EQ(hiddenSlots(sailing, onFirst), (std::set<int>{9, 1}));
  // Without a city ahead the destination, 3, is cleared instead.
  EXPECT_EQ(hiddenSlots(sailing, RouteProgress{.lineCity = 1}), (std::set<int>{1, 3}))
      << "a missing city ahead is the destination";
  const std::set<int> hidden = hiddenSlots(sailing, onFirst);
  EXPECT_TRUE(placeOther(1, hidden).isHidden);
  EXPECT_FALSE(placeOther(18, hidden).isHidden);
  EXPECT_EQ(placeOther(18, hidden).lineCity, 18);
}

TEST_F(Placement, TheOwnShipStandsOnItsVoyageFacingItsWay) {
  const ShipPlace parked = placeOwn(docked, std::nullopt);
  EXPECT_EQ(parked.lineCity, 9);
  EXPECT_EQ(parked.dash, 1);
  EXPECT_EQ(std::pair(parked.faceFrom, parked.faceTo), std::pair(1, 2));

  const ShipPlace along = placeOwn(sailing, RouteProgress{.dash = 5, .lineCity = 1});
  // Sailing along the line, the ship faces from dash 1 to 2 whatever its own dash. Against it, the
  // dash and the heading dash decide: 6 to 5.
  EXPECT_EQ(std::tuple(along.lineCity, along.dash, along.faceFrom, along.faceTo), std::tuple(1, 5, 1, 2));
  const RouteProgress back{.dash = 6, .lineCity = 7, .heading = Heading::against, .headingDash = 5};
  const ShipPlace against = placeOwn(sailing, back);
  EXPECT_EQ(std::tuple(against.lineCity, against.dash, against.faceFrom, against.faceTo),
            std::tuple(7, 6, 6, 5));

  MapShipRow unsent = sailing;
  unsent.departTime = 0;
  EXPECT_EQ(placeOwn(unsent, back).lineCity, 9) << "a ship without a departure is drawn at its city";
}

}  // namespace
}  // namespace navigateTrade
