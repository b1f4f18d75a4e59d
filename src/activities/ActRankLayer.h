#pragma once

#include <optional>
#include <vector>

#include "foundation/NoTouchLayer.h"

class CUIButton;

/// The rank board. For the activities it has a tab for each ranking; for the tower it switches between the running
/// period and the ended one, whose reward can be claimed. The lobby keeps the one instance, hidden, and builds its
/// tabs when the server's first list arrives.
class ActRankLayer : public CNoTouchLayer {
public:
    static ActRankLayer* create();

    bool init() override;
    void update(float dt) override;

    /// Adds a tab that holds the rows received last.
    void createInitRank();
    void setRankShow(bool show);
    /// Puts the rows received last into the tab that asked for them.
    void setRankData();
    void setBtnTit();

private:
    /// Tab i carries `kFirstTab` + i.
    enum ButtonTag : int { kCloseButton = 0, kRankButton = 1, kTowerButton = 2, kFirstTab = 3 };

    /// One tab: its button, its looks and the list that it shows.
    struct stScroRank {
        engine::Weak<engine::ScrollView> list;
        engine::Weak<engine::MenuItem> button;
        engine::Weak<engine::Node> unselectedLook;
        engine::Weak<engine::Label> title;
    };
    /// A tab's lock after a refresh. It runs on while the board is closed.
    struct stRefrTime {
        static constexpr float kSeconds = 120;
        float fTimeLeft = kSeconds;
        bool bRunning = false;
    };

    // RankLayout.cpp
    void addHeadings();
    void addButtons();
    engine::ScrollView* addList();
    stScroRank addTab(int index);

    // ActRankLayer.cpp
    void createActRank(engine::ScrollView* list);
    void removeScr();
    void selectTab(int index);
    void pressTab(int index);
    void pressRankButton();
    void close();
    void RefrStatus();
    void timeChange(float secondsLeft);
    void setRankBtnStatus(bool enabled);
    void ValueTitChange(int activityIndex);

    // RankTower.cpp
    void TowerBtnChange(bool awardView);
    void ChangeTowerHero();
    void switchTowerView();
    void claimTowerAward();

    engine::Weak<engine::Node> m_pBoard;  // the right half, so that x = 0 is the middle
    engine::Weak<engine::Menu> m_pMenu;
    engine::Weak<engine::Sprite> m_pTitle;
    engine::Weak<engine::Label> m_pValueTitle;
    engine::Weak<CUIButton> m_pRankBtn;  // refreshes a list, or claims the tower's reward
    engine::Weak<engine::Sprite> m_pRefreshTitle;
    engine::Weak<engine::Label> m_pCountdown;
    engine::Weak<CUIButton> m_pTowerBtn;
    engine::Weak<engine::Label> m_pTowerTime;
    engine::Weak<engine::Label> m_pTowerTip;

    std::vector<stScroRank> m_vecTabs;
    int m_nCurTab = 0;
    std::vector<stRefrTime> m_vecRefrTime;  // a tab each
    float m_fTowerCoolDown = 0;             // seconds until the server is asked to rank the tower anew
    bool m_bTowerAwardView = true;
    bool m_bTowerAwardDue = false;
};
