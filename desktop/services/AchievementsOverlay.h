#pragma once
// The achievements list the menu's achievements button opens on the desktop: every one of the 44,
// ten to a page in two columns, each with its badge, its name, how to win it, and the day it was
// won or "not yet"; the title, how many are won, and round buttons to turn the pages. It stands
// on an OverlayDialog: the back key, the close button or a tap outside the board close it.
#include <array>
#include <cstdint>
#include <optional>

#include "Classes/core/GameConfig.h"
#include "desktop/services/OverlayDialog.h"

namespace desktop {

class HostTexts;

class AchievementsOverlay : public OverlayDialog {
public:
    // When each slot (index slot - 1) was won, or nothing.
    using Wins = std::array<std::optional<int64_t>, config::kAchievementSlotCount>;

    static constexpr int kPerPage = 10;
    static constexpr int kPageCount = (config::kAchievementSlotCount + kPerPage - 1) / kPerPage;

    // The list in `texts`' language (kept: the pages are laid out as they are turned).
    static AchievementsOverlay* create(const Wins& wins, HostTexts& texts);
    bool init(const Wins& wins, HostTexts& texts);

    int page() const { return page_; }
    // Shows page `page` (0 first), kept within the pages.
    void showPage(int page);
    engine::ControlButton* backButton() const { return backButton_.get(); }
    engine::ControlButton* forwardButton() const { return forwardButton_.get(); }
    // The cells of the page on screen, in reading order (tests).
    engine::Node* cells() const { return cells_.get(); }

private:
    engine::Node* makeCell(int slot) const;

    Wins wins_{};
    HostTexts* texts_ = nullptr;
    int page_ = 0;
    engine::RefPtr<engine::Node> cells_;
    engine::RefPtr<engine::Label> pageLabel_;
    engine::RefPtr<engine::ControlButton> backButton_;
    engine::RefPtr<engine::ControlButton> forwardButton_;
};

} // namespace desktop
