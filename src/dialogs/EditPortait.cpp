/*
 * Builds the profile form, checks what was typed and sends it to the server. init lays out the
 * header, the fields and the buttons on the left half of the backdrop, then marks the stored
 * portrait. Every button shares one handler that tells them apart by tag; a portrait press changes
 * only the local choice until submit passes the checks. Closing runs through the lobby, and
 * closeInputBox restores the shared flags.
 */
#include "dialogs/EditPortait.h"

#include <algorithm>
#include <optional>

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/GameText.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/StatiHelper.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

constexpr int kShadeTag = 21;
constexpr Size kFieldSize{220, 40};
constexpr const char* kFieldFrame = "EditBuleEnter.png";
constexpr int kMaxNameCharacters = 7;
// The box limits characters, while findFault limits bytes. At three bytes a character, as UTF-8
// needs for Chinese, seven characters fill exactly 21.
constexpr std::size_t kMaxNameBytes = 21;
constexpr int kMaxPhoneDigits = 11;

// The order carries the layout: odd values stand in the right column, values below kAccountField
// in the upper row. kPhoneField is 3, so it lands lower right. The value also picks the title
// picture, portTit0 to portTit3.
enum Field : int { kNameField, kLevelField, kAccountField, kPhoneField };

/// The fields stand in two columns and two rows, in fractions of the left half.
Vec2 fieldPosition(const Node* panel, Field field) {
    const bool right = field % 2 == 1;
    const bool upper = field < kAccountField;
    return edition.isTeVi() ? panel->point(right ? 1.55f : 0.7f, upper ? 0.64f : 0.44f)
                            : panel->point(right ? 1.58f : 0.62f, upper ? 0.7f : 0.5f);
}

Placed<EditBox> addEditBox(Node* panel, Field field, int maxCharacters, const std::string& text) {
    auto box = add(panel, EditBox::create(kFieldSize, kFieldFrame)).at(fieldPosition(panel, field)).z(10);
    box->setMaxLength(maxCharacters);
    box->setText(text);
    return box;
}

/// A field's title, in its column and row.
Vec2 titlePosition(const Node* panel, Field field) {
    // Either 0 or 1, so the sideways offset moves only the right-hand titles.
    const float column = field % 2;
    const bool upper = field < kAccountField;
    return edition.isTeVi() ? panel->point(0.28f, upper ? 0.65f : 0.45f) + Vec2{350 * column, 0}
                            : panel->point(0.2f, upper ? 0.7f : 0.5f) + Vec2{370 * column, 0};
}

void addReadOnlyField(Node* panel, Field field, const std::string& text, Vec2 textAt) {
    add(panel, NineSlice::create(kFieldFrame, kFieldSize)).at(fieldPosition(panel, field));
    // A long account number is narrowed to its frame.
    addText(panel, text, "Arial", 30).at(textAt).fitWidth(kFieldSize.width - 20);
}

// Returns the first fault found, or nothing when the input may be sent. Lengths are in bytes. An
// empty phone number passes, as it contains no character that is not a digit, so the number is
// optional.
std::optional<enGameText> findFault(const std::string& name, const std::string& phone) {
    if (name.size() <= 1) return kTextNameTooShort;
    if (name.size() > kMaxNameBytes) return kTextNameTooLong;
    if (!CFileManager::getSingleton().checkNickname(name)) return kTextNameForbidden;
    if (phone.find_first_not_of("0123456789") != std::string::npos) return kTextPhoneInvalid;
    return std::nullopt;
}

}  // namespace

EditPortait* EditPortait::create() {
    return engine::create<EditPortait>();
}

bool EditPortait::init() {
    if (!CNoTouchLayer::init()) return false;
    addColorLayer(this, shade(0)).tag(kShadeTag).run(fadeTo(0.4f, 200));
    auto root = addNode(this).at(Convertor::m_curSize.center()).scale(Convertor::m_fEqualRatio);
    // Everything stands on the left half and reaches over the right one.
    Sprite* panel = addHalves(root, "spr/Dialong.spr").left.z(1);

    createHeader(panel);
    createFields(panel);
    createButtons(panel);
    // Must follow createButtons, which fills the portrait array and creates the selection frame.
    // The clamp keeps a stored id within the array: -1 selects the first portrait, and an id past
    // the end selects the last.
    PortaritSelect(std::clamp(CDataMgr::player().nPortaritID, 0, kPortraitCount - 1));
    addTouchDispatcher();
    return true;
}

void EditPortait::createHeader(Node* panel) {
    const bool te = edition.isTeVi();
    addSprite(panel, "PlayEditTit.png").atFraction(1, te ? 0.9f : 0.87f);
    auto badge = addSprite(panel, edition.isMo() ? "VIP.png" : "EditVIP.png").scale(te ? 1 : 1.4f);
    badge.atFraction(te ? 0.45f : 0.4f, te ? 0.79f : 0.87f);
    auto vip = addSprite(badge, "VipTit.png").scale(0.5f).atFraction(0.4f, 0.5f);
    addNumber(vip, CDataMgr::player().m_nVipLevel, font::kYellowNumber).atFraction(1.3f, 0.5f);
}

void EditPortait::createFields(Node* panel) {
    const bool showPhone = gameConfig().isShowIphone;
    const auto& player = CDataMgr::player();
    for (const Field field : {kNameField, kLevelField, kAccountField, kPhoneField}) {
        addSprite(panel, format("portTit%d.png", field))
            .at(titlePosition(panel, field))
            .visible(field != kPhoneField || showPhone);
    }

    m_pNameBox = addEditBox(panel, kNameField, kMaxNameCharacters, player.m_strNickName);
    // Created even when it is hidden, because submit reads it in either case; the stored number
    // then goes back unchanged.
    m_pPhoneBox = addEditBox(panel, kPhoneField, kMaxPhoneDigits, player.PlayPhone).visible(showPhone);
    m_pPhoneBox->setPlaceholder(localText("phone"));
    const bool te = edition.isTeVi();
    // The level is shown one higher than it is stored, so 4 reads as 5; submit sends the stored
    // value.
    addReadOnlyField(panel, kLevelField, std::to_string(money::add(player.level, 1)),
                     panel->point(te ? 1.54f : 1.55f, te ? 0.64f : 0.7f));
    addReadOnlyField(panel, kAccountField, player.m_strGamePlayerID,
                     panel->point(te ? 0.69f : 0.6f, te ? 0.44f : 0.5f));
}

void EditPortait::createButtons(Node* panel) {
    const bool te = edition.isTeVi();
    const auto [w, h] = panel->size();
    const auto handler = [this](Node* sender) { menuCallBack(sender); };
    auto menu = addMenu(panel);
    m_pTouchTarget = menu;

    for (int i = 0; i < kPortraitCount; ++i) {
        // The tag is the portrait's index, and menuCallBack treats any tag it has no case for as a
        // portrait. Tags 0 to 5 are free for this; a seventh portrait would get 6, which is
        // kConfirm.
        auto button = addButton(menu, "portaitDialog.png", format("portrait%d.png", i), handler).tag(i);
        button.scale(te ? 0.9f : 1).at(te ? 0.35f * w + 100 * i : 0.22f * w + 120 * i, 0.27f * h);
        button->setNameScale(te ? 0.7f : 0.75f);
        m_portraits[i] = button;
    }
    // Has no place of its own until PortaritSelect moves it onto a button.
    m_pSelectFrame = addSprite(panel, "protaitDialogOK.png").scale(te ? 0.9f : 1);

    if (gameConfig().isShowPaste) {
        constexpr Vec2 kPasteScale{0.25f, 0.6f};
        auto paste = addButton(menu, "OkButton.png", "", handler).tag(kPaste).scale(kPasteScale.x, kPasteScale.y);
        paste.at(0.97f * w, 0.5f * h);
        auto label = addText(paste, localText("paste"), "Arial", 30).centered().z(1);
        // Undoes the button's squeeze, so that the word keeps its height, and narrows a word wider than the button
        // to inside its rim.
        constexpr float kLabelScale = 1.2f * kPasteScale.y;
        constexpr float kPasteRim = 24;
        // The label inherits the button's scale, so each wanted scale is divided by it. At full
        // size, 0.72 needs 0.72 / 0.25 = 2.88 across and 0.72 / 0.6 = 1.2 upwards. With a button
        // 200 wide and a word 76 wide, fitted is (200 - 48) * 0.25 / 76 = 0.5, which is smaller
        // and so sets the width.
        const float fitted = (paste->width() - 2 * kPasteRim) * kPasteScale.x / label->width();
        label.scale(std::min(kLabelScale, fitted) / kPasteScale.x, kLabelScale / kPasteScale.y);
    }
    addButton(menu, "OkButton.png", "OkTit.png", handler).tag(kConfirm).at(w, 0);
    addButton(menu, "X.png", "", handler).tag(kClose).at(te ? Vec2{1.8f * w, 0.8f * h} : Vec2{2 * w, 0.9f * h});
}

void EditPortait::PortaritSelect(int portrait) {
    m_nPortrait = portrait;
    // The button's position is relative to the menu and the frame's to the panel, so this relies
    // on both having the same origin.
    m_pSelectFrame->setPosition(m_portraits[portrait]->position());
}

void EditPortait::menuCallBack(Node* sender) {
    switch (sender->tag()) {
        case kConfirm: submit(); break;
        case kClose: ClassicalMode::getSingletonPtr()->removeEdit(); break;
        case kPaste: CJniMgr::sendEvent(kEventPaste); break;
        default: PortaritSelect(sender->tag() - kFirstPortrait); break;
    }
}

void EditPortait::submit() {
    const std::string& name = m_pNameBox->text();
    const std::string& phone = m_pPhoneBox->text();
    if (const auto fault = findFault(name, phone)) return showGameMessage(*fault);

    auto& data = CDataMgr::instance();
    auto& player = CDataMgr::player();
    StatiHelper::isStatFunc(kStatMessage, kMsgUpdatePlayerInfo);
    // The name and number are set aside in the edit fields, while the portrait goes into the
    // player data at once.
    data.m_strEditNickName = name;
    data.m_strEditPhone = phone;
    player.nPortaritID = m_nPortrait;
    // The name is free text and is URL-encoded, so a quote in it cannot end the JSON string. The
    // phone number goes in as typed, since findFault let only digits through.
    CJniMgr::sendNetMsg(kMsgUpdatePlayerInfo,
                        format(R"({"A1":"%s","A2":"%d","A3":"%d","A4":"%d","A5":"%s"})", CDataMgr::UrlEncode(name),
                               player.level, 0, m_nPortrait, phone),
                        1);
}

void EditPortait::closeInputBox() {
    CUIManager::getSingletonPtr()->m_bEditOpen = false;
    CGlobal::getSingleton().m_bExchangeIdle = true;
    ClassicalMode::getSingletonPtr()->setCovered(false);
    // Comes last, because the layer may be destroyed by it.
    removeFromParent();
}
