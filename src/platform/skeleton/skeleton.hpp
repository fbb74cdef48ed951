#pragma once

#include "platform/display/node.hpp"

// A figure of bones and pictures that plays by itself. Its size is that of its setup pose.
class Skeleton : public Handle<Skeleton> {
 public:
  // Blends over from what the track was playing. Higher tracks win. An unknown name is logged.
  Skeleton setAnimationByName(int track, std::string_view name, bool isLooping) const;
  // Follows when the track's last animation has played through.
  Skeleton addAnimationByName(int track, std::string_view name, bool isLooping) const;
  Skeleton clearTrack(int track) const;
  Skeleton setSkin(std::string_view name) const;
  Skeleton setTimeScale(double scale) const;
  Skeleton setMixTime(Millis time) const;
  // False holds the figure still.
  Skeleton setAnimating(bool isAnimating) const;
  // Moves the animations on by hand.
  Skeleton update(Millis elapsed) const;

  // False when the handle is of another kind of node.
  bool isFigure() const;
  bool hasAnimation(std::string_view name) const;
  // Empty for a free track.
  std::string animation(int track = 0) const;
  // In the figure's own coordinates.
  Point bonePosition(std::string_view bone) const;

  // Each replaces the listener before it, and gets the name of the animation's event or of the animation.
  Skeleton onEvent(Fn<void(const std::string&)> listener) const;
  Skeleton onComplete(Fn<void(const std::string&)> listener) const;
};

// From "skeleton.json" and "skeleton.atlas" in the folder; a dead handle when either cannot be read.
Skeleton newSkeleton(const Resource& folder, double scale = 1);
