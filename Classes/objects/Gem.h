#pragma once
// What carries a diamond: it sparkles once more when the claw takes it.
class Gem {
public:
    virtual ~Gem() = default;
    virtual void runPulledSparklingAnimation() = 0;
};
