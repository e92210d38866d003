#pragma once
// The money earned in the current level per kind of object, for the end-of-level statistics.
#include <vector>

#include "Classes/core/GameTypes.h"

class Statistics {
public:
    static Statistics* sharedInstance();

    void reset();
    void countMoneyForEachLevelObject(LEVEL_OBJECT kind, int amount);
    int getLevelMinedMoney() const;

    virtual std::vector<int> getMoneyStats() const { return moneyStats_; }
    // The scale at which each kind's picture is drawn in the statistics.
    virtual std::vector<float> getStatLevelObjectScales() const { return statLevelObjectScales_; }

private:
    Statistics();

    std::vector<int> moneyStats_;
    std::vector<float> statLevelObjectScales_;
};
