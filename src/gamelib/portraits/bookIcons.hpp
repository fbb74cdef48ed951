#pragma once

#include <optional>

#include "platform/display/image.hpp"

namespace bookModel {

// Three pictures of the book's specialty.
Image createIcon(int64_t bookID, std::optional<double> size = {});
Image bookUp(int64_t bookID, std::optional<double> size = {});
Image createIconWithBg(int64_t bookID, std::optional<double> size = {});

// Seven stars to a row; the rest stand above it, or with `createStarT` below.
Node createStar(int64_t count);
Node createStarT(int64_t count);

}  // namespace bookModel
