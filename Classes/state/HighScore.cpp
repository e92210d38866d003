#include "Classes/state/HighScore.h"

#include <climits>

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"
#include "foundation/Trace.h"

namespace {

// Money is a float; the stored score is an int. Truncate toward zero and keep an impossible
// fortune inside the int's range instead of overflowing the conversion.
int truncatedScore(float money)
{
    if (money >= static_cast<float>(INT_MAX)) return INT_MAX;
    return static_cast<int>(money);
}

// Stores the level's money as the high score when it beats the stored one.
void storeMoneyIfBest(QVPersistence& persistence)
{
    const float money = Level::sharedLevel()->getMoney();
    if (money > static_cast<float>(persistence.getHighScore())) {
        NEMBRISK_TRACE("new high score");
        persistence.setHighScore(truncatedScore(money));
    }
}

void submitStoredHighScore(QVPersistence& persistence)
{
    ProjectUtils::submitHighScore(config::kLeaderboardId, persistence.getHighScore());
}

} // namespace

void saveHighScore()
{
    QVPersistence& persistence = *QVPersistence::sharedInstance();
    storeMoneyIfBest(persistence);
    submitStoredHighScore(persistence);
}

void saveLostGame()
{
    QVPersistence& persistence = *QVPersistence::sharedInstance();
    {
        QVPersistence::Batch together(persistence);
        persistence.setSavedGame(false);
        storeMoneyIfBest(persistence);
    }
    submitStoredHighScore(persistence);
}

void abandonSavedGame()
{
    QVPersistence& persistence = *QVPersistence::sharedInstance();
    {
        QVPersistence::Batch together(persistence);
        if (persistence.getSavedMoney() > persistence.getHighScore()) persistence.setHighScore(persistence.getSavedMoney());
        persistence.setSavedGame(false);
    }
    submitStoredHighScore(persistence);
}
