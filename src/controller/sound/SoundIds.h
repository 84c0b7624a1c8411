/*
 * Gives the sound ids as string constants, so that callers can share one spelling. An id reaches
 * the sound service as text: showMusic compares it with the current music, while showFx uses it
 * both as the sound to play and as the key of the running effect. The last group holds prefixes,
 * which a caller must extend before use. All are constexpr, so static initialisers can read them
 * in any order.
 */
#pragma once
#include <string>
#include <vector>

namespace controller::sound {

// The ids of the "sound" package that the game asks for.
struct SoundIds {
    // Music.
    static constexpr const char* BG_START = "BG_START";
    // Asking for this while it is current leaves it running, since BgSound compares the text of
    // the ids.
    static constexpr const char* BG_GAME = "BG_GAME";
    static constexpr const char* BG_AIJI = "BG_AIJI";
    static constexpr const char* BG_AIQINHAI = "BG_AIQINHAI";
    static constexpr const char* BG_NANJI = "BG_NANJI";
    // The number is part of the id, so going from BG_AMAZON1 to BG_AMAZON2 is a change of music:
    // the first stops and the second starts from 0.
    static constexpr const char* BG_AMAZON1 = "BG_AMAZON1";
    static constexpr const char* BG_AMAZON2 = "BG_AMAZON2";
    static constexpr const char* BG_AMAZON3 = "BG_AMAZON3";
    // Effects.
    static constexpr const char* FX_ATM = "FX_ATM";
    static constexpr const char* FX_BLACK_CAT = "FX_BLACK_CAT";
    // Same text as FX_BROADCAST with 1 appended, so both spellings share one key and a play
    // through either cuts off the other.
    static constexpr const char* FX_BROADCAST1 = "FX_BROADCAST1";
    static constexpr const char* FX_BROADCAST2 = "FX_BROADCAST2";
    static constexpr const char* FX_BROKE_TAO_GUAN = "FX_BROKE_TAO_GUAN";
    static constexpr const char* FX_CAMERA = "FX_CAMERA";
    static constexpr const char* FX_CAO_ZONG_GAN = "FX_CAO_ZONG_GAN";
    static constexpr const char* FX_CAT_IN_RUBBISH = "FX_CAT_IN_RUBBISH";
    // Played without a key, an effect is registered under its own id, so a second FX_CLICK during
    // the first replaces it. To overlap, plays need showFxWithId with different keys.
    static constexpr const char* FX_CLICK = "FX_CLICK";
    static constexpr const char* FX_CLOSE_COLLECTION = "FX_CLOSE_COLLECTION";
    static constexpr const char* FX_CLOSE_DOOR = "FX_CLOSE_DOOR";
    static constexpr const char* FX_CLOSE_PANEL = "FX_CLOSE_PANEL";
    static constexpr const char* FX_COFFEE_MACHINE = "FX_COFFEE_MACHINE";
    static constexpr const char* FX_COIN_RIGHT = "FX_COIN_RIGHT";
    static constexpr const char* FX_DA_GUO_ZHI = "FX_DA_GUO_ZHI";
    static constexpr const char* FX_DOOR2 = "FX_DOOR2";
    static constexpr const char* FX_DO_FRY = "FX_DO_FRY";
    static constexpr const char* FX_DO_UNPACK = "FX_DO_UNPACK";
    static constexpr const char* FX_DRESS = "FX_DRESS";
    static constexpr const char* FX_DROP_WATER = "FX_DROP_WATER";
    static constexpr const char* FX_EAT = "FX_EAT";
    static constexpr const char* FX_ESLATOR = "FX_ESLATOR";
    static constexpr const char* FX_FA_LAO_CHAIR = "FX_FA_LAO_CHAIR";
    static constexpr const char* FX_FIRE = "FX_FIRE";
    static constexpr const char* FX_FISH_IN_WATER = "FX_FISH_IN_WATER";
    static constexpr const char* FX_GIFT_BOX = "FX_GIFT_BOX";
    static constexpr const char* FX_HAI_LUO_SUCCESS = "FX_HAI_LUO_SUCCESS";
    static constexpr const char* FX_HE_YIN_LIAO = "FX_HE_YIN_LIAO";
    // Keys are matched whole: stopping FX_IN_RUBBISH leaves a running FX_IN_RUBBISH_BIN alone,
    // though one id begins with the other.
    static constexpr const char* FX_IN_RUBBISH = "FX_IN_RUBBISH";
    static constexpr const char* FX_IN_RUBBISH_BIN = "FX_IN_RUBBISH_BIN";
    static constexpr const char* FX_ITEM_BROKEN = "FX_ITEM_BROKEN";
    static constexpr const char* FX_ITEM_DROP = "FX_ITEM_DROP";
    static constexpr const char* FX_JI_TA = "FX_JI_TA";
    static constexpr const char* FX_LAMP = "FX_LAMP";
    static constexpr const char* FX_LUO_TUO_DOWN = "FX_LUO_TUO_DOWN";
    static constexpr const char* FX_LUO_TUO_TU_KOU_SHUI = "FX_LUO_TUO_TU_KOU_SHUI";
    static constexpr const char* FX_LUO_TUO_UP = "FX_LUO_TUO_UP";
    static constexpr const char* FX_MU_MA = "FX_MU_MA";
    static constexpr const char* FX_NO_MACHINE = "FX_NO_MACHINE";
    static constexpr const char* FX_NO_MONEY = "FX_NO_MONEY";
    static constexpr const char* FX_OPEN_BOX = "FX_OPEN_BOX";
    static constexpr const char* FX_OPEN_DOOR = "FX_OPEN_DOOR";
    static constexpr const char* FX_OPEN_PANEL = "FX_OPEN_PANEL";
    static constexpr const char* FX_OPEN_TREASURE_BOX = "FX_OPEN_TREASURE_BOX";
    static constexpr const char* FX_PARROT = "FX_PARROT";
    static constexpr const char* FX_PASS = "FX_PASS";
    static constexpr const char* FX_PLAY_BTN = "FX_PLAY_BTN";
    static constexpr const char* FX_PUZZLE_COMPLETE = "FX_PUZZLE_COMPLETE";
    static constexpr const char* FX_PUZZLE_MAGIC = "FX_PUZZLE_MAGIC";
    static constexpr const char* FX_PUZZLE_RIGHT = "FX_PUZZLE_RIGHT";
    static constexpr const char* FX_PUZZLE_WRONG = "FX_PUZZLE_WRONG";
    static constexpr const char* FX_QIE = "FX_QIE";
    static constexpr const char* FX_SANTA = "FX_SANTA";
    static constexpr const char* FX_SHE_TOU = "FX_SHE_TOU";
    static constexpr const char* FX_SHOU_GAN = "FX_SHOU_GAN";
    static constexpr const char* FX_SHU_QIN = "FX_SHU_QIN";
    static constexpr const char* FX_SNOW_MAN_HAPPY = "FX_SNOW_MAN_HAPPY";
    static constexpr const char* FX_SONG_SHU = "FX_SONG_SHU";
    // Two letters apart from FX_SWITCH_SHOW, yet a separate id; the compiler accepts either in
    // place of the other.
    static constexpr const char* FX_SWITCHER_SHOW = "FX_SWITCHER_SHOW";
    // Played by the callback that the sound service gives to DayNightListener; a second switch
    // while it sounds starts it over.
    static constexpr const char* FX_SWITCH_DAY_NIGHT = "FX_SWITCH_DAY_NIGHT";
    static constexpr const char* FX_SWITCH_SHOW = "FX_SWITCH_SHOW";
    static constexpr const char* FX_TAN_MA = "FX_TAN_MA";
    static constexpr const char* FX_TEL = "FX_TEL";
    static constexpr const char* FX_TRANS_BELT = "FX_TRANS_BELT";
    static constexpr const char* FX_WARNING = "FX_WARNING";
    static constexpr const char* FX_WATER_MACHINE = "FX_WATER_MACHINE";
    static constexpr const char* FX_WELCOME = "FX_WELCOME";
    static constexpr const char* FX_XIAO_TU_ZI = "FX_XIAO_TU_ZI";
    static constexpr const char* FX_YE_ZI_DROPPED = "FX_YE_ZI_DROPPED";
    static constexpr const char* FX_ZONG_SE_QIN = "FX_ZONG_SE_QIN";
    // Built at run time: a prefix followed by a number or a language.
    static constexpr const char* FX_ANIMAL_ = "FX_ANIMAL_";              // + skin 1..13
    // showBalloon writes both full ids as literals, so a change to this prefix must be made there
    // too.
    static constexpr const char* FX_BALLOON_BOMB_ = "FX_BALLOON_BOMB_";  // + 1 or 2
    // The number follows without an underscore: 2 gives FX_BROADCAST2. Build a std::string first,
    // because adding the int 1 to the constant itself moves the pointer and yields X_BROADCAST.
    static constexpr const char* FX_BROADCAST = "FX_BROADCAST";          // + 1 or 2
    static constexpr const char* FX_COMING_SOON_ = "FX_COMING_SOON_";    // + "EN" or "ZH"

    // Every id above, the built ones spelled out.
    static const std::vector<std::string>& all();
};

}  // namespace controller::sound
