/*
 * Gives one shared set of numbers for telling item types and activity states apart and for setting
 * motion, plus two tests on item types. The tests name their ids one by one and never check a
 * range, so a neighbouring number says nothing about how an id is treated. A new id is therefore
 * neither eatable nor a cake until it is added to the lists in isEatable and isCake. All values
 * here are fixed at compile time, which lets them serve as case labels; moveListener is the one
 * member that carries state while the game runs.
 */
#pragma once
#include <cstdint>

#include "core/Listener.h"

namespace vo {

// Item-type ids, motion constants, activity states and the shared
// "MOVE_CHECK" channel. Static only. Item-type ids are compared only for
// equality.
class Constant {
public:
    // Deleted so that no object can be made; the members are reached through the class name.
    Constant() = delete;

    // The floors broadcast "MOVE_CHECK" here while an item is dragged over them.
    static core::Listener moveListener;

    // The four states have distinct values, and zero is the unset one, so a zero-initialised state
    // variable starts as STATE_UNSET.
    static constexpr uint32_t STATE_UNSET = 0;
    static constexpr uint32_t STATE_STARTED = 1;
    static constexpr uint32_t STATE_PAUSED = 2;
    static constexpr uint32_t STATE_STOPPED = 3;

    // The pointer id of the mouse, which has no touch point id.
    static constexpr int DEFAULT_TOUCHED_ID = -9999;

    // Times in milliseconds, lengths in design units.
    static constexpr double GSPEED = 0.004;
    // In the units above this is 4 design units per millisecond, or 64 over a 16 ms step.
    static constexpr double MAX_YSPEED = 4;
    static constexpr double XSPEED = 1;
    // Half of XSPEED: 500 design units in a second against 1000.
    static constexpr double ESCALATOR_SPEED = 0.5;
    static constexpr double PERSON_ALIGN_SPEED = 0.9;
    static constexpr double PERSON_MAX_LEG_ROTATION = 45;

    // Declared for content that never came; nothing reads them.
    static constexpr int MUSIC_SYMBOLS = 20;
    static constexpr double GOUZI_XSPEED = 0.3;
    static constexpr double GOUZI_YSPEED = 0.3;
    static constexpr double GOUZI_ROTATION_SPEED = 0.1;
    static constexpr double DA_QI_SPEED = 0.001;
    static constexpr const char* PARTICLE_GAN_LAN_YOU = "particle_gan_lan_you";
    static constexpr const char* PARTICLE_RICE = "particle_rice";
    static constexpr const char* PARTICLE_SUGAR = "particle_sugar";
    static constexpr const char* PARTICLE_SALT = "particle_salt";
    static constexpr const char* PARTICLE_FAN_QIE = "particle_fan_qie";
    static constexpr const char* PARTICLE_WEI_ZENG = "particle_wei_zeng";
    static constexpr const char* PARTICLE_WATER = "particle_water";
    static constexpr const char* PARTICLE_HU_JIAO_FEN = "particle_hu_jiao_fen";
    static constexpr const char* PARTICLE_LA_JIAO_FEN = "particle_la_jiao_fen";
    static constexpr const char* PARTICLE_JIE_MO_FEN = "particle_jie_mo_fen";
    static constexpr const char* PARTICLE_MIAN_FEN = "particle_mian_fen";
    static constexpr const char* PARTICLE_MILK = "particle_milk";
    static constexpr const char* PARTICLE_HOT_AIR = "particle_hot_air";

    // Item-type ids.
    static constexpr int32_t TYPE_GIFT_BOX = 1001;
    static constexpr int32_t TYPE_PERSON = 1002;
    static constexpr int32_t TYPE_PHOTO = 1003;
    static constexpr int32_t TYPE_MONEY = 2001;
    // The four cake ids, 2002 to 2005, are the whole of isCake, and each is also listed in
    // isEatable. A fifth cake has to be added to both, or it would be a cake that nobody eats or a
    // food that is no cake.
    static constexpr int32_t TYPE_CAKE1 = 2002;
    static constexpr int32_t TYPE_CAKE2 = 2003;
    static constexpr int32_t TYPE_CAKE3 = 2004;
    static constexpr int32_t TYPE_CAKE4 = 2005;
    static constexpr int32_t TYPE_CART = 2006;
    // Eatable like the cakes just before it, but isCake(2007) is false.
    static constexpr int32_t TYPE_ICECREAM = 2007;
    static constexpr int32_t TYPE_SBALLOON = 2008;
    static constexpr int32_t TYPE_SLBALLOON = 2009;
    static constexpr int32_t TYPE_JI_MU = 5001;
    static constexpr int32_t TYPE_PAO_PAO_JI = 5002;
    static constexpr int32_t TYPE_TENNIS_BALL = 5003;
    static constexpr int32_t TYPE_RACE_CAR = 5004;
    static constexpr int32_t TYPE_CLOTHE = 6001;
    static constexpr int32_t TYPE_GLASS = 6002;
    static constexpr int32_t TYPE_HAT = 6004;
    static constexpr int32_t TYPE_BAG = 6005;
    static constexpr int32_t TYPE_TOY_PET = 6007;
    static constexpr int32_t TYPE_BOOK = 6008;
    static constexpr int32_t TYPE_OBJ_IN_HAND = 6009;
    static constexpr int32_t TYPE_SAN_WEN_YU = 7001;
    static constexpr int32_t TYPE_BI_GUAN = 7005;
    static constexpr int32_t TYPE_HAI_LUO = 7006;
    // From here to TYPE_JUICE_BOTTLE, 7007 to 7013, each id is listed in isEatable. The two that
    // follow, 7014 and 7015, are not.
    static constexpr int32_t TYPE_BAI_LUO_BO = 7007;
    static constexpr int32_t TYPE_YANG_CONG = 7008;
    static constexpr int32_t TYPE_SHENG_CAI = 7009;
    static constexpr int32_t TYPE_ORANGE = 7010;
    static constexpr int32_t TYPE_APPLE = 7011;
    static constexpr int32_t TYPE_LEMON = 7012;
    static constexpr int32_t TYPE_JUICE_BOTTLE = 7013;
    static constexpr int32_t TYPE_SOLID_BOX1 = 7014;
    static constexpr int32_t TYPE_SOLID_BOX2 = 7015;
    // This id and the next two, 7016 to 7018, are eatable again; 7019 and 7020 are not.
    static constexpr int32_t TYPE_COOKED_FOOD = 7016;
    // The only one of the ids ending in CUP that isEatable accepts; TYPE_COFFEE_CUP,
    // TYPE_CAN_TING_CUP and TYPE_TEA_CUP give false.
    static constexpr int32_t TYPE_CUP = 7017;
    static constexpr int32_t TYPE_BREAD = 7018;
    static constexpr int32_t TYPE_DECO_FLOWER = 7019;
    static constexpr int32_t TYPE_CHAN_ZI = 7020;
    static constexpr int32_t TYPE_INVOICE = 8001;
    static constexpr int32_t TYPE_MIE_HUO_QI = 8002;
    static constexpr int32_t TYPE_FLOWER = 9001;
    static constexpr int32_t TYPE_FLOWERS = 9002;
    static constexpr int32_t TYPE_DOLL = 9003;
    static constexpr int32_t TYPE_SHUI_HU = 9005;
    static constexpr int32_t TYPE_UMBRELLA = 10001;
    static constexpr int32_t TYPE_XIANG_SHUI = 10002;
    static constexpr int32_t TYPE_ZHI_JI_HE = 10003;
    // Not in the isEatable list, unlike the three ids after it, 10005 to 10007.
    static constexpr int32_t TYPE_FOOD_C = 10004;
    static constexpr int32_t TYPE_HAMBURGER = 10005;
    static constexpr int32_t TYPE_KE_LE = 10006;
    static constexpr int32_t TYPE_SHU_TIAO = 10007;
    static constexpr int32_t TYPE_COFFEE_CUP = 11001;
    static constexpr int32_t TYPE_CAN_TING_CUP = 12001;
    // Despite the name, isEatable(12002) is false, and the same holds for the other ids from 12001
    // to 12009.
    static constexpr int32_t TYPE_PIZZA = 12002;
    static constexpr int32_t TYPE_EGG = 12003;
    static constexpr int32_t TYPE_XIA = 12004;
    static constexpr int32_t TYPE_NIU_ROU = 12005;
    static constexpr int32_t TYPE_FISH = 12006;
    static constexpr int32_t TYPE_DA_WAN = 12007;
    static constexpr int32_t TYPE_CHAO_GUO = 12008;
    static constexpr int32_t TYPE_TANG_GUO = 12009;
    static constexpr int32_t TYPE_YAO_CAI = 13001;
    static constexpr int32_t TYPE_NAN_GUA_CHE = 13002;
    static constexpr int32_t TYPE_ITEM_DIAMOND = 14003;
    static constexpr int32_t TYPE_REWARD_ITEM = 15001;
    static constexpr int32_t TYPE_LUN_YI = 100001;
    static constexpr int32_t TYPE_FIRST_AID_BOX = 100002;
    static constexpr int32_t TYPE_DAN_JIA = 100003;
    static constexpr int32_t TYPE_PEN_ZAI = 100004;
    static constexpr int32_t TYPE_YI_DONG_LA_JI_TONG = 100005;
    static constexpr int32_t TYPE_TEA_CUP = 100006;
    static constexpr int32_t TYPE_SHI_LI_GUN = 100007;
    static constexpr int32_t TYPE_SHI_LI_ZHE_YAN = 100008;
    static constexpr int32_t TYPE_SHI_GUAN = 100009;
    static constexpr int32_t TYPE_SHAO_PING = 100010;
    static constexpr int32_t TYPE_KOU_ZHAO = 100011;
    static constexpr int32_t TYPE_JIA_YA = 100012;
    static constexpr int32_t TYPE_BING_FANG_BALLOON = 100013;
    static constexpr int32_t TYPE_COIN = 100014;
    static constexpr int32_t TYPE_VIRUS = 100015;
    static constexpr int32_t TYPE_GUAI_ZHANG = 100016;
    static constexpr int32_t TYPE_GUAI_GUN = 100017;
    static constexpr int32_t TYPE_BENG_DAI_WA = 100018;
    static constexpr int32_t TYPE_NAI_PING = 100019;
    static constexpr int32_t TYPE_TEA_PACK = 100020;
    static constexpr int32_t TYPE_PING_FENG = 100021;
    static constexpr int32_t TYPE_BAO_GAO_DAN = 100022;
    static constexpr int32_t TYPE_INFO_CARD = 100023;
    static constexpr int32_t TYPE_SHAO_BEI = 100024;
    static constexpr int32_t TYPE_TICKET = 140001;
    static constexpr int32_t TYPE_MIAN_HUA_TANG = 140002;
    static constexpr int32_t TYPE_BUBBLE = 140003;
    // Within 200001 to 200007 the eatable ids are 200003, 200005, 200006 and 200007. The other
    // three return false, so the group cannot be tested as a range.
    static constexpr int32_t TYPE_CAI_DAN_FOOTBALL = 200001;
    static constexpr int32_t TYPE_CAI_DAN_DIAMOND = 200002;
    static constexpr int32_t TYPE_CAI_DAN_ICECREAM = 200003;
    static constexpr int32_t TYPE_CAI_DAN_BAO_SHI = 200004;
    static constexpr int32_t TYPE_CAI_DAN_BANG_BANG_TANG = 200005;
    static constexpr int32_t TYPE_CAI_DAN_TOY_CAKE = 200006;
    // Has its own case in isEatable; being listed there as TYPE_APPLE does not cover this id,
    // since only equal numbers match.
    static constexpr int32_t TYPE_APPLE_WITH_CROWN = 200007;
    static constexpr int32_t TYPE_PACKAGE = 3000001;
    static constexpr int32_t TYPE_DIAO_PAI = 3000002;
    // Not eatable by isEatable, and neither are TYPE_LIU_LIAN, TYPE_FRUIT, TYPE_GRAPE and
    // TYPE_STRAWBERRY further down.
    static constexpr int32_t TYPE_MANGO = 3000003;
    static constexpr int32_t TYPE_PUZZLE1 = 3000004;
    static constexpr int32_t TYPE_PUZZLE2 = 3000005;
    static constexpr int32_t TYPE_PACKAGE_CAR = 3001000;
    static constexpr int32_t TYPE_DIAN_JU = 4000001;
    static constexpr int32_t TYPE_HAMMER = 4000002;
    static constexpr int32_t TYPE_JIAN_DAO = 4000003;
    static constexpr int32_t TYPE_DIAN_ZUAN = 4000004;
    static constexpr int32_t TYPE_DA_HUO_JI = 4000005;
    static constexpr int32_t TYPE_LIU_LIAN = 4000006;
    static constexpr int32_t TYPE_KEY = 4000007;
    // Eight digits, where the 3000001 group above has seven; a dropped or added zero gives a
    // different id and no compile error.
    static constexpr int32_t TYPE_YUE_QI = 30000006;
    static constexpr int32_t TYPE_BAO_ZHEN = 30000007;
    static constexpr int32_t TYPE_SNOW_MAN_LEFT_HAND = 30000008;
    static constexpr int32_t TYPE_SNOW_MAN_RIGHT_HAND = 30000009;
    static constexpr int32_t TYPE_SNOW_MAN_WEI_JIN = 30000010;
    static constexpr int32_t TYPE_FRUIT = 40000008;
    static constexpr int32_t TYPE_GRAPE = 40000009;
    static constexpr int32_t TYPE_STRAWBERRY = 40000010;
    // The largest id here. It still fits int32_t, whose maximum is 2147483647, so ids must not be
    // stored in a narrower type.
    static constexpr int32_t TYPE_BABY = 1215752192;

    // Whether a person eats an item of this type when it reaches the mouth.
    static bool isEatable(int32_t type);
    // True for TYPE_CAKE1 to TYPE_CAKE4 and for nothing else. Each of these is also eatable, so a
    // caller treating cakes specially must ask this before isEatable.
    static bool isCake(int32_t type);
};

}  // namespace vo
