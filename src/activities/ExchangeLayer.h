#pragma once

#include <vector>

#include "activities/ActivityPanel.h"

class CUIButton;

/// The list of goods for which the prize wheel's phone money can be traded. The wheel puts it on the scene's root;
/// it removes itself when it is closed or hands a chosen item on to the prompts.
class ExchangeLayer : public ActivityPanel {
public:
    static ExchangeLayer* create();

    bool init() override;

private:
    void addList(engine::Node* half);
    void createContents(float viewWidth);
    void addButtons(engine::Size half);
    /// Makes a handler that does nothing under the profile editor.
    static engine::MenuItem::Handler unlessEditing(std::function<void()> action);

    void scrollByCell(int cells);
    void select(int index);
    void exchange();
    static void callExchangeNum(int price);
    void dismiss();

    engine::Weak<engine::ScrollView> m_pList;
    engine::Weak<engine::Node> m_pListLayer;  // the cells, which scroll in m_pList
    // A cell each, in the list's order
    std::vector<engine::Weak<CUIButton>> m_vecButtons;
    std::vector<engine::Weak<engine::Node>> m_pNameLabels;
    std::vector<engine::Weak<engine::Node>> m_pPriceLabels;
    int m_nSelected = 0;
    engine::Weak<CUIButton> m_pExchangeBtn;
    engine::Weak<engine::Label> m_pTitleLabel;
};
