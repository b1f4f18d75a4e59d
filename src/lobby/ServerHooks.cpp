// What the server's answers hand to the lobby: texts to take apart, and the lists of the rank board.

#include <algorithm>

#include "activities/ActRankLayer.h"
#include "foundation/DataMgr.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "foundation/StatiHelper.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

void ClassicalMode::YkPackOffTime(const std::string& date) {
    std::string digits = date.substr(0, std::size("YYYY-MM-DD") - 1);
    std::erase(digits, '-');
    CDataMgr::player().nYkPackEndTime = SmallTools::toInt(digits);
}

void ClassicalMode::OnceTagOffKey() {
    CDataMgr& data = CDataMgr::instance();
    const auto items = SmallTools::split(data.m_strOnceTag, ',');
    const std::size_t count = std::min(items.size(), data.m_nOnceFlag.size());
    for (std::size_t i = 0; i < count; ++i) data.m_nOnceFlag[i] = SmallTools::toInt(items[i]);
}

void ClassicalMode::RankOffKeyName() {
    std::vector<std::string>& keys = CDataMgr::instance().m_vecRankKey;
    keys.clear();
    const std::string& text = CDataMgr::player().m_strRankKey;
    if (!text.empty()) keys.push_back(SmallTools::split(text, '|').front());
}

void ClassicalMode::createRankType(enRankType type) {
    if (!CGlobal::getSingleton().m_bOnline) {
        showNetwork();
        return;
    }
    CDataMgr& data = CDataMgr::instance();
    // The type is stored only with a request: a list that never comes must not leave a board waiting for it.
    if (type == kRankTower) {
        data.m_nRankType = type;
        CJniMgr::sendNetMsg(kMsgTowerRank, "", 1);
        StatiHelper::isStatFunc(kStatMessage, kMsgTowerRank);
    } else if (type == kRankActivity && !data.m_vecRankKey.empty()) {
        data.m_nRankType = type;
        const std::string key = SmallTools::jsonEscape(data.m_vecRankKey.front());
        CJniMgr::sendNetMsg(kMsgCouponRank, format(R"({"A1":"%s","A3":%d})", key, 0), 1);
        StatiHelper::isStatFunc(kStatMessage, kMsgCouponRank);
    }
}

void ClassicalMode::createActRank() {
    CDataMgr& data = CDataMgr::instance();
    if (data.m_nRankType == kRankNone) {
        // The board was closed while this list was on its way.
        data.m_nRankAnswerNum = 0;
        return;
    }
    m_pActRank->createInitRank();
    // The other tabs start empty and ask for their lists when they are selected.
    const int tabCount = data.m_nRankType == kRankTower ? 1 : std::ssize(data.m_vecRankKey) + data.m_nActRankNum;
    for (; data.m_nRankAnswerNum < tabCount; ++data.m_nRankAnswerNum) {
        data.m_nRankCount = 0;
        m_pActRank->createInitRank();
    }
    m_pActRank->setRankShow(true);
}

void ClassicalMode::setRankData() {
    m_pActRank->setRankData();
}

void ClassicalMode::CloseRank() {
    m_pActRank->setRankShow(false);
}

void ClassicalMode::RankAcrens() {
    CDataMgr& data = CDataMgr::instance();
    const auto rows = data.m_stActRankData.begin();
    std::ranges::stable_sort(rows, rows + data.m_nRankCount, {}, &stActRankData::rank);
}
