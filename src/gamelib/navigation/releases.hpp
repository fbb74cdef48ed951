#pragma once

#include <memory>
#include <tuple>

#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/release.hpp"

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
