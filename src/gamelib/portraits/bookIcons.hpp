#pragma once

#include <optional>

#include "platform/display/image.hpp"

namespace bookModel {

// Three pictures of the book's specialty.
Image createIcon(int bookID, std::optional<double> size = {});
Image bookUp(int bookID, std::optional<double> size = {});
Image createIconWithBg(int bookID, std::optional<double> size = {});

// Seven stars to a row; the rest stand above it, or with `createStarT` below.
Node createStar(int count);
Node createStarT(int count);

}  // namespace bookModel
