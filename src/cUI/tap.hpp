#pragma once

#include "platform/display/node.hpp"

namespace gFunc {

// Makes any node a button; a second call on the same node does nothing. `normalScale` defaults to the node's
// scale and `pressScale` to 0.2 less. A drag of more than 10 points goes to the list around it.
void setTap(Node node, Callback onTap, std::optional<double> pressScale = {},
            std::optional<double> normalScale = {});
// `other` is scaled along with it.
void setTapWith(Node node, Callback onTap, std::optional<double> pressScale,
                std::optional<double> normalScale, Node other);
// Touches pass through a disabled node.
void setTapEnabled(Node node, bool isEnabled);
// Without scaling or a once-only rule. A release removes the child tagged "_mask".
void touchRelease(Node node, Callback onRelease);

}  // namespace gFunc
