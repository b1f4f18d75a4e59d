/*
 * Holds a compile-time table with one row per bullet type, giving its highest level and the
 * pictures that stand for it on a card, after a purchase and after a raise. Rows are found by
 * position, so their order must follow the type numbers.
 */
#pragma once

#include <array>

#include "foundation/PlayerData.h"

/// What the dialogs and the treasure map know of a bullet type that the player can own.
struct stBulletKind {
    /// A frame and the scale at which it is shown.
    struct Picture {
        // The scale belongs to this frame alone; change both together.
        const char* frame;
        float scale;
    };

    // Runs from 0 in the first row through 1 and 10 to 30 in the other seven.
    int maxLevel;
    Picture onCard;
    Picture whenBought;
    // May name another frame than whenBought, as in the first and last rows; the rows between
    // change only the scale.
    Picture whenRaised;
};

// clang-format off
inline constexpr std::array<stBulletKind, kBulletTypeCount> kBulletKinds = {{
    {0,  {"Bullet_Net_Open_001.png", 0.4f},      {"Bullet_Net_Open_001.png", 2.1f},       {"Bullet_FeiDan_001.png", 0.9f}},
    {1,  {"Bullet_FeiDan_001.png", 0.5f},        {"Bullet_FeiDan_001.png", 1.0f},         {"Bullet_FeiDan_001.png", 0.9f}},
    {10, {"Bullet_NetOpenLv08_001.png", 0.5f},   {"Bullet_NetOpenLv08_001.png", 1.2f},    {"Bullet_NetOpenLv08_001.png", 1.0f}},
    {30, {"Bullet_JiGuang_001.png", 0.6f},       {"Bullet_JiGuang_001.png", 1.2f},        {"Bullet_JiGuang_001.png", 1.0f}},
    {30, {"Bullet_XueHua_001.png", 1.0f},        {"Bullet_XueHua_001.png", 2.0f},         {"Bullet_XueHua_001.png", 1.7f}},
    {30, {"Bullet_NetChaZi_003.png", 0.75f},     {"Bullet_NetChaZi_003.png", 1.5f},       {"Bullet_NetChaZi_003.png", 1.1f}},
    {30, {"Bullet_NetOpenLv09_001.png", 0.75f},  {"Bullet_NetOpenLv09_001.png", 1.5f},    {"Bullet_NetOpenLv09_001.png", 1.0f}},
    {30, {"Bullet_Open_HeiDong_001.png", 0.45f}, {"Bullet_Open_HeiDong_001.png", 0.9f},   {"Bullet_Open_HeiDong_001.png", 1.0f}},
    {30, {"Bullet_NetLv20.png", 0.8f},           {"Bullet_NetLv20.png", 2.0f},            {"Bullet_NetLv20.png", 1.2f}},
    {30, {"Bullet_YouNengWang_001.png", 1.8f},   {"Bullet_NetYouNengWang_001.png", 2.0f}, {"Bullet_NetYouNengWang_002.png", 1.1f}},
}};
// clang-format on
