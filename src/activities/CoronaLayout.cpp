/*
 * Builds the prize wheel's panel and fills in its changing texts. buildCase lays out the board and
 * the menu, then has addWheel, addPrizeList and, where nothing can be exchanged, addRules hang
 * their parts on the left half. It ends with updateCorona, which writes the player's current
 * numbers into labels that are created empty. Prizes are numbered from 1, while the tables here
 * and in CDataMgr are indexed from 0.
 */
#include "activities/ActCorona.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/SmallTools.h"
#include "foundation/UIButton.h"

using namespace engine;

namespace {

/// Where a prize is written on the wheel. Sector s lies 30 s degrees counter-clockwise from the needle.
struct PrizePlace {
    int sector;
    // From the wheel's centre; its direction matches the sector, so sector 3, at 90 degrees, lies
    // straight up at (0, 115).
    Vec2 offset;
    Color color;
};

constexpr Color kGrand{255, 245, 255};
constexpr Color kOnGold{247, 2, 7};
constexpr Color kOnRed{255, 245, 0};

// In the order of m_stCoronaAwardInfo, as createCoronaPrize pairs the two by index. The first four
// entries, the grand prizes, sit in sectors 1, 4, 7 and 10, a quarter turn apart. No sector may
// appear twice, or two names would overlap and two prizes would share a stop.
constexpr std::array<PrizePlace, CDataMgr::kCoronaAwardCount> kPrizePlaces{{
    {1, {105, 65}, kGrand},
    {4, {-65, 105}, kGrand},
    {7, {-105, -65}, kGrand},
    {10, {65, -105}, kGrand},
    {2, {65, 105}, kOnGold},
    {3, {0, 115}, kOnRed},
    {5, {-105, 65}, kOnGold},
    {6, {-115, 0}, kOnRed},
    {8, {-65, -105}, kOnGold},
    {9, {0, -115}, kOnRed},
    {11, {105, -65}, kOnGold},
    {12, {115, 0}, kOnRed},
}};

// The length of this table also decides how many rows of the prize list are set in the larger
// type.
constexpr Color kTopPrizeColors[] = {kRed, {255, 176, 23}, {166, 216, 255}};
constexpr int kFirstColumnRows = 10;

}  // namespace

// Gives a sector, not degrees: prize 5 gives 2, which stands for 60 degrees. The prize must lie
// between 1 and kCoronaAwardCount, since it is used as an index without a check.
int ActCorona::setNewCoronaAngle(int prize) {
    return kPrizePlaces[prize - 1].sector;
}

// Phone money is held in hundredths, so 1250 is shown as 12.5. Dividing by 100.0 rather than 100
// keeps the fraction.
std::string ActCorona::phoneMoneyText() {
    return format(localText("ActCorona_money"), format("%.1f", CDataMgr::player().nPhoneMoney / 100.0));
}

// The order matters: m_pCaseLeft has to be set before the helpers that build on it, and the
// panel's menu has to exist before the first button is added.
void ActCorona::buildCase() {
    auto root = addBoard().tag(0);
    const Halves halves = addHalves(root, "ActCorona_case.png");
    m_pCaseLeft = halves.left.z(1).tag(2);
    halves.right.tag(3);
    Node* left = m_pCaseLeft;
    addSprite(left, "ActCorona_textcaseLeft.png").centered();
    // A fraction of 1 is the seam between the halves, and larger ones reach into the right half:
    // 1.5 is its middle, where the wheel stands.
    addSprite(left, "ActCorona_Tit.png").atFraction(1, 1);
    addWheel();

    addPanelMenu(root).z(1);
    auto spinButton =
        addButton(m_pMenu, "ActCorona_turnTable_pointer.png", "ActCorona_btnTit.png", [this](Node*) { startSpin(); });
    spinButton.at(halves.size.width / 2 + 8, -3).tag(5)->setBtnNamePos(-8, 2);
    m_pSpinBtn = spinButton;

    // Cleared first, because updateCorona takes a null pointer to mean that this panel has no
    // money text.
    m_pMoneyLabel = nullptr;
    if (CDataMgr::instance().m_nExchangeNum > 0) {
        m_pMoneyLabel = addText(left, "", "Arial", 25).wrap(320, Align::kLeft).atFraction(0.43f, 0.9f).color(kYellow);
        addButton(m_pMenu, "OkButton.png", "ui_btn_exchange.png", [this](Node*) { openExchange(); })
            .at(-0.7f * halves.size.width, 130)
            .tag(8);
    } else {
        addRules();
    }
    addPrizeList();

    auto coupon = addSprite(left, "CallIcon.png").anchor(1, 0).atFraction(1.99f, 0.01f);
    m_pCouponLabel =
        addLabel(coupon, "", font::kYellowNumber).atFraction(0.7f, edition.isTeVi() ? 0.4f : 0.3f).scale(0.7f);
    // Under the wheel rather than on it, where the plate would cover the inner ends of the longer prize names.
    auto plate = addSprite(root, "ActCorona_Textcase.png").at(150, -226).z(2);
    m_pSpinsLabel = addText(plate, "", "Arial", 15).centered().color({92, 7, 118});
    addSprite(left, "ActCorona_Fish.png").anchor(0.5f, 0).atFraction(1, 0);

    const auto close = [this](Node*) {
        if (!isEditorInTheWay()) closeInputBox();
    };
    addButton(m_pMenu, "X.png", "", close).anchor(1, 1).at(halves.size.point(1.05f, 0.55f)).tag(1);
    updateCorona();
}

void ActCorona::addWheel() {
    Node* half = m_pCaseLeft;
    const auto [w, h] = half->size();
    // The two lights mirror each other about the wheel's middle at 1.5: both lie 0.23 of the width
    // away from it, moved one unit inwards.
    m_pLights[0] = addSprite(half, "ActCorona_turnTableEff_001.png").at(1.27f * w + 1, h / 2).tag(6);
    m_pLights[1] = addSprite(half, "ActCorona_turnTableEff_001.png").at(1.73f * w - 1, h / 2).flipX().tag(7);
    setLightSpeed(1);
    m_pWheel = addSprite(half, "ActCorona_turnTable.png").atFraction(1.5f, 0.5f).tag(4);
    createCoronaPrize();
}

// The names are children of the wheel and so turn with it. Each is rotated to run along its own
// radius: sector 2 gives 300, a full turn less its 60 degrees.
void ActCorona::createCoronaPrize() {
    for (std::size_t i = 0; i < kPrizePlaces.size(); ++i) {
        const PrizePlace& where = kPrizePlaces[i];
        addText(m_pWheel, CDataMgr::instance().m_stCoronaAwardInfo[i].strName, "Arial", 15)
            .at(m_pWheel->center() + where.offset)
            .rotation(static_cast<float>(360 - 30 * where.sector))
            .color(where.color);
    }
}

void ActCorona::addRules() {
    Node* half = m_pCaseLeft;
    addText(half, localText("ActCorona_Tit"), "Arial", 25)
        .wrap(320, Align::kLeft)
        .atFraction(0.43f, 0.83f)
        .color(kYellow);
    for (int i = 0; const std::string& line : SmallTools::split(localText("ActCorona_Text"), '|')) {
        auto label = addText(half, line, "Arial", 20).wrap(320, Align::kLeft).atFraction(0.5f, 0.75f);
        // The second piece of the text gets a place of its own, further right and slightly lower,
        // which replaces the one just given.
        if (i++ == 1) label.at(half->point(0.5f, 0.725f) + Vec2(180, 0)).color(kYellow);
    }
}

void ActCorona::addPrizeList() {
    Node* half = m_pCaseLeft;
    addText(half, localText("ActCoronaPrice"), "Arial", 20)
        .wrap(200, Align::kLeft)
        .atFraction(0.3f, 0.64f)
        .color(kYellow);
    for (int i = 0; const stCoronaAwardInfo& prize : CDataMgr::instance().m_stCoronaAwardInfo) {
        const bool top = i < std::ssize(kTopPrizeColors);
        auto row = addText(half, format(localText("ActCoronaPriceNum"), prize.nAwardLV, prize.strName), "Arial",
                           top ? 25 : 20);
        row.wrap(300, Align::kLeft);
        if (top) {
            row.at(half->point(0.45f, 0.56f) - Vec2(0, 28 * i)).color(kTopPrizeColors[i]);
        } else if (i < kFirstColumnRows) {
            // The step counts from the top of the list, so the first row here, row 3, already
            // stands 69 below the base point.
            row.at(half->point(0.45f, 0.5f) - Vec2(0, 23 * i));
        } else {
            // The 161 is seven steps of 23. It lifts row 10 from 230 to 69 below the base point,
            // level with row 3 in the first column.
            row.at(half->point(0.9f, 0.5f) - Vec2(0, 23 * i - 161));
        }
        ++i;
    }
}

// Needs the labels that buildCase makes. It reads everything afresh from the player's data, so it
// can be called again after any change.
void ActCorona::updateCorona() {
    const stPlayerData& player = CDataMgr::player();
    m_pSpinsLabel->setText(
        twoLines(format(localText("ActCorona_GetPriceNum"), player.nActCoronaYetGetNum, player.nActCoronaGetNum)));
    m_pCouponLabel->setText(std::to_string(player.m_nCoupon.value()));
    if (m_pMoneyLabel) m_pMoneyLabel->setText(phoneMoneyText());
}
