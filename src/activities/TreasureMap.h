#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "dialogs/BoardDlgId.h"
#include "foundation/NoTouchLayer.h"

class CUIButton;
class CUnlockBulletScorll;

/// The treasure board is open; the room plays its music meanwhile.
inline bool g_bIsGetTreasure = false;

/// The board on which a submarine's treasure run is cashed in: a light runs over the cells of a map, and a new cell
/// raises a bullet kind. The HUD creates one and keeps it; its nodes exist only while it is open.
class CTreasureMap : public CNoTouchLayer {
public:
    /// Maps are numbered 1 to 4; this stands for the one on show.
    enum TtasureMapTag : int { kShownMap = 0 };
    enum enConsolation : int { kNothing = 0, kCoins = 1, kDiamonds = 2, kCoupons = 3, kFragment = 4 };

    static CTreasureMap* create();
    CTreasureMap();
    ~CTreasureMap() override;

    bool init() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    // For the HUD.
    void setDrawVisible(bool visible);
    void setMapStart(bool draw);
    /// Collects a finished treasure run and starts its draw.
    void treasureReward();
    bool isMapUnlocked(int map) const;
    bool decideMapFinish(int map) const;

    // For the result boards, which show what the draw has credited.
    std::string PopUpreward() const;
    int setFragStar() const;
    engine::Sprite* getBulletImg() const;
    /// Moves on to the next map when the current one is complete.
    void JudgeMap();
    void showTreasureNotice(enBoardDlgId result);

    int m_nShownMap = 1;
    int m_nKindWon = 0;  // the bullet kind that the last new cell raised
    enConsolation m_consolation = kNothing;
    int m_nConsolationAmount = 0;
    engine::Weak<CUIButton> m_pDrawBtn;
    engine::Weak<engine::BitmapLabel> m_pTimeLabel;
    std::unique_ptr<CUnlockBulletScorll> m_pUnlockScorll;

private:
    // Progress (TreasureProgress.cpp).
    static int activeStar();
    void setDrawNum();
    bool setIndexTrea(int cell);
    void raiseBullets();
    /// Grants the consolation prize and returns its amount.
    int setRevord();
    /// Pays the coins for finishing the current map.
    void payFinishCoins();

    // The board (TreasureMap.cpp).
    void createBoard();
    void createButtons();
    void setMapShow();
    void changeTitle();
    void showFinishCoins(int coins);
    void treasureMapMoveChange(bool next);
    void menuCallBack(engine::Node* sender);

    // The running light (TreasureDraw.cpp).
    void startDraw();
    void scheduleStep(float interval);
    void runTreasureAct(float elapsed);
    int getRandom(int step) const;
    void tapToStop(engine::Vec2 point);
    void settleDraw();
    void treasureCallback();

    std::set<int> m_revealed;  // cells of the current map

    bool m_bDrawing = false;
    enBoardDlgId m_result = kDlgClose;  // the board of a draw that is credited and not shown yet
    bool m_bStopRequested = false;
    int m_nLitCell = 0;
    int m_nSteps = 0;
    int m_nTargetSteps = 0;
    int m_nSlowSteps = 0;

    engine::Weak<engine::Node> m_pContent;
    engine::Weak<engine::Sprite> m_pPicture;
    engine::Weak<engine::Sprite> m_pOverlay;
    std::vector<engine::Weak<engine::Sprite>> m_covers;
    engine::Weak<engine::Sprite> m_pLight;
    engine::Weak<engine::Sprite> m_pTitle;
    engine::Weak<engine::Sprite> m_pNotice;
    engine::Weak<engine::Sprite> m_pFinger;
    engine::Weak<engine::TextLabel> m_pProgressLabel;
    engine::Weak<engine::Node> m_pFinishLine;
    engine::Weak<engine::BitmapLabel> m_pPriceLabel;
    engine::Weak<engine::Sprite> m_pPriceIcon;
};
