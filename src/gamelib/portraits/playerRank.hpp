#pragma once

#include <optional>
#include <string>

#include "platform/display/image.hpp"

// Pictures of a player's office, VIP level and title. A level or id left out is the player's own.
namespace userModel {

enum class OfficeType { text = 1, image = 2 };

struct OfficeImageOptions {
  OfficeType officeType = OfficeType::text;
  std::optional<int> officeLV;
  double x = 0, y = 0;
  double scaleX = 1, scaleY = 1;  // of a peerage's picture
  double size = 26;
  bool isStroke = false;
  std::string color = "color1";
  Color strokeColor = Color::black();
};

// The text is its field "txtOfficeName".
Node getOfficeImage(const OfficeImageOptions& options = {});
Image createOfficeNameImg(std::optional<int> officeLV = {});
Node createOfficeStamp(std::optional<int> officeLV = {});
// The palace title of an honour, or else the plaque of office.
Node createOfficeOrTitel(std::optional<int> officeLV = {}, int honorID = 0);
Node createVipImg(std::optional<int> vipLV = {});
// A dead handle unless the honour is a title.
Image createHonorImg(std::optional<int> honorID = {});
// The title, or else the VIP badge; a dead handle for neither.
Node createVipOrHonrImg(int vipLV, int honorID);

}  // namespace userModel
