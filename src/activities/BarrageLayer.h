#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/NoTouchLayer.h"

/// Comment lines that scroll across a room, and the small panel in which the player posts one or switches them off.
/// The HUD creates it on entering a room; leaving the room removes it. It takes only the touches on its panel, and all
/// of them during its tutorial step.
class BarrageLayer : public CNoTouchLayer {
public:
    static BarrageLayer* create();
    bool init() override;
    void update(float dt) override;
    bool touchBegan(const engine::Touch& touch) override;

    void creatInputBox();

private:
    using NodeRef = engine::Weak<engine::Node>;

    /// One row of the screen in which comment lines run, with the line that crosses it now.
    struct Lane {
        NodeRef line;  ///< null while the lane is free
        float crossingSeconds = 0;
    };

    // The lines (BarrageLayer.cpp)
    void initMember();
    void creatTTf();
    float drawFreeHeight() const;

    // The panel (BarragePanel.cpp)
    void addPanelButtons();
    void addInputField();
    void InputIsOk();
    void switchBrrage();
    void showSwitch();
    void closeInputBox();
    void closeCallFunc();
    void openCallFunc();
    void teachClosing();

    std::array<Lane, 5> m_lanes;
    float m_fElapsed = 0;
    float m_fNextLineTime = 0;
    std::optional<std::string> m_ownText;  ///< posted and not shown yet
    float m_fPostTime = 0;

    NodeRef m_pLeftHalf;
    NodeRef m_pRightHalf;
    engine::Weak<engine::Menu> m_pMenu;
    engine::Weak<engine::EditBox> m_pEditBox;
    engine::Weak<engine::MenuItem> m_pOkItem;
    engine::Weak<engine::MenuItem> m_pCloseItem;
    engine::Weak<engine::MenuItem> m_pSwitchItem;
    engine::Weak<engine::Sprite> m_pSwitchTitle;
    // The tutorial's dark layer, the lit copy of the switch, the close mark and the finger
    NodeRef m_pLesson;
    NodeRef m_pLessonCopy;
    NodeRef m_pLessonClose;
    NodeRef m_pLessonFinger;
};
