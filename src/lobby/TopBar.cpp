/*
 * Builds the bar across the top of the lobby and switches its state afterwards. buildTopBar()
 * creates two halves, a row of buttons and, if configured, the red packet button with its badge,
 * countdown and finger. hasButtonRow() decides the units: either the buttons hang on an unscaled
 * centre node and carry the fit ratio themselves, or they hang on the right half and share its
 * scale. setMenuUP() and selectRPBtnState() work on the nodes kept from that build, so it must
 * come first.
 */
#include "activities/ActRankLayer.h"
#include "foundation/Config.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

// The right half begins at the middle of the window, so a negative fraction sets the first button
// over the left half.
constexpr float kFirstButtonX = -0.647f;  // of a half's width
constexpr float kButtonPitch = 141;

/// suRes has its buttons in a row of their own between the two halves, which stand in the corners.
bool hasButtonRow() {
    return edition.is(Edition::kSuRes);
}

Vec2 buttonPosition(Size half, int index) {
    // The row is laid out about the centre node, 100 design units apart: index 0 stands at -250 r
    // and index 2 at -50 r.
    if (hasButtonRow()) return Vec2(100 * index - 250, 0) * Convertor::m_fEqualRatio;
    if (edition.is(Edition::kRoRes)) return half.point(-0.63f, 0.5f) + Vec2(138 * index, 0);
    return half.point(kFirstButtonX, edition.isTeVi() ? 0.45f : 0.3f) + Vec2(kButtonPitch * index, 0);
}

}  // namespace

void ClassicalMode::buildTopBar() {
    const auto [w, h] = Convertor::m_curSize;
    const float r = Convertor::m_fEqualRatio;

    auto left = addSprite(m_pTopRoot, edition.isTeVi() ? "upMenuDialogLeft.png" : "upMenuDialog0.png").scale(r);
    auto right = addSprite(m_pTopRoot, edition.isTeVi() ? "upMenuDialogRight.png" : "upMenuDialog0.png").scale(r);
    if (hasButtonRow()) {
        left.anchor(0, 1).at(0, h).flipX();
        right.anchor(1, 1).at(w, h);
    } else {
        // In te and vi too: moving the halves a point apart would be undone at once by the top-bar layout that follows.
        left.anchor(1, 0.5f).at(w / 2, 0.92f * h);
        right.anchor(0, 0.5f).at(w / 2, 0.92f * h).flipX(edition.isMirror());
    }
    m_pTopBarLeft = left;
    m_pTopBarRight = right;
    m_pTopCenterNode = addNode(m_pTopRoot).at(w / 2, 0.93f * h);

    Node* holder = hasButtonRow() ? m_pTopCenterNode.get() : right.get();
    auto menu = addMenu(holder);
    if (hasButtonRow()) menu.anchor(0.5f, 0.5f);
    for (int i = 0; i < std::ssize(m_pTopButtons); ++i) {
        // Slot i is tagged kRedPacketButton + i, so the tags must stay consecutive and in the
        // order of the pictures. Slot 0 shares its tag with the button from
        // buildRedPacketButton().
        auto button = addLobbyButton(menu, format("ui_button%d.png", i), kRedPacketButton + i);
        button.at(buttonPosition(right->size(), i));
        // The button's own scale is set inside this expression too; without this line it would
        // stay unfitted in the row.
        if (hasButtonRow()) addSprite(holder, "powerBtn.png").at(button.scale(r)->position()).scale(r).z(-1);
        m_pTopButtons[i] = button;
    }
    // The red packet button takes over the first slot, so the plain button there is hidden and
    // made deaf to taps.
    if (gameConfig().isRedPacket) place(m_pTopButtons.front()).hidden()->setEnabled(false);

    m_pRankEventButton = addLobbyButton(menu, "ZB_fishIcon.png", kRankButton)
                             .at(right->point(kFirstButtonX, 0.5f) + Vec2(2 * kButtonPitch, 0))
                             .hidden();
    // Measured from the corner piece, in the row of suRes it would stand above the window: it takes the third slot,
    // where it stands in the bars of the others.
    if (hasButtonRow()) place(m_pRankEventButton).at(buttonPosition(right->size(), 2)).scale(r);
    m_pRankEventButton->playBtnEffect(CUIButton::kEffectPulse, 1.0f, 1.2f);

    if (gameConfig().isRedPacket) buildRedPacketButton(holder, menu);
}

void ClassicalMode::buildRedPacketButton(Node* holder, Node* menu) {
    const bool video = gameConfig().isRedPacketForVideo();
    auto button = addLobbyButton(menu, video ? "VedioIcon.png" : "RP_Icon.png", kRedPacketButton);
    auto badge = addSprite(holder, "ui_one.png").z(1);
    auto countdown = addLabel(holder, "00:00", font::kBlueTime);
    auto finger = addSprite(holder, "icofinger.png").flipY().run(forever(bob({0, 50}, 0.23f)));

    if (hasButtonRow()) {
        const float r = Convertor::m_fEqualRatio;
        button.at(-250 * r, 0).scale(1.3f * r);
        badge.at(-225 * r, 10 * r).run(forever(pulse(1.2f * r, r, 1)));
        countdown.at(-250 * r, -60 * r).scale(0.8f * r);
        finger.at(-250 * r, -100 * r).scale(r);
    } else {
        button.at(edition.is(Edition::kRoRes) ? holder->point(-0.63f, 0.5f) : holder->point(kFirstButtonX, 0.37f));
        button.scale(video ? 1.2f : 1.5f);
        if (edition.isTeVi() && CDataMgr::player().m_strSwitchWM == "1") button.scale(1);
        badge.atFraction(-0.58f, 0.5f).run(badgePulse());
        countdown.atFraction(kFirstButtonX, -0.1f).scale(0.8f);
        finger.atFraction(kFirstButtonX, -0.5f);
    }
    button->setEnabled(false);

    // The members must be set before selectRPBtnState() runs: it returns at once while m_pRPButton
    // is null, and the button would stay disabled.
    m_pRPButton = button;
    m_pRPBadge = badge;
    m_pRPTimeLabel = countdown;
    m_pRPFinger = finger;
    selectRPBtnState(CDataMgr::player().bisRand);
}

void ClassicalMode::selectRPBtnState(bool waiting) {
    // No button exists when the configuration has no red packet, so callers may call this without
    // asking first.
    if (!m_pRPButton) return;
    m_pRPTimeLabel->setVisible(waiting);
    m_pRPBadge->setVisible(!waiting);
    m_pRPFinger->setVisible(!waiting);
    // Rests while it counts down, so that the next packet cannot be opened before its time.
    m_pRPButton->setEnabled(!waiting);
}

void ClassicalMode::setMenuUP() {
    if (CDataMgr::player().m_strSwitchWM == "0") {
        m_pTopCenterNode->setVisible(false);
        m_pTopBarLeft->setVisible(false);
        m_pTopBarRight->setVisible(false);
    } else {
        const auto [w, h] = Convertor::m_curSize;
        if (hasButtonRow()) {
            m_pTopBarLeft->setPosition({0, h});
            m_pTopBarRight->setPosition({w, h});
        } else {
            // These positions repeat those of buildTopBar(); change both together, or the bar
            // jumps when this runs.
            m_pTopBarLeft->setPosition({w / 2, 0.92f * h});
            m_pTopBarRight->setPosition({w / 2, 0.92f * h});
            m_pTopBarRight->setFlipX(edition.isMirror());
        }
        for (int i = 0; i < std::ssize(m_pTopButtons); ++i) {
            place(m_pTopButtons[i]).at(buttonPosition(m_pTopBarRight->size(), i)).visible(true);
        }
        // The loop has just made every slot visible, the first included, so it has to be hidden
        // again after it and not before.
        if (gameConfig().isRedPacket) place(m_pTopButtons.front()).hidden()->setEnabled(false);
    }
    m_pActRank->setBtnTit();
}
