#pragma once

#include <string>

#include "gamelib/portraits/badgeView.hpp"
#include "platform/display/image.hpp"

// What the card and the certificate of a badge share.
namespace portraits {

enum class BadgeType { scroll = 1, slide = 2, seal = 3 };

// A record in the words that its views show.
struct Badge {
  BadgeRecord record;
  BadgeType type = BadgeType::slide;
  std::string name, season, area, gainDate;
  bool showsSpeech = false;
  // Holds its effects and rollers.
  Resource folder;

  Node newEffect(const std::string& effect, Millis time, int loop = 1) const;
  Image newPicture(std::string_view file) const;
};

Node createCertificate(const Badge& badge, bool isPopUp);

}  // namespace portraits
