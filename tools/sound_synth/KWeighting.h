#pragma once
// The K-weighting of ITU-R BS.1770: a high shelf (+4 dB above about 1.7 kHz, the head's effect on
// what reaches the ear) followed by the revised low-frequency B-curve (RLB), a high-pass that
// stops the bass from counting more than it is heard. Loudness is the mean square after it.
namespace synth {

// One stage, normalised so that a0 = 1:
// y[n] = b0 x[n] + b1 x[n-1] + b2 x[n-2] - a1 y[n-1] - a2 y[n-2].
struct BiquadCoefficients {
    double b0 = 1.0, b1 = 0.0, b2 = 0.0, a1 = 0.0, a2 = 0.0;
};

struct KWeightingCoefficients {
    BiquadCoefficients shelf;    // the pre-filter
    BiquadCoefficients highPass; // the RLB curve
};

// The two stages at any sample rate. At 48 kHz they are the ones the recommendation tabulates.
KWeightingCoefficients kWeightingFor(double sampleRate);

// Runs one channel through both stages, sample by sample, keeping its own state.
class KWeightingFilter {
public:
    explicit KWeightingFilter(double sampleRate);
    double process(double in);

private:
    struct Stage {
        BiquadCoefficients c;
        double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
        double process(double in);
    };
    Stage shelf_;
    Stage highPass_;
};

} // namespace synth
