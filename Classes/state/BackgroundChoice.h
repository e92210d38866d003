#pragma once
// The player's choice of background ("backgroundMode" in the settings) as the three flags every
// picture with a day and a night version keeps (the menu, the shop, the level's landscapes), and
// the hours that count as day when the choice is automatic.

struct BackgroundChoice {
    static constexpr int kModeAutomatic = 0;
    static constexpr int kModeDay = 1;
    static constexpr int kModeNight = 2;
    static constexpr int kModeRandom = 3;
    // Automatic shows the day from 06:00 to 17:59.
    static constexpr int kFirstDayHour = 6;
    static constexpr int kLastDayHour = 17;

    bool automatic = false;
    bool day = false;
    bool night = false;

    // The stored mode: random tosses a coin after seeding the generator with the current second
    // (odd is night); a mode outside 0-3 plays as automatic, as the options dialog shows it.
    static BackgroundChoice read();
    // Whether the night pictures show at `hour` (0-23).
    bool showsNightAt(int hour) const;
    // The same at the clock's local hour now.
    bool showsNightNow() const;
};
