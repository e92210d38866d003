#pragma once
// The numbers the game's systems share: scene types, object kinds, shop items, achievement kinds
// and the flag bits of the level state.

// A full-screen scene; also the scene's node tag.
enum SCENE_TYPE {
    SCENE_MENU = 0,
    SCENE_LEVEL = 1,
    SCENE_SHOP = 2,
    // 3 is not used.
    SCENE_COMPANY_SPLASH = 4,
    SCENE_GAME_SPLASH = 5,
};

// The kind of a collectable object; also its node tag.
enum LEVEL_OBJECT {
    LEVEL_OBJECT_DIAMOND = 0,
    LEVEL_OBJECT_GOLD = 1,
    LEVEL_OBJECT_TREASURE_BAG = 2,
    LEVEL_OBJECT_SKULL = 3,
    LEVEL_OBJECT_BONE = 4,
    LEVEL_OBJECT_STONE = 5,
    LEVEL_OBJECT_MOUSE = 6,
    LEVEL_OBJECT_TNT = 7,
};
constexpr int LEVEL_OBJECT_KIND_COUNT = 8;

// The shop's items; SHOP_ITEM_NONE is what every achievement caller outside the shop passes.
enum SHOP_ITEM_TYPE {
    SHOP_ITEM_DYNAMITE = 0,
    SHOP_ITEM_STRENGTH_DRINK = 1,
    SHOP_ITEM_LUCKY_CLOVER = 2,
    SHOP_ITEM_ROCK_COLLECTORS_BOOK = 3,
    SHOP_ITEM_DIAMOND_POLISH = 4,
    SHOP_ITEM_NONE = 5,
};

// What a reported achievement value counts.
enum ACHIEVEMENT_TYPE {
    ACHIEVEMENT_MONEY = 0,
    ACHIEVEMENT_GOLD = 1,
    ACHIEVEMENT_DIAMOND = 2,
    ACHIEVEMENT_LEVEL = 3,
    ACHIEVEMENT_STONE_DESTROYED = 4,
    ACHIEVEMENT_SHOP_ITEM = 5,
    ACHIEVEMENT_SPECIAL = 6,
    ACHIEVEMENT_FIVE_VALUABLE_THINGS = 7,
    ACHIEVEMENT_BOOSTER = 8,
};

// Bits of the level state's flag word.
enum LEVEL_BIT {
    BIT_NEW_HIGH_SCORE = 0x01,  // this game has beaten the stored high score (or none is stored)
    BIT_GOAL_ANNOUNCED = 0x02,  // the goal-passed sign has been shown in this level
    BIT_LUCKY_CLOVER = 0x04,
    BIT_DIAMOND_POLISH = 0x08,
    BIT_ROCK_BOOK = 0x10,
};

// How a level ended.
enum COMPLETION_KIND {
    COMPLETION_LEVEL_PASSED = 0,
    COMPLETION_GAME_OVER = 1,
    COMPLETION_LEVEL_LEFT = 2,
};
