#pragma once

#include <string>

#include "engine/Engine.h"

/// One day's card of the login reward, a child of CLoginDlg.
class CRewardItem : public engine::Node {
public:
    enum Light : int { kFuture = 0, kToday = 1, kReceived = 2 };

    static CRewardItem* createItem(int day);

    /// Each does nothing when the card has no such label.
    void setDay(const std::string& text);
    void setMoney(const std::string& text);
    void setDiamond(const std::string& text);
    void setCall(const std::string& text);
    void setLight(Light light);

private:
    void initItem(int day);

    engine::Weak<engine::Sprite> m_pCard;
    engine::Weak<engine::Sprite> m_pStamp;
    engine::Weak<engine::BitmapLabel> m_pDayLabel;
    engine::Weak<engine::BitmapLabel> m_pMoneyLabel;
    engine::Weak<engine::BitmapLabel> m_pDiamondLabel;
    engine::Weak<engine::BitmapLabel> m_pCallLabel;
};
