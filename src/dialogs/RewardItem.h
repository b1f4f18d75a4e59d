#pragma once

#include "engine/Engine.h"

/// One day's card of the login reward, a child of CLoginDlg.
class CRewardItem : public engine::Node {
public:
    enum Light : int { kFuture = 0, kToday = 1, kReceived = 2 };

    static CRewardItem* createItem(int day);

    void setLight(Light light);

private:
    void initItem(int day);

    engine::Weak<engine::Sprite> m_pCard;
    engine::Weak<engine::Sprite> m_pStamp;
};
