/*
 * Pins the numeric ids of the item types and the two classifiers built on them. One table pairs
 * each constant with its name and a literal number, and both tests walk it. The first test
 * compares the numbers and looks for repeats, and the second compares the classifiers' answers
 * with expectations worked out from the names. A changed id, a repeated id and a type that moves
 * in or out of the eatable group therefore each show up under the name of the row concerned. The
 * totals checked at the end of the loops also notice a row that has gone missing from the table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "vo/Constant.h"

using vo::Constant;

namespace {

// One row of the table below. The rows are filled by position, so the order of name, id, expected
// must stay as it is: the two numbers would still compile if swapped, and only the labels of a
// failure would then mislead.
struct TypeId {
    // Spelled like the constant itself. It labels failures and is also the key by which the second
    // test decides what counts as eatable or as a cake, so a typo here changes an expectation
    // there.
    const char* name;
    // Read from the constant, so it follows any edit of vo/Constant.h.
    int32_t id;
    // A literal kept apart from the constant, so an edit of the constant alone makes the test
    // fail. It is 64 bits wide so that the comparison widens the id and not the other way round: a
    // row expecting 100000000000 would fail against the stored 1215752192 instead of being cut
    // down to it.
    int64_t expected;
};

// Every item-type id with the value the drop targets and the art rely on.
const TypeId kTypes[] = {{"TYPE_GIFT_BOX", Constant::TYPE_GIFT_BOX, 1001},
                         {"TYPE_PERSON", Constant::TYPE_PERSON, 1002},
                         {"TYPE_PHOTO", Constant::TYPE_PHOTO, 1003},
                         {"TYPE_MONEY", Constant::TYPE_MONEY, 2001},
                         {"TYPE_CAKE1", Constant::TYPE_CAKE1, 2002},
                         {"TYPE_CAKE2", Constant::TYPE_CAKE2, 2003},
                         {"TYPE_CAKE3", Constant::TYPE_CAKE3, 2004},
                         {"TYPE_CAKE4", Constant::TYPE_CAKE4, 2005},
                         {"TYPE_CART", Constant::TYPE_CART, 2006},
                         {"TYPE_ICECREAM", Constant::TYPE_ICECREAM, 2007},
                         {"TYPE_SBALLOON", Constant::TYPE_SBALLOON, 2008},
                         {"TYPE_SLBALLOON", Constant::TYPE_SLBALLOON, 2009},
                         {"TYPE_JI_MU", Constant::TYPE_JI_MU, 5001},
                         {"TYPE_PAO_PAO_JI", Constant::TYPE_PAO_PAO_JI, 5002},
                         {"TYPE_TENNIS_BALL", Constant::TYPE_TENNIS_BALL, 5003},
                         {"TYPE_RACE_CAR", Constant::TYPE_RACE_CAR, 5004},
                         {"TYPE_CLOTHE", Constant::TYPE_CLOTHE, 6001},
                         {"TYPE_GLASS", Constant::TYPE_GLASS, 6002},
                         {"TYPE_HAT", Constant::TYPE_HAT, 6004},
                         {"TYPE_BAG", Constant::TYPE_BAG, 6005},
                         {"TYPE_TOY_PET", Constant::TYPE_TOY_PET, 6007},
                         {"TYPE_BOOK", Constant::TYPE_BOOK, 6008},
                         {"TYPE_OBJ_IN_HAND", Constant::TYPE_OBJ_IN_HAND, 6009},
                         {"TYPE_SAN_WEN_YU", Constant::TYPE_SAN_WEN_YU, 7001},
                         {"TYPE_BI_GUAN", Constant::TYPE_BI_GUAN, 7005},
                         {"TYPE_HAI_LUO", Constant::TYPE_HAI_LUO, 7006},
                         {"TYPE_BAI_LUO_BO", Constant::TYPE_BAI_LUO_BO, 7007},
                         {"TYPE_YANG_CONG", Constant::TYPE_YANG_CONG, 7008},
                         {"TYPE_SHENG_CAI", Constant::TYPE_SHENG_CAI, 7009},
                         {"TYPE_ORANGE", Constant::TYPE_ORANGE, 7010},
                         {"TYPE_APPLE", Constant::TYPE_APPLE, 7011},
                         {"TYPE_LEMON", Constant::TYPE_LEMON, 7012},
                         {"TYPE_JUICE_BOTTLE", Constant::TYPE_JUICE_BOTTLE, 7013},
                         {"TYPE_SOLID_BOX1", Constant::TYPE_SOLID_BOX1, 7014},
                         {"TYPE_SOLID_BOX2", Constant::TYPE_SOLID_BOX2, 7015},
                         {"TYPE_COOKED_FOOD", Constant::TYPE_COOKED_FOOD, 7016},
                         {"TYPE_CUP", Constant::TYPE_CUP, 7017},
                         {"TYPE_BREAD", Constant::TYPE_BREAD, 7018},
                         {"TYPE_DECO_FLOWER", Constant::TYPE_DECO_FLOWER, 7019},
                         {"TYPE_CHAN_ZI", Constant::TYPE_CHAN_ZI, 7020},
                         {"TYPE_INVOICE", Constant::TYPE_INVOICE, 8001},
                         {"TYPE_MIE_HUO_QI", Constant::TYPE_MIE_HUO_QI, 8002},
                         {"TYPE_FLOWER", Constant::TYPE_FLOWER, 9001},
                         {"TYPE_FLOWERS", Constant::TYPE_FLOWERS, 9002},
                         {"TYPE_DOLL", Constant::TYPE_DOLL, 9003},
                         {"TYPE_SHUI_HU", Constant::TYPE_SHUI_HU, 9005},
                         {"TYPE_UMBRELLA", Constant::TYPE_UMBRELLA, 10001},
                         {"TYPE_XIANG_SHUI", Constant::TYPE_XIANG_SHUI, 10002},
                         {"TYPE_ZHI_JI_HE", Constant::TYPE_ZHI_JI_HE, 10003},
                         {"TYPE_FOOD_C", Constant::TYPE_FOOD_C, 10004},
                         {"TYPE_HAMBURGER", Constant::TYPE_HAMBURGER, 10005},
                         {"TYPE_KE_LE", Constant::TYPE_KE_LE, 10006},
                         {"TYPE_SHU_TIAO", Constant::TYPE_SHU_TIAO, 10007},
                         {"TYPE_COFFEE_CUP", Constant::TYPE_COFFEE_CUP, 11001},
                         {"TYPE_CAN_TING_CUP", Constant::TYPE_CAN_TING_CUP, 12001},
                         {"TYPE_PIZZA", Constant::TYPE_PIZZA, 12002},
                         {"TYPE_EGG", Constant::TYPE_EGG, 12003},
                         {"TYPE_XIA", Constant::TYPE_XIA, 12004},
                         {"TYPE_NIU_ROU", Constant::TYPE_NIU_ROU, 12005},
                         {"TYPE_FISH", Constant::TYPE_FISH, 12006},
                         {"TYPE_DA_WAN", Constant::TYPE_DA_WAN, 12007},
                         {"TYPE_CHAO_GUO", Constant::TYPE_CHAO_GUO, 12008},
                         {"TYPE_TANG_GUO", Constant::TYPE_TANG_GUO, 12009},
                         {"TYPE_YAO_CAI", Constant::TYPE_YAO_CAI, 13001},
                         {"TYPE_NAN_GUA_CHE", Constant::TYPE_NAN_GUA_CHE, 13002},
                         {"TYPE_ITEM_DIAMOND", Constant::TYPE_ITEM_DIAMOND, 14003},
                         {"TYPE_REWARD_ITEM", Constant::TYPE_REWARD_ITEM, 15001},
                         {"TYPE_LUN_YI", Constant::TYPE_LUN_YI, 100001},
                         {"TYPE_FIRST_AID_BOX", Constant::TYPE_FIRST_AID_BOX, 100002},
                         {"TYPE_DAN_JIA", Constant::TYPE_DAN_JIA, 100003},
                         {"TYPE_PEN_ZAI", Constant::TYPE_PEN_ZAI, 100004},
                         {"TYPE_YI_DONG_LA_JI_TONG", Constant::TYPE_YI_DONG_LA_JI_TONG, 100005},
                         {"TYPE_TEA_CUP", Constant::TYPE_TEA_CUP, 100006},
                         {"TYPE_SHI_LI_GUN", Constant::TYPE_SHI_LI_GUN, 100007},
                         {"TYPE_SHI_LI_ZHE_YAN", Constant::TYPE_SHI_LI_ZHE_YAN, 100008},
                         {"TYPE_SHI_GUAN", Constant::TYPE_SHI_GUAN, 100009},
                         {"TYPE_SHAO_PING", Constant::TYPE_SHAO_PING, 100010},
                         {"TYPE_KOU_ZHAO", Constant::TYPE_KOU_ZHAO, 100011},
                         {"TYPE_JIA_YA", Constant::TYPE_JIA_YA, 100012},
                         {"TYPE_BING_FANG_BALLOON", Constant::TYPE_BING_FANG_BALLOON, 100013},
                         {"TYPE_COIN", Constant::TYPE_COIN, 100014},
                         {"TYPE_VIRUS", Constant::TYPE_VIRUS, 100015},
                         {"TYPE_GUAI_ZHANG", Constant::TYPE_GUAI_ZHANG, 100016},
                         {"TYPE_GUAI_GUN", Constant::TYPE_GUAI_GUN, 100017},
                         {"TYPE_BENG_DAI_WA", Constant::TYPE_BENG_DAI_WA, 100018},
                         {"TYPE_NAI_PING", Constant::TYPE_NAI_PING, 100019},
                         {"TYPE_TEA_PACK", Constant::TYPE_TEA_PACK, 100020},
                         {"TYPE_PING_FENG", Constant::TYPE_PING_FENG, 100021},
                         {"TYPE_BAO_GAO_DAN", Constant::TYPE_BAO_GAO_DAN, 100022},
                         {"TYPE_INFO_CARD", Constant::TYPE_INFO_CARD, 100023},
                         {"TYPE_SHAO_BEI", Constant::TYPE_SHAO_BEI, 100024},
                         {"TYPE_TICKET", Constant::TYPE_TICKET, 140001},
                         {"TYPE_MIAN_HUA_TANG", Constant::TYPE_MIAN_HUA_TANG, 140002},
                         {"TYPE_BUBBLE", Constant::TYPE_BUBBLE, 140003},
                         {"TYPE_CAI_DAN_FOOTBALL", Constant::TYPE_CAI_DAN_FOOTBALL, 200001},
                         {"TYPE_CAI_DAN_DIAMOND", Constant::TYPE_CAI_DAN_DIAMOND, 200002},
                         {"TYPE_CAI_DAN_ICECREAM", Constant::TYPE_CAI_DAN_ICECREAM, 200003},
                         {"TYPE_CAI_DAN_BAO_SHI", Constant::TYPE_CAI_DAN_BAO_SHI, 200004},
                         {"TYPE_CAI_DAN_BANG_BANG_TANG", Constant::TYPE_CAI_DAN_BANG_BANG_TANG, 200005},
                         {"TYPE_CAI_DAN_TOY_CAKE", Constant::TYPE_CAI_DAN_TOY_CAKE, 200006},
                         {"TYPE_APPLE_WITH_CROWN", Constant::TYPE_APPLE_WITH_CROWN, 200007},
                         {"TYPE_PACKAGE", Constant::TYPE_PACKAGE, 3000001},
                         {"TYPE_DIAO_PAI", Constant::TYPE_DIAO_PAI, 3000002},
                         {"TYPE_MANGO", Constant::TYPE_MANGO, 3000003},
                         {"TYPE_PUZZLE1", Constant::TYPE_PUZZLE1, 3000004},
                         {"TYPE_PUZZLE2", Constant::TYPE_PUZZLE2, 3000005},
                         {"TYPE_PACKAGE_CAR", Constant::TYPE_PACKAGE_CAR, 3001000},
                         {"TYPE_DIAN_JU", Constant::TYPE_DIAN_JU, 4000001},
                         {"TYPE_HAMMER", Constant::TYPE_HAMMER, 4000002},
                         {"TYPE_JIAN_DAO", Constant::TYPE_JIAN_DAO, 4000003},
                         {"TYPE_DIAN_ZUAN", Constant::TYPE_DIAN_ZUAN, 4000004},
                         {"TYPE_DA_HUO_JI", Constant::TYPE_DA_HUO_JI, 4000005},
                         {"TYPE_LIU_LIAN", Constant::TYPE_LIU_LIAN, 4000006},
                         {"TYPE_KEY", Constant::TYPE_KEY, 4000007},
                         {"TYPE_YUE_QI", Constant::TYPE_YUE_QI, 30000006},
                         {"TYPE_BAO_ZHEN", Constant::TYPE_BAO_ZHEN, 30000007},
                         {"TYPE_SNOW_MAN_LEFT_HAND", Constant::TYPE_SNOW_MAN_LEFT_HAND, 30000008},
                         {"TYPE_SNOW_MAN_RIGHT_HAND", Constant::TYPE_SNOW_MAN_RIGHT_HAND, 30000009},
                         {"TYPE_SNOW_MAN_WEI_JIN", Constant::TYPE_SNOW_MAN_WEI_JIN, 30000010},
                         {"TYPE_FRUIT", Constant::TYPE_FRUIT, 40000008},
                         {"TYPE_GRAPE", Constant::TYPE_GRAPE, 40000009},
                         {"TYPE_STRAWBERRY", Constant::TYPE_STRAWBERRY, 40000010},
                         {"TYPE_BABY", Constant::TYPE_BABY, 1215752192}};

// Walks the table once, checking values and collecting the ids in a set on the way. The checks do
// not stop at the first failure, so one run names all the wrong rows. To add a type, give it a row
// and raise the total below by one.
TEST(GameDataConstant, ItemTypeIdsHaveTheirValuesAndAreUnique) {
    // Holds the ids as the constants give them, not the expected numbers, so a clash between two
    // constants is found even when a row's literal is wrong too.
    std::set<int32_t> seen;
    for (const TypeId& t : kTypes) {
        EXPECT_EQ(t.id, t.expected) << t.name;
        // insert() reports false in its second part when the id is already in the set. Two
        // constants sharing 7010, for instance, would fail on the later row, and the message gives
        // that row's name and the shared number. The earlier row with the same id has to be looked
        // up in the table.
        EXPECT_TRUE(seen.insert(t.id).second) << t.name << " repeats " << t.id;
    }
    // The set drops repeats, so 123 holds only if the table has 123 rows with different ids. A
    // deleted row gives 122 although the checks inside the loop still pass, since they see only
    // the rows that are left.
    EXPECT_EQ(seen.size(), 123u);
    // The baby's id is the 32-bit value of 100000000000 and equals nothing else.
    EXPECT_EQ(Constant::TYPE_BABY, static_cast<int32_t>(100000000000LL));
    // Not an item type, so it has no row in the table. Being negative, it cannot equal one of the
    // ids above, which are all positive.
    EXPECT_EQ(Constant::DEFAULT_TOUCHED_ID, -9999);
}

// Runs isEatable and isCake over the whole table, so the types that must be refused are tested as
// well as those that must be accepted. The two groups overlap without being the same: the four
// TYPE_CAKE types are in both, while an apple is eatable and no cake.
TEST(GameDataConstant, EatableAndCakeTests) {
    // The eatable types by name, written out here independently of the code under test. Making a
    // type eatable takes three steps: change isEatable, add the name here, and raise the total of
    // 22. A name that matches no row has no effect on the loop, so the spelling must be that of
    // the table.
    const std::set<std::string> eatable = {"TYPE_COOKED_FOOD",
                                           "TYPE_BAI_LUO_BO",
                                           "TYPE_YANG_CONG",
                                           "TYPE_HAMBURGER",
                                           "TYPE_SHU_TIAO",
                                           "TYPE_KE_LE",
                                           "TYPE_SHENG_CAI",
                                           "TYPE_BREAD",
                                           "TYPE_APPLE",
                                           "TYPE_LEMON",
                                           "TYPE_ORANGE",
                                           "TYPE_JUICE_BOTTLE",
                                           "TYPE_ICECREAM",
                                           "TYPE_CAKE1",
                                           "TYPE_CAKE2",
                                           "TYPE_CAKE3",
                                           "TYPE_CAKE4",
                                           "TYPE_CAI_DAN_TOY_CAKE",
                                           "TYPE_CUP",
                                           "TYPE_CAI_DAN_ICECREAM",
                                           "TYPE_CAI_DAN_BANG_BANG_TANG",
                                           "TYPE_APPLE_WITH_CROWN"};
    // Counts what isEatable accepts, not what the set above expects, so the total is a second
    // check on the classifier and the table together.
    int eatableCount = 0;
    for (const TypeId& t : kTypes) {
        // The lookup builds a string from the row's name, so it compares the text and not the
        // pointers.
        bool expected = eatable.count(t.name) > 0;
        EXPECT_EQ(Constant::isEatable(t.id), expected) << t.name;
        // The bool adds 1 or 0.
        eatableCount += Constant::isEatable(t.id);
        // With a start position of 0, rfind can match only at the front, so this asks whether the
        // name begins with TYPE_CAKE. TYPE_CAKE1 to TYPE_CAKE4, ids 2002 to 2005, pass.
        // TYPE_CAI_DAN_TOY_CAKE has the word only at its end, so it is expected to be eatable but
        // not a cake.
        bool cake = std::string(t.name).rfind("TYPE_CAKE", 0) == 0;
        EXPECT_EQ(Constant::isCake(t.id), cake) << t.name;
    }
    // Equals the number of names in the set. If an eatable row were dropped from the table, the
    // loop would pass without it, but the count would come to 21.
    EXPECT_EQ(eatableCount, 22);
    // The loop has covered these three already. They are spelled out because TYPE_CUP is eatable
    // and they are not: a rule that took in everything called a cup would be wrong.
    EXPECT_FALSE(Constant::isEatable(Constant::TYPE_TEA_CUP));
    EXPECT_FALSE(Constant::isEatable(Constant::TYPE_COFFEE_CUP));
    EXPECT_FALSE(Constant::isEatable(Constant::TYPE_CAN_TING_CUP));
    // No type in the table has the id 0, so this shows that an id outside the table is refused
    // rather than accepted by default.
    EXPECT_FALSE(Constant::isEatable(0));
}

}  // namespace
