#pragma once
#include <array>
#include <string_view>

#include "rt/core/Geometry.h"

namespace vo {

// The fixed columns of one world: what a door or a boat needs to build it,
// place it and greet it.
struct WorldRow {
    std::string_view key;      // also the `store` doors and boats send
    std::string_view def;      // the world floor's class
    std::string_view darkDef;  // its night layer's class
    double ix = 0;             // world x a door entry puts at the middle of the screen
    double width = 0;
    std::string_view name;  // analytics name
    std::string_view bg;    // music id; empty where it depends on the world's state
    // Where persons coming through a door arrive, in the world's coordinates.
    rt::Point entry;
    // The persons (by number) the world's furniture keeps on its first visit.
    std::array<int, 2> residents{};
};

// Every scene's width and the worlds' fixed columns, read by the floors and
// by the game activity alike.
struct WorldTable {
    static constexpr double HALL_WIDTH = 11408;  // the hall floor's art

    // clang-format off
    static constexpr std::array<WorldRow, 4> WORLDS{{
        // key       def                     darkDef                     ix    width  name      bg             entry        residents
        {"NanJi",    "ui.nanji.NanJi",       "ui.nanji.NanJiDark",       1400, 6450,  "南极",   "BG_NANJI",    {874, 837},  {5, 7}},
        {"Amazon",   "ui.yamaxun.Amazon",    "ui.yamaxun.AmazonDark",    2504, 5884,  "亚马逊", "",            {3496, 920}, {4, 6}},
        {"AiQinHai", "ui.aiqinhai.AiQinHai", "ui.aiqinhai.AiQinHaiDark", 2752, 9000,  "爱琴海", "BG_AIQINHAI", {1142, 850}, {3, 9}},
        {"AiJi",     "ui.aiji.AiJi",         "ui.aiji.AiJiDark",         2830, 8800,  "埃及",   "BG_AIJI",     {3033, 827}, {2, 8}},
    }};
    // clang-format on

    // The row of a world key, or null.
    static constexpr const WorldRow* find(std::string_view key) {
        for (const auto& row : WORLDS)
            if (row.key == key) return &row;
        return nullptr;
    }
    // A world's width, for constants: an unknown key does not compile.
    static consteval double width(std::string_view key) { return find(key)->width; }
};

}  // namespace vo
