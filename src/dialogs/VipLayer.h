#pragma once

#include "activities/SwipePager.h"
#include "foundation/NoTouchLayer.h"

/// Where the money paid so far stands among the VIP thresholds; amounts are in hundredths.
struct stVipProgress {
    int reached = 0;  // 0 to 7: the top level still shows as 7 -> 8 with a full bar
    int missing = 0;
    float percent = 0;
};

/// The VIP page: the way to the next level on a bar, and the benefits of the eight levels on cards that the player
/// pages through. The lobby creates it; it removes itself.
class VipLayer : public CNoTouchLayer {
public:
    static VipLayer* create();
    static stVipProgress createBarDate();

    bool init() override;
    bool touchBegan(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

private:
    void createHeader(engine::Node* panel, const stVipProgress& progress);
    engine::Node* createVipContents(engine::Node* panel);
    void createButtons(engine::Node* panel);
    void NextPageSpec(bool next);
    void menuCallBack(engine::Node* sender);

    SwipePager m_pager;
};
