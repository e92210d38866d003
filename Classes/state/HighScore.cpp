#include "Classes/state/HighScore.h"

#include "Classes/core/GameConfig.h"
#include "Classes/host/ProjectUtils.h"
#include "Classes/state/Level.h"
#include "Classes/state/QVPersistence.h"

void saveHighScore()
{
    QVPersistence* persistence = QVPersistence::sharedInstance();
    const float money = Level::sharedLevel()->getMoney();
    if (money > static_cast<float>(persistence->getHighScore())) persistence->setHighScore(static_cast<int>(money));
    ProjectUtils::submitHighScore(config::kLeaderboardId, persistence->getHighScore());
}
