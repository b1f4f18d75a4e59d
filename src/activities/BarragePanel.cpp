/*
 * Runs the panel for posting a comment or switching the lines off, and the tutorial step that
 * teaches its use. creatInputBox grows two halves out of the speaker button, the left with the
 * input field and the right with the menu; closeInputBox shrinks them, and closeCallFunc drops
 * them when the shrinking ends. A post reaches the scrolling lines through m_ownText and
 * m_fPostTime. In the tutorial the switch has to be pressed before the close button works.
 */
#include "activities/BarrageLayer.h"
#include "foundation/FileManager.h"
#include "foundation/GameText.h"
#include "foundation/JniMgr.h"
#include "foundation/StatiHelper.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kPostPrice = 50;
constexpr int kMostCharacters = 30;
constexpr int kLeftHalfTag = 9;
constexpr int kRightHalfTag = 10;
constexpr float kButtonScale = 0.65f;
constexpr float kTitleScale = 1.35f;
constexpr float kCloseScale = 0.85f;
constexpr float kLessonBobSeconds = 0.125f;  // each way: the lesson's finger goes up and back four times a second
constexpr float kHintRise = 190;             // from the lit copy of the switch to the bottom of its hint

/// The panel grows out of the speaker button and shrinks back into it.
Vec2 speakerPosition() {
    return windowPoint(0, 0, {60, 60});
}

const char* buttonFace(bool pressed) {
    if (edition.isTeVi()) return "OkButton.png";
    return pressed ? "ui_rectbtn1.png" : "ui_rectbtn.png";
}

Placed<MenuItem> addPanelButton(Node* menu, Vec2 position, MenuItem::Handler handler) {
    auto item = MenuItem::create(picture(buttonFace(false)), picture(buttonFace(true)), std::move(handler));
    return add(menu, item).at(position).scale(kButtonScale);
}

void chargeForPost(const std::string& text) {
    const auto item = Config::m_mapShopInfo.find(kItemBarrage);
    // Without the shop entry nothing is charged or reported, since the report needs its billing
    // price.
    if (item == Config::m_mapShopInfo.end()) return;

    // Created before the diamonds are spent and sent after, so that the record spans the change.
    const ConsumRecord record;
    CUIManager::getSingletonPtr()->spendDiamonds(kPostPrice);
    StatiHelper::isBuyPayFunc(kStatDiamondsSpent, item->second.billingPrice.value(), std::to_string(kItemBarrage));
    record.send(kRecordBarrage);
    if (level().isActivityType(kActivityBarrage)) {
        // Encoding keeps a quote in the text from ending the JSON string early.
        CJniMgr::sendNetMsg(kMsgBarrage, format(R"({"A1":"%s"})", CDataMgr::UrlEncode(text)));
    }
}

}  // namespace

bool BarrageLayer::touchBegan(const Touch& touch) {
    // The open panel takes the touches on it, so that they neither fire the cannon nor press a button under it.
    const bool onPanel = m_pLeftHalf && (m_pLeftHalf->hits(touch.location) || m_pRightHalf->hits(touch.location));
    return (onPanel || m_pLesson) && CNoTouchLayer::touchBegan(touch);
}

void BarrageLayer::creatInputBox() {
    // The halves stay until the shrinking is over, so a call during the closing animation does
    // nothing either.
    if (m_pLeftHalf) return;
    addTouchDispatcher();
    const float r = ratio();
    const Halves halves = addHalves(this, "ui_barr_bg.png", speakerPosition());
    // Overshoots to 1.2 times the final size, then settles. Both halves run the same action and so
    // stay joined.
    const Action open =
        sequence(together(scaleTo(0.3f, 1.2f * r), moveTo(0.3f, windowPoint(0.5f, 0, {0, 90}))), scaleTo(0.15f, r));
    // Only the left half carries the callback: the tutorial starts once, when the panel has come
    // to rest.
    m_pLeftHalf = halves.left.scale(0).z(2).tag(kLeftHalfTag).run(sequence(open, call([this] { openCallFunc(); })));
    m_pRightHalf = halves.right.scale(0).z(1).tag(kRightHalfTag).run(open);
    addPanelButtons();
    addInputField();
}

void BarrageLayer::addPanelButtons() {
    m_pMenu = addMenu(m_pRightHalf);
    m_pTouchTarget = m_pMenu.get();
    m_pCloseItem =
        addItem(m_pMenu, "X.png", [this](Node*) { closeInputBox(); }).at(m_pRightHalf->point(1, 1)).scale(kCloseScale);
    m_pOkItem = addPanelButton(m_pMenu, m_pRightHalf->point(0.7f, 0.7f), [this](Node*) { InputIsOk(); });
    addSprite(m_pOkItem, "ui_barr_inpu.png").centered().scale(kTitleScale);
    m_pSwitchItem = addPanelButton(m_pMenu, m_pRightHalf->point(0.7f, 0.26f), [this](Node*) { switchBrrage(); });
    m_pSwitchTitle = add(m_pSwitchItem, make<Sprite>()).centered().scale(kTitleScale);
    showSwitch();
}

void BarrageLayer::addInputField() {
    Node* half = m_pLeftHalf;
    // The field is wider than its half and reaches over the right one, which the left half's
    // higher z keeps from covering it.
    m_pEditBox =
        add(half, EditBox::create({1.4f * half->width(), 36}, "ui_barr_inBg.png")).atFraction(0.75f, 0.7f).z(10);
    m_pEditBox->setMaxLength(kMostCharacters);
    addSprite(half, "ui_barr_hint.png").atFraction(1, 0.35f);

    if (!level().isActivityType(kActivityBarrage) || !CGlobal::getSingleton().m_bOnline) return;
    addText(half, localText("ActBarrageTxt1"), "Arial", 20).color(kYellow).anchor(0, 0.5f).atFraction(0.16f, 0.18f);
    addSprite(half, "BarrGameTit.png").atFraction(0.83f, 1);
}

void BarrageLayer::InputIsOk() {
    // Both checks come before any change: with too few diamonds or an empty text the panel stays
    // open and nothing is charged.
    if (CDataMgr::instance().getSpendableDiamonds() < kPostPrice)
        return CUIManager::getSingletonPtr()->offerDiamonds(kPostPrice);
    std::string text = m_pEditBox->text();
    if (text.empty()) return showGameMessage(kTextBarrageEmpty);

    CFileManager& files = CFileManager::getSingleton();
    // A text that fails the check is replaced by a stock one, which is then shown, sent and
    // charged for like the player's own.
    if (!files.checkNickname(text)) text = files.getCheckBarrageText();
    // Posting switches the lines on, because update starts none while they are off.
    level().m_bBarrageOn = true;
    m_ownText = text;
    // Counts the delay from now: posted at 20 seconds, the text goes out with the first line due
    // at 21.5 or later.
    m_fPostTime = m_fElapsed;
    m_pEditBox->setText("");
    closeInputBox();
    chargeForPost(text);
}

void BarrageLayer::switchBrrage() {
    level().m_bBarrageOn = !level().m_bBarrageOn;
    showSwitch();
    // The lesson moves on at the first press; teachClosing then disables the switch, so this
    // happens once.
    if (m_pLesson) teachClosing();
}

void BarrageLayer::showSwitch() {
    m_pSwitchTitle->setFrame(level().m_bBarrageOn ? "ui_barr_open.png" : "ui_barr_clos.png");
}

void BarrageLayer::closeInputBox() {
    delTouchDispatcher();
    // The buttons rest while the panel shrinks, so a second press cannot post or close again.
    m_pMenu->setEnabled(false);
    const Action shrink = together(scaleTo(0.3f, 0), moveTo(0.3f, speakerPosition()));
    // The panel may still be growing. Left running, that action would work against the shrinking
    // and could end by starting the tutorial on a closing panel.
    m_pLeftHalf->stopAllActions();
    m_pRightHalf->stopAllActions();
    m_pLeftHalf->run(sequence(shrink, call([this] { closeCallFunc(); })));
    m_pRightHalf->run(shrink);

    CDataMgr& data = CDataMgr::instance();
    if (!data.m_bEduOn) return;
    for (Node* lesson : {m_pLesson.get(), m_pLessonCopy.get(), m_pLessonClose.get(), m_pLessonFinger.get()}) {
        // The lit copy is usually gone by now, removed by teachClosing, and its weak reference
        // then reads null.
        if (lesson) lesson->removeFromParent();
    }
    data.m_bEduOn = false;
    data.m_nEduNext = kTeachNone;
    player().m_bPlayTouch = true;
}

void BarrageLayer::closeCallFunc() {
    m_pRightHalf->removeFromParent();
    m_pLeftHalf->removeFromParent();
    // Null halves are what lets creatInputBox build the panel again.
    m_pLeftHalf = m_pRightHalf = nullptr;
}

// The tutorial: first the switch, then the close mark, each lit over the darkened panel.

void BarrageLayer::openCallFunc() {
    if (!CDataMgr::instance().m_bEduOn) return;
    // Of the panel's controls only the switch stays usable, so the lesson cannot be left early.
    m_pOkItem->setEnabled(false);
    m_pCloseItem->setEnabled(false);
    m_pEditBox->setTouchEnabled(false);
    const float r = ratio();

    // The dark layer at 3 covers the halves at 1 and 2. The copy at 4 and the finger at 5 stand
    // out above it, while the close mark waits beneath at 1 until teachClosing raises it.
    m_pLesson = addColorLayer(this, shade(200)).scale(2 * r).z(3);
    // Only a picture: the press goes through the touch target to the real switch in the menu.
    m_pLessonCopy = addSprite(this, buttonFace(false)).at(windowPoint(0.5f, 0, {220, 60})).scale(kButtonScale * r).z(4);
    addSprite(m_pLessonCopy, "ui_barr_clos.png").centered().scale(kTitleScale);
    m_pLessonClose = addSprite(this, "X.png").at(windowPoint(0.5f, 0, {314, 154})).scale(kCloseScale * r).z(1);
    m_pLessonFinger = addSprite(this, "icofinger.png")
                          .anchor(0.5f, 0)
                          .at(m_pLessonCopy->position() + Vec2(0, 20 * r))
                          .scale(1.2f)
                          .z(5)
                          .run(forever(bob({0, 50}, kLessonBobSeconds)));
    // Above the finger, which points down at the copy; it goes with the copy.
    addSprite(m_pLessonCopy, "enterBarrageTeach.png")
        .anchor(0.5f, 0)
        .at(m_pLessonCopy->center() + Vec2(0, kHintRise / kButtonScale))
        .scale(2 / (kButtonScale * r));
}

void BarrageLayer::teachClosing() {
    if (m_pLessonCopy) m_pLessonCopy->removeFromParent();
    m_pLessonClose->setZ(4);
    place(m_pLessonFinger).at(m_pLessonClose->position() + Vec2(0, 30 * ratio()));
    m_pCloseItem->setEnabled(true);
    m_pSwitchItem->setEnabled(false);
    addSprite(m_pLessonClose, "OpenBarrageTeach.png")
        .anchor(1, 0.5f)
        .atFraction(0, 0.5f)
        .scale(1.5f / (kCloseScale * ratio()));
}
