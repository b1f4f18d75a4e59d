/*
 * Holds the tables from which simulated players and their firing rhythms are made, and deals a
 * seat one of its profile's patterns. The seat keeps the chosen row's id for later lookups, along
 * with its own running timers. The tables themselves stay constant after start-up.
 */
#include "play/NpcData.h"

#include "foundation/PlayerData.h"
#include "foundation/SmallTools.h"

namespace {

constexpr int kNever = 199999999;

// Its calls in the profile table run once, as the program starts, so those cannon-change times
// hold for the whole run.
int between(int low, int high) {
    return SmallTools::RandomRange(low, high);
}

// 2 seconds become 1.5 to 2, so seats with the same pattern need not fire in step.
float slightlyLess(float seconds) {
    return static_cast<float>(SmallTools::RandomRange_double(0.75 * seconds, seconds));
}

}  // namespace

// clang-format off
const std::array<stNPCAiData, 8> g_stNPCAiData{{
    //       class  double    leaves   levels  rooms money             patterns      wheel    cannon change
    {0, "AI01", 0, true, 0,   10000,  6, 12, 0, 0,   10000,   20000, { 0,  1,  2}, 25, 200, between(150, 240)},
    {1, "AI02", 1, true, 2,   10000, 10, 16, 0, 1,   15000,   30000, { 3,  4,  5}, 26, 240, 75},
    {2, "AI03", 7, true, 0, 1000000, 12, 20, 0, 3, 2500000, 5500000, { 6,  7,  8}, 27, 280, 60},
    {3, "AI04", 2, true, 1,  200000, 12, 26, 0, 2,  500000, 1000000, { 9, 10, 11}, 28, 320, between(60, 100)},
    {4, "AI05", 4, true, 2,  200000, 18, 34, 1, 3,  500000, 1500000, {12, 13, 14}, 29, 340, between(60, 300)},
    {5, "AI06", 5, true, 1,  500000, 24, 42, 1, 3, 1500000, 4500000, { 0,  1,  2}, 30, 360, kNever},
    {6, "AI07", 7, true, 2,  500000, 18, 50, 1, 3, 1500000, 8500000, { 3,  4,  5}, 31, 380, 405},
    {7, "AI08", 8, true, 2, 1000000, 40, 49, 2, 3, 4500000, 9500000, {12, 13, 14}, 32, 420, between(120, 300)},
}};

// Each row's id must equal its index: a seat stores the id, and drawNextGap() uses it to index
// this table.
const std::array<stNpcFireAiData, 15> g_stNpcFireAiData{{
    { 0, 3, 2,    30, 19}, { 1, 2, 1.5f, 30, 18}, { 2, 1, 0.5f, 15, 11},
    { 3, 3, 2,    30, 12}, { 4, 2, 1,    30, 14}, { 5, 1, 0.5f, 15, 14},
    { 6, 3, 2,    30, 12}, { 7, 2, 1,    30, 14}, { 8, 1, 0.5f, 15, 14},
    { 9, 3, 1.5f, 30, 19}, {10, 2, 1,    30, 18}, {11, 1, 0.5f, 15, 17},
    {12, 3, 2,    30, 14}, {13, 2, 0.5f, 30, 14}, {14, 1, 0.5f, 15, 14},
}};
// clang-format on

void loadNpcFirePattern(stPlayerData& seat) {
    const stNPCAiData& profile = clampedAt(g_stNPCAiData, seat.m_nNpcProfile);
    const stNpcFireAiData& pattern = clampedAt(g_stNpcFireAiData, clampedAt(profile.firePatterns, between(0, 2)));
    seat.m_nNpcFireId = pattern.id;
    // The duration is taken in full: row 0 lasts 30 seconds, with a gap of 1.5 to 2 and a wait of
    // 2.25 to 3.
    seat.m_fNpcFirePhase = pattern.duration;
    seat.m_nNpcTargetKind = pattern.targetKind;
    seat.m_fNpcFireGap = slightlyLess(pattern.interval);
    seat.m_fNpcFireWait = slightlyLess(pattern.wait);
}
