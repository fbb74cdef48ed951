#pragma once

#include <map>

#include "gamelib/cards/skinDetails.hpp"
#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/launchSkin/launches.hpp"

namespace launchSkin {

// Who wears a skin now.
struct Holder {
  int skinID = 0;
  int64_t userID = 0;
  SkinHolder shown;

  static Holder from(const Value& row) { return {row[1].asInt(), row[2].integer(), SkinHolder::from(row)}; }
};

// The entry bar asks with a launch's `activeID`; the screen gets the launch as `activeConfig`.
class LaunchSkinViewModel : public ViewModel, public entryBar::SkinLaunches {
 public:
  static constexpr int servantSkins = 5, wifeSkins = 6;

  // The holders of servants' skins, then of wives'.
  void reqEnter(const SceneParams& params, Reply enter) override;
  bool getIsOpen(int activeID) const override;
  std::vector<Value> getAllOpenActive() const override;
  int64_t isNewOpen(const Value& skinList) const override;

  // The launch that the opening names, or without one the first that is open, as a test may open it.
  void takeOpening(const SceneParams& params);
  // The holders' answers handed over with an opening: [servants', wives'].
  void mapEntered(const Value& enterData) override;
  std::string getStr(const LaunchSkin& skin) const;
  const Holder* holderOf(int skinID) const;

  Launch activeConfig;
  std::vector<LaunchSkin> skinConfig;

 private:
  void reqHolders(int rankType, Reply done);
  void sortTime();
  // A wife's answer overrides a servant's for the same skin.
  void mapHolders(const Value& servantAnswer, const Value& wifeAnswer);

  std::map<int, Holder> allSkinData_;
};

}  // namespace launchSkin
