#pragma once

#include <array>

#include "foundation/NoTouchLayer.h"
#include "foundation/PlayerData.h"

/// The profile editor: nickname, phone number and portrait. It checks the input and sends it to the server, whose
/// acceptance changes the profile. The lobby opens and closes it.
class EditPortait : public CNoTouchLayer {
public:
    static EditPortait* create();

    bool init() override;
    void closeInputBox();

private:
    enum EnumInputBtn : int { kFirstPortrait = 0, kConfirm = 6, kClose = 8, kPaste = 9 };

    void createHeader(engine::Node* panel);
    void createFields(engine::Node* panel);
    void createButtons(engine::Node* panel);
    void PortaritSelect(int portrait);
    void menuCallBack(engine::Node* sender);
    void submit();

    engine::Weak<engine::EditBox> m_pNameBox;
    engine::Weak<engine::EditBox> m_pPhoneBox;
    std::array<engine::Weak<engine::Node>, kPortraitCount> m_portraits;
    engine::Weak<engine::Sprite> m_pSelectFrame;
    int m_nPortrait = 0;
};
