#pragma once

namespace engine {

// The easing curves, by kind. `param` is the rate of In/Out/InOut and the period of the
// elastic curves; the others ignore it.
enum class EaseType {
    Linear,
    In,
    Out,
    InOut,
    SineIn,
    SineOut,
    SineInOut,
    ExponentialIn,
    ExponentialOut,
    BackIn,
    BackOut,
    BackInOut,
    ElasticIn,
    ElasticOut,
    BounceOut,
};

// Maps progress 0..1 to eased progress; every curve gives 0 at 0 and 1 at 1.
float ease(EaseType type, float t, float param);

} // namespace engine
