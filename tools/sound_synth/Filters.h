#pragma once
// Simple filters that colour noise and soften bright tones. Cutoffs may be moved while running
// (sweeps); each filter keeps its own state, one sample in, one sample out.
namespace synth {

class OnePoleLowPass {
public:
    explicit OnePoleLowPass(double cutoffHz = 1000.0) { setCutoff(cutoffHz); }
    void setCutoff(double hz);
    float process(float in);

private:
    double coefficient_ = 0.0;
    double state_ = 0.0;
};

class OnePoleHighPass {
public:
    explicit OnePoleHighPass(double cutoffHz = 100.0) : lowPass_(cutoffHz) {}
    void setCutoff(double hz) { lowPass_.setCutoff(hz); }
    float process(float in) { return in - lowPass_.process(in); }

private:
    OnePoleLowPass lowPass_;
};

// Two-pole resonant filter (the usual "cookbook" shapes).
class Biquad {
public:
    enum class Shape { LowPass, HighPass, BandPass };

    Biquad(Shape shape, double hz, double q) { set(shape, hz, q); }
    void set(Shape shape, double hz, double q);
    float process(float in);

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

} // namespace synth
