// The contents of the prompt and reward boards.

#include "activities/ActCorona.h"
#include "activities/SubmarineRules.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/DialogUi.h"
#include "dialogs/LoginReward.h"
#include "foundation/Config.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/JniMgr.h"
#include "foundation/SmallTools.h"
#include "hud/UIManager.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

/// The prompts that are a text and nothing more.
struct PlainPrompt {
    enBoardDlgId id;
    // Passed to localText() each time the board is built, so the table can stay constexpr and hold
    // no translated text.
    const char* key;
    float fontSize;
};

// A new prompt that is only a text needs one row here and no case in createPrompt(). An id may
// have both: kDlgLeaveRoom takes its text from this table and sends its event from the switch.
constexpr PlainPrompt kPlainPrompts[] = {
    {kDlgExchangeTooPoor, "CallRemind1", 35},
    {kDlgRoomNeedsCoins, "prompt", 30},
    {kDlgShopNeedsDiamonds, "addDiamond", 30},
    {kDlgLeaveRoom, "ReturnUI", 35},
    {kDlgWheelNeedsCoupons, "ActCorona_BoardDlg", 35},
    {kDlgWheelNoSpins, "ActCorona_BoardDlg01", 35},
    {kDlgEggNeedsDiamonds, "NotDiamond", 35},
    {kDlgEggLocked, "EduLevelNotGE", 30},
    {kDlgSubLocked, "SubBtnLuck", 30},
    {kDlgTreasureLocked, "TreasureLock", 30},
};

// The first level that gets the second text for an outgrown room: level 14 still reads "NoMap1",
// level 15 reads "NoMap2".
constexpr int kOutgrownLevel = 15;
constexpr int kTowerSkipPrice = 200;
constexpr int kFreeMoneyVideoCoins = 10000;
constexpr int kRedPacketVideoCoins = 5000;

// Counts rooms from 0, so the last one is kRoomCount - 1, while the "MapArea" text keys count from
// 1.
int currentRoom() {
    return ClassicalMode::getSingletonPtr()->m_nCurMap;
}

// Names the current room through its key, room 0 being "MapArea1". The tower limit prompt and the
// next-room prompt share this text.
std::string towerLimitText() {
    return format(localText("TowerMapLimitTit"), CDataMgr::player().m_nAllMissionNum.value(),
                  localText(format("MapArea%d", currentRoom() + 1)));
}

std::string wheelPrizeText() {
    const ActCorona* wheel = ClassicalMode::getSingletonPtr()->m_pActCorona;
    // Prizes count from 1 and the award table from 0, so prize 3 reads entry 2. With no wheel the
    // text falls back to prize 1, entry 0.
    const int prize = wheel ? wheel->m_nPrizeIndex : 1;
    return format(localText("ActCorona_GetPrice"), prize,
                  clampedAt(CDataMgr::instance().m_stCoronaAwardInfo, prize - 1).strName);
}

void addServiceLine(Node* board, const char* key, const std::string& value, float y) {
    // An empty setting draws no line. The callers pass fixed heights, so the other line keeps its
    // place instead of moving up.
    if (value.empty()) return;
    addText(board, format(localText(key), value), "Arial", 20).wrap(320, Align::kLeft).color(kYellow).at(15, y);
}

/// The rows of a next-room text. Its second piece is the room's name, which ends the first row in red.
void addRoomRows(Node* board, const std::string& text) {
    constexpr float kRowPitch = 39;
    auto rows = addNode(board).at(-200, -10);
    if (edition.isTeVi()) rows.at(-175, edition.is(Edition::kTeResEn) ? -90 : 0).scale(0.9f);

    const auto pieces = SmallTools::split(text, '|');
    float firstRowEnd = 0;
    for (int i = 0; i < std::ssize(pieces); ++i) {
        // Pieces 0 and 1 share the first row, because max(i - 1, 0) is 0 for both. Piece 2 goes to
        // -39 and piece 3 to -78.
        auto label =
            addText(rows, pieces[i], "Arial", 30).anchor(0, -1).color(kYellow).at(0, -kRowPitch * std::max(i - 1, 0));
        // Kept for the next pass, where the name starts at the larger of 220 and this width plus
        // 10: a width of 150 leaves it at 220, a width of 260 moves it to 270.
        if (i == 0) firstRowEnd = label->width();
        // The room's name follows a long first piece rather than cover its end.
        if (i == 1) label.at(std::max(220.0f, firstRowEnd + 10), 0).color({255, 2, 0});
    }
}

/// `amountAt` is a fraction of the icon's size.
void addRewardLine(Node* board, const char* icon, int amount, Vec2 at, Vec2 amountAt) {
    // The number is added to the icon and not to the board, so its place is counted in icon sizes:
    // an x of 4 lies four icon widths along, whatever picture is used.
    auto line = addSprite(board, icon).scale(1.2f).at(at);
    addNumber(line, amount, font::kYellowNumber).scale(0.8f).atFraction(amountAt.x, amountAt.y);
}

}  // namespace

// Every kind other than kVideoFreeMoney gets the red packet amount. The prompt's text and the held
// grant both ask here, so the coins promised are the coins held.
int CBoardDlg::videoCoins() {
    return CGlobal::getSingleton().m_nVideoRewardKind == kVideoFreeMoney ? kFreeMoneyVideoCoins : kRedPacketVideoCoins;
}

// The first matching branch wins. The wheel and treasure ids share a title picture only in the Te
// and Mo editions; elsewhere they fail that test and fall through to "DialogTit.png".
void CBoardDlg::createPromptTitle(int id) {
    const bool te = edition.isTeVi();
    if (isAnyOf(id, kDlgExitGame, kDlgLeaveRoom, kDlgTowerSkipWait, kDlgFragmentFused, kDlgTowerRoomLimit,
                kDlgTreasureCell)) {
        addTitle("boardTitle_exitGame.png", 0, 130);
    } else if (id == kDlgRoomNeedsCoins) {
        addTitle("notEnMoneyTit.png", te ? 0 : -50, 70).scale(0.9f);
    } else if (id == kDlgGoodComment) {
        addTitle("CommentTit.png", 0, te ? 40 : 30).scale(te ? 0.9f : 1);
    } else if (isAnyOf(id, kDlgWheelPrize, kDlgTreasureConsolation, kDlgTreasureFinished) && (te || edition.isMo())) {
        addTitle("text_gxhd.png", 0, te ? 100 : 10);
    } else if (te) {
        addTitle("publicTit.png", 0, 50);
    } else {
        addTitle("DialogTit.png", 0, 100);
    }
}

// Returns the placed label so that a caller can go on to move or align it, as the wheel prize and
// the tower wait do.
Placed<TextLabel> CBoardDlg::say(std::string_view text, std::string_view fontName, float fontSize) {
    auto message = addMessage(this, text, fontName, fontSize);
    return edition.isTeVi() ? message.at(5, 0).scale(0.8f) : message;
}

void CBoardDlg::createPrompt(int id) {
    const auto& data = CDataMgr::instance();
    const auto& player = CDataMgr::player();
    createPromptTitle(id);
    for (const auto& prompt : kPlainPrompts) {
        // The loop does not stop at a match, so an id listed twice would draw two texts on top of
        // each other.
        if (prompt.id == id) say(localText(prompt.key), "Arial", prompt.fontSize);
    }

    // Adds what goes beyond a plain text. Ids that kPlainPrompts covers completely end in the
    // default case.
    switch (id) {
        case kDlgExchangeConfirm: say(format(localText("CallRemind2"), player.PlayPhone), "Arial", 35); break;
        case kDlgPhoneNeeded: say(localText("PhoneEdit"), "Arial", 30)->setAlign(Align::kLeft); break;
        case kDlgExitGame: LoginDayNumShow(); break;
        case kDlgLeaveRoom: CJniMgr::sendEvent(kEventLeaveRoomPrompt); break;
        case kDlgRoomOutgrown: say(localText(player.level >= kOutgrownLevel ? "NoMap2" : "NoMap1"), "Arial", 30); break;
        case kDlgRoomNeedsLevel:
            // The last room has a text of its own. Rooms count from 0, hence the comparison with
            // kRoomCount - 1.
            say(localText(currentRoom() == kRoomCount - 1 ? "NoMap4" : "levelNot"), "Arial", 30);
            break;
        case kDlgWheelPrize:
            say(wheelPrizeText(), "Arial", 35).at(0, -10);
            CUIManager::getSingletonPtr()->OpenFireWork(kFireworkCount);
            break;
        case kDlgGoodComment:
            addSprite(this, "CommentContent.png").at(0, -10).scale(edition.isTeVi() ? 0.8f : 0.9f);
            break;
        case kDlgPhoneAccepted:
            say(localText("CoronaMatter"), "Arial", 25);
            addServiceLine(this, "Dui_Service", gameConfig().telephoneNum, -75);
            addServiceLine(this, "Dui_qq", gameConfig().serviceQQ, -100);
            break;
        case kDlgTowerSkipWait:
            say(localText("TowerTimeWait"), "Arial", 35).at(5, 30)->setAlign(Align::kLeft);
            addText(this, localText("DemandTit"), "Arial", 35).color(kRed).at(-80, -50);
            addSprite(this, "DataIcon1.png").at(0, -50);
            // Only draws the price; nothing is charged while the board is being built.
            addNumber(this, kTowerSkipPrice, font::kScore).at(80, -40);
            break;
        case kDlgFragmentFused:
            say(localText("FragSuccessTit"), "Arial", 35).at(5, 30);
            addSprite(this, format("SubFrag%d.png", data.m_nSubLuckIndex)).at(-30, -50);
            addLabel(this, format("x%d", data.m_nSubLuckNum), font::kScore).at(50, -40);
            break;
        case kDlgSubNeedsFragment:
            // Uses addMessage() directly, so the shift and the 0.8 scale that say() applies in the
            // Te edition are left out. The text sits at 30 to leave room for the rows of
            // setSubFragSuff().
            addMessage(this, localText("SubUpLevelSuffDia"), "Arial", 25).at(5, 30);
            setSubFragSuff();
            break;
        case kDlgVideoReward:
            say(format(localText("VedioADMoney"), videoCoins()), "Arial", 35);
            // The video has been watched: its coins are on the disk until the board pays them, so that neither closing
            // the window nor a kill while it shows loses them.
            m_nHeldVideo = CDataMgr::instance().m_heldGrants.holdOnShow(stHeldVideoReward{videoCoins()});
            // Has to follow holdOnShow(): a save made before it would not contain the held coins.
            CDataMgr::instance().saveData();
            break;
        case kDlgTowerRoomLimit: say(towerLimitText(), "Arial", 30); break;
        case kDlgTreasureConsolation: createConsolation(); break;
        case kDlgTreasureCell: createCellReward(); break;
        case kDlgTreasureFinished: createMapFinished(); break;
        default: break;
    }
}

/// Tomorrow's login reward, as a reason to come back.
void CBoardDlg::LoginDayNumShow() {
    const int day = login::today();
    addSprite(this, "Tomorrow.png").at(0, 40).scale(0.8f);
    addSprite(this, "money0.png").anchor(1, 0.5f).scale(0.6f).at(-40, -30);
    addNumber(this, login::coins(day), font::kScore).at(40, -20);

    // Coins are shown on every day, and below them at most one more reward. Coupons are tested
    // first, so a day that passes both tests shows coupons and the two rows never overlap.
    if (login::CallShow(day)) {
        addSprite(this, "callIcon1.png").anchor(1, 0.5f).scale(0.6f).at(-40, -80);
        addNumber(this, login::coupons(day), font::kScore).at(40, -70);
    } else if (login::DiamondShow(day)) {
        addSprite(this, "DataIcon1.png").anchor(1, 0.5f).scale(0.8f).at(-55, -80);
        addNumber(this, login::diamonds(day), font::kScore).at(40, -70);
    }
}

// Draws what the next submarine step needs and leaves in m_fragmentSource where the player can get
// it. The diamond test comes last and overrides the fragment's source.
void CBoardDlg::setSubFragSuff() {
    const auto [fragment, price] = submarine::nextStep(CDataMgr::instance().m_nSubLevelUpIndex);

    addText(this, localText("NeedFrag"), "Arial", 25).color(kRed).at(-100, -30);
    addSprite(this, format("SubFrag%d.png", fragment)).at(10, -30);
    addLabel(this, "x1", font::kScore).anchor(0, 0.5f).at(55, -20);
    // Fragment 0 points to the tower and the others to no source. With fragment 0, a price of 50
    // and 30 spendable diamonds, this sets kTower and the last line then replaces it with kShop.
    m_fragmentSource = fragment == 0 ? FragmentSource::kTower : FragmentSource::kNone;
    // A step without a diamond price has no second row, and the source chosen above stands.
    if (price == 0) return;

    const bool mo = edition.isMo();
    addSprite(this, "dimond1.png").at(20, -90).scale(mo ? 0.5f : 1);
    addLabel(this, format("x%d", price), font::kScore).anchor(0, 0.5f).at(55, -80).scale(mo ? 1.4f : 1);
    if (CDataMgr::instance().getSpendableDiamonds() < price) m_fragmentSource = FragmentSource::kShop;
}

void CBoardDlg::createNextMapPrompt(int id) {
    constexpr const char* kKeys[] = {"MapOkOne", "MapOkTwo", "MapOkThree"};
    addTitle("nextLevelTit.png", 0, 100);
    if (CDataMgr::instance().m_bTowerMapLimit) {
        addMessage(this, towerLimitText(), "Arial", 30).scale(edition.isTeVi() ? 0.9f : 1);
    } else {
        // The id is turned into an index from 0, so the next-room ids must follow one another from
        // kDlgNextRoom1 in the order of kKeys, and an id past the third would read beyond the
        // array.
        addRoomRows(this, localText(kKeys[id - kDlgNextRoom1]));
    }
}

void CBoardDlg::createShowReward(int id) {
    const auto& data = CDataMgr::instance();
    const bool gift = id == kDlgGift;
    // A gift has no coupons, so the tower's count is not read for it and cannot add a third row to
    // a gift board.
    const int coupons = gift ? 0 : data.m_nTowerAwardCoupon;
    // Turns a distance below the top edge into a position from the board's centre: on a board 500
    // wide and 400 high, line(100) is x -100, y 100.
    const auto line = [this](float belowTop) { return Vec2{-0.2f * m_boxSize.width, m_boxSize.height / 2 - belowTop}; };

    const bool mo = edition.isMo();
    if (gift) {
        addTitle("DialogTit.png", 0, 120);
    } else {
        addTitle("text_gxhd.png", 0, mo ? 10 : 120);
    }
    // Two rows stand 120 and 200 below the top. With coupons there are three, moved up and closer
    // together at 100, 170 and 230.
    addRewardLine(this, "DataIcon0.png", gift ? data.m_nGiftGoldNum : data.m_nTowerAwardGold, line(coupons ? 100 : 120),
                  {4, 0.55f});
    addRewardLine(this, "DataIcon1.png", gift ? data.m_nGiftDiamondNum : data.m_nTowerAwardDiamond,
                  line(coupons ? 170 : 200), {4.1f, 0.55f});
    if (coupons) addRewardLine(this, "DataIcon2.png", coupons, line(230), mo ? Vec2{2.9f, 0.75f} : Vec2{3.43f, 0.55f});
}

void CBoardDlg::createPromoAD() {
    addPicture(this, "spr/promoAD.jpg").scale(0.7f).at(0, -12);
    // Measured from the box height, so the title stays 20 below the top edge whatever the size of
    // the board.
    addTitle("DialogTit.png", 0, m_boxSize.height / 2 - 20);
}
