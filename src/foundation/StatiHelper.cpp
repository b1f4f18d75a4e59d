/*
 * Forwards analytics events to CJniMgr::modeEvent, choosing the event kind and which of name,
 * number and amount goes along. Message events take their name from a table that setStat_Key must
 * fill before the first of them is sent. Progress steps are kept to one report each by a flag
 * string in the player's data.
 */
#include "foundation/StatiHelper.h"

#include <utility>

#include "foundation/DataMgr.h"
#include "foundation/JniMgr.h"

std::vector<int> m_vecStatiEvent;

namespace {

// Each id must be below the size of m_names, since setStat_Key writes to names[id] without a
// check.
constexpr std::pair<int, const char*> kMessageNames[] = {
    {1, "enNetMsg_Login"},         {2, "enNetMsg_LoginRes"},
    {3, "UpdatePlayerInfo"},       {4, "UpdatePlayerInfoRes"},
    {5, "AcquireCoupon"},          {6, "AcquireCouponRes"},
    {7, "DuihuanCoupon"},          {8, "DuihuanCouponRes"},
    {9, "AskOtherPlayer"},         {10, "AskOtherPlayerRes"},
    {11, "AskActRankInfo"},        {12, "AskActRankInfoRes"},
    {22, "enNetMsg_FindTreasure"}, {23, "enNetMsg_FindTreasureRes"},
    {24, "enNetMsg_GetTreasure"},  {25, "enNetMsg_GetTreasureRes"},
    {26, "enNetMsg_AskActivity"},  {27, "enNetMsg_AskActivityRes"},
    {49, "enNetMsg_PayRequest"},   {50, "enNetMsg_PaySucceed"},
};

/// By enCriticalPath.
constexpr std::array kStepNames = {
    "enStartGame", "enLoadingStart", "enLoadingEnd", "enEnterSelectStage", "enStartPlay", "enLevel02", "enLevel03",
    "enLevel04",   "enLevel05",      "enLevel06",    "enLevel07",          "enLevel08",   "enLevel09", "enLevel10",
    "enLevel11",   "enLevel12",      "enLevel13",    "enLevel14",          "enLevel15",   "enLevel16", "enLevel17",
    "enLevel18",   "enLevel19",      "enLevel20",    "enNoMoney01",        "enNoMoney02"};

}  // namespace

StatiHelper& StatiHelper::getSingleton() {
    static StatiHelper helper;
    return helper;
}

void StatiHelper::setStat_Key() {
    auto& names = getSingleton().m_names;
    // Ids without a name of their own, such as 13, report as "NULL".
    names.fill("NULL");
    for (const auto& [id, name] : kMessageNames) names[id] = name;
}

void StatiHelper::isStatFunc(enStatType type, int index, const std::string& name) {
    const auto& names = getSingleton().m_names;
    // The range holds for each type, even those that send only the name: with 110 names, index 110
    // sends nothing.
    if (index < 0 || index >= std::ssize(names)) return;
    switch (type) {
        case kStatAccount: CJniMgr::modeEvent(kStatKindAccount, name, 0, 0); break;
        case kStatNumbered: CJniMgr::modeEvent(kStatKindNumbered, "", index, 0); break;
        case kStatAction:
        case kStatOtherAction: CJniMgr::modeEvent(kStatKindAction, name, 0, 0); break;
        case kStatMessage: CJniMgr::modeEvent(kStatKindNamed, names[index], 0, 0); break;
        default: break;
    }
}

void StatiHelper::isBuyPayFunc(enStatType type, double amount, const std::string& name) {
    if (type == kStatPayment) CJniMgr::modeEvent(kStatKindPayment, name, 1, amount);
    if (type == kStatDiamondsSpent) CJniMgr::modeEvent(kStatKindDiamondsSpent, name, 1, amount);
}

void StatiHelper::sendCriticalPathdata(enCriticalPath step) {
    std::string& flags = CDataMgr::player().sCriticalPathFlag;
    // One character per step, '0' while unreported. A step beyond the string's end is dropped, so
    // the string's length decides which steps can be reported at all.
    if (step < 0 || step >= std::ssize(flags) || flags[step] != '0') return;
    flags[step] = '1';
    if (step < std::ssize(kStepNames)) CJniMgr::modeEvent(kStatKindNamed, kStepNames[step], 0, 0);
}

void StatiHelper::sendPendingEvents() {
    // An id that isStatFunc rejects is popped all the same, so the loop ends.
    for (; !m_vecStatiEvent.empty(); m_vecStatiEvent.pop_back()) isStatFunc(kStatMessage, m_vecStatiEvent.back());
}
