#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <tuple>

#include "gamelib/navigation/modelScene.hpp"

// What tells one release of an activity from another, where one screen and one model serve them all. `Op`
// numbers the activity's requests, up to its `opCount`; `Own` holds whatever else only that activity varies.
template <class Op, class Own>
struct Release {
  int activeType = 0;
  const char* scene = "";
  std::array<const char*, size_t(Op::opCount)> codes{};  // by `Op`; empty where a release has no such request
  // The player is named by `userID`, not by the channel's `guid`.
  bool isByUserID = false;
  Own own{};

  std::string code(Op operation) const { return codes[size_t(operation)]; }
};

// One release's screen, under its scene's name, with a model built for that release.
template <class View, class Model, const auto& release>
struct RegisteredRelease : RegisteredScene<View>, Registered<ViewModelMaker> {
  RegisteredRelease()
      : RegisteredScene<View>(release.scene),
        Registered<ViewModelMaker>(
            release.scene, []() -> std::shared_ptr<ViewModel> { return std::make_shared<Model>(release); }) {}
};

// Every release at once: const RegisteredReleases<DigView, DigViewModel, firstRelease, secondRelease>
// screens;
template <class View, class Model, const auto&... releases>
struct RegisteredReleases {
  std::tuple<RegisteredRelease<View, Model, releases>...> screens;
};
