#pragma once
// The best-scores list the menu's leaderboard button opens on the desktop: the ten best scores of
// the leaderboard, best first, each with its place (a gold, silver or bronze medal for the first
// three), the money and the day it was reached; a line that says so while there are none. It
// stands on an OverlayDialog: the back key, the close button or a tap outside the board close it.
#include <vector>

#include "desktop/services/OverlayDialog.h"
#include "desktop/services/ServiceRecord.h"

namespace desktop {

class HostTexts;

class LeaderboardOverlay : public OverlayDialog {
public:
    // The list in `texts`' language.
    static LeaderboardOverlay* create(const std::vector<BestScore>& scores, HostTexts& texts);
    bool init(const std::vector<BestScore>& scores, HostTexts& texts);

    // One row a score, best first (tests); empty while there is none.
    engine::Node* rows() const { return rows_.get(); }

private:
    engine::Node* makeRow(int place, const BestScore& score, HostTexts& texts) const;

    engine::RefPtr<engine::Node> rows_;
};

} // namespace desktop
