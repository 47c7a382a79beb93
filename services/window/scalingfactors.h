#pragma once
// The horizontal and vertical factors of the last window scaled to the
// screen (single precision, as the windows compute their positions with
// them).

namespace tess {

struct ScalingFactors {
    float horizontal = 1.0f;
    float vertical = 1.0f;
};

}  // namespace tess
