#pragma once
// Every key the game looks up in the string table. A screen that looks up a new key adds it here
// and to each language's strings file; the resource tests hold the files to this list.
#include <array>

inline constexpr std::array<const char*, 40> kStringKeys = {
    "about", "instruction", "automatic", "day", "night", "random", "next_level", "exit_level",
    "choose_language", "game_name", "tap_below_to_shoot_the_claw", "tap_dynamite_area_to_throw",
    "value_of_objects", "dynamite_or_strength", "next", "ok", "level", "your_saved_game_is",
    "resume_a_saved_game_ques", "your_saved_game_caution", "resume", "new_game", "do_you_want_to_exit",
    "back_to_menu_ques", "yes", "no", "seller_talk", "dynamite_desc", "strength_desc", "lucky_clover_desc",
    "rock_desc", "diamond_polish_desc", "the_goal_is", "game_saved_at", "this_level_beginning_moment",
    "game_over", "total_money_earned", "new_high_score", "level_completed", "money_earned",
};
