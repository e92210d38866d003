/*
 * Keeps a running money total per object kind and sums them on request. The totals grow until
 * reset() clears them, while the drawing scales are set once in the constructor.
 */
#include "Classes/state/Statistics.h"

#include <numeric>

Statistics* Statistics::sharedInstance()
{
    // Lives until the process ends.
    static Statistics* instance = [] {
        auto* created = new Statistics();
        created->reset();
        return created;
    }();
    return instance;
}

Statistics::Statistics() : moneyStats_(LEVEL_OBJECT_KIND_COUNT, 0), statLevelObjectScales_(LEVEL_OBJECT_KIND_COUNT, 1.0f)
{
    // Kinds not set here keep the scale of 1.
    statLevelObjectScales_[LEVEL_OBJECT_GOLD] = 0.45f;
    statLevelObjectScales_[LEVEL_OBJECT_BONE] = 0.5f;
}

void Statistics::reset()
{
    std::fill(moneyStats_.begin(), moneyStats_.end(), 0);
}

void Statistics::countMoneyForEachLevelObject(LEVEL_OBJECT kind, int amount)
{
    // Compared as a number: a compiler may take the enumeration's own range for granted.
    const int index = static_cast<int>(kind);
    // An out-of-range kind is dropped, as it would index outside moneyStats_.
    if (index < 0 || index >= LEVEL_OBJECT_KIND_COUNT) return;
    moneyStats_[static_cast<std::size_t>(index)] += amount;
}

int Statistics::getLevelMinedMoney() const
{
    return std::accumulate(moneyStats_.begin(), moneyStats_.end(), 0);
}
