// Where everything stands on the submarine panel, in design points from the middle of the screen.

#include "activities/SubmarineUI.h"
#include "activities/SubmarineView.h"
#include "dialogs/DialogUi.h"
#include "foundation/ActionManager.h"
#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/UIButton.h"
#include "foundation/Ui.h"

using namespace engine;

namespace {

// Title colour of the right-hand box; addValue() gives the figures their yellow.
constexpr Color kTitleOrange{255, 125, 0};
constexpr float kTextSize = 18;
// The window through which the cards are seen. Its width also centres the clip node, and half its
// height is the line on which the pictures stand.
constexpr Size kCardViewSize{335, 220};
/// The carousel and all that belongs to the card stand left of the middle, the card's figures in one box right.
constexpr Vec2 kLeftHalf{-110, 0};
constexpr Size kRightBoxSize{250, 500};
constexpr Vec2 kRightBox{338, -25};
// Used twice, for the box on the root and for the buttons on the menu, which have different
// parents and so cannot share one node's position.
constexpr Vec2 kFusionBox = kLeftHalf + Vec2{0, -250};

// Returns the plain node and not its background, so that content is placed from the box's own
// origin.
Placed<Node> addBox(Node* parent, Vec2 at, Size size) {
    auto box = addNode(parent).at(at);
    add(box, NineSlice::create("SubFusionBack.png", size));
    return box;
}

// Translations differ in length, so a title is held to the box's width less 24, which is 226
// points.
void addTitle(Node* box, const char* key, float y) {
    addText(box, localText(key), "Arial", kTextSize).color(kTitleOrange).at(0, y).fitWidth(kRightBoxSize.width - 24);
}

// Starts empty; showCard() fills in the text for the card on show.
Placed<TextLabel> addValue(Node* box, Vec2 at) {
    return addText(box, "", "Arial", kTextSize).color(kYellow).at(at);
}

}  // namespace

// Builds the panel once with placeholder texts; nothing in it is right until showCard() has run.
// Root and menu come first, because the create functions hang their nodes on them. The buttons
// share one handler, which tells them apart by tag, so each needs its own.
CSubmarineView::CSubmarineView(MenuItem::Handler onButton) : m_onButton(std::move(onButton)) {
    // SubUpEff() plays this animation by name, so it is registered before a level-up can ask for
    // it.
    CActionManager::addAction("SubUpEff", 8, 1.4f);
    const float ratio = Convertor::m_fEqualRatio;
    addColorLayer(this, shade(200)).z(-1);
    m_pRoot = addNode(this).at(Convertor::m_tCenterPt).scale(ratio);
    m_pMenu = addMenu(m_pRoot).z(1);

    // The root scales its children, so the half screen is divided by the same ratio: a centre of
    // (960, 540) at ratio 1.5 gives the corner as (640, 360).
    const Vec2 corner = Convertor::m_tCenterPt / ratio;
    addButton(m_pMenu, "returnUiBtn.png", "", m_onButton)
        .anchor(1, 1)
        .at(corner - Vec2{8, 8})
        .scale(edition.isMirror() ? 0.8f : 1.1f)
        .tag(CSubmarineUI::kTagReturn);

    createCurrencyBar();
    createLeftUI();
    createRightUI();
}

// The wells stand 250 points apart from x = -250 on. Their order is fixed by CurProperUpdate(),
// which writes coins, diamonds and coupons to indices 0, 1 and 2.
void CSubmarineView::createCurrencyBar() {
    for (int i = 0; Weak<BitmapLabel> & amount : m_currencies) {
        auto well = addSprite(m_pRoot, "Sub_RedDia.png").at(250 * (i - 1), 284);
        // The index goes up only here, after the well's position has used it.
        addSprite(well, format("DataIcon%d.png", i++)).atFraction(0.1f, 0.5f);
        amount = addLabel(well, "", font::kScore).at(well->point(0.58f, 0.5f) + Vec2{0, 7}).scale(0.8f);
    }
}

void CSubmarineView::createActSub() {
    addHalves(m_pRoot, "Submair_Base.png", kLeftHalf + Vec2{0, -44});

    // The clip rectangle starts at the node's origin, so the node is moved left by half the width,
    // 167.5 points, to centre the window on the left half.
    m_pCardView = add(m_pRoot, make<ClipNode>()).at(kLeftHalf + Vec2{-kCardViewSize.width / 2, -70});
    m_pCardView->setSize(kCardViewSize);
    m_pCardView->setClipRect({{}, kCardViewSize});
    // Changing cards moves only this strip; the window around it stays still.
    m_pStrip = addNode(m_pCardView);
    for (std::size_t row = 0; row < m_cards.size(); ++row) {
        const stSubmarineInfo& submarine = CDataMgr::instance().m_stSubmarineInfo[row];
        // Card and strip shift by the same pitch in opposite directions: row 2 stands two pitches
        // to the right, the strip then goes two pitches to the left, and the picture appears at
        // 150 in the window.
        const float x = kCardPitch * static_cast<float>(row);
        const float y = kCardViewSize.height / 2;
        m_cards[row].picture = addSprite(m_pStrip, submarine.strFrameName)
                                   .at(150 + x, y)
                                   .rotation(90)
                                   .scale(1.3f)
                                   .run(forever(animate(submarine.strAnimName)));
        // Made for each card; LuckSubmarine() hides it where the submarine is owned.
        m_cards[row].lock = addSprite(m_pStrip, "bullet_unlock.png").at(160 + x, y).scale(2);
    }

    addItem(m_pMenu, "arrow.png", m_onButton, grey(180)).at(kLeftHalf + Vec2{-202, 40}).tag(CSubmarineUI::kTagPrevious);
    // The same picture as the other arrow, mirrored by the negative x scale.
    addItem(m_pMenu, "arrow.png", m_onButton, grey(180))
        .at(kLeftHalf + Vec2{202, 40})
        .scale(-1, 1)
        .tag(CSubmarineUI::kTagNext);
}

void CSubmarineView::createCardDetails() {
    auto plate = addSprite(m_pRoot, "SubNameDia.png").at(kLeftHalf + Vec2{0, 214});
    m_pName = addText(plate, "", "Arial", 35).color(kYellow).atFraction(0.5f, 0.62f);

    m_pStarBar = addSprite(m_pRoot, "Submair_StarUnder.png").at(kLeftHalf + Vec2{8, 158}).scale(0.8f);
    // No position is given here: StarExch() sets it for each card, as the row of stars begins at a
    // different point on each.
    for (Weak<Sprite>& star : m_stars) star = addSprite(m_pStarBar, "Submair_star.png").rotation(15);

    m_pMainButton =
        addOkButton(m_pMenu, "BtnLuckTit.png", m_onButton).at(kLeftHalf + Vec2{0, -130}).tag(CSubmarineUI::kTagMain);
    // A child of the root, so its z of 2 has to exceed the menu's 1 for it to lie over the button.
    m_pMainFinger = addFinger(m_pRoot, {-20, 0}).at(kLeftHalf + Vec2{150, -130}).rotation(90).scale(0.8f).z(2);
    m_pPriceIcon = addSprite(m_pRoot, "dimond0.png").at(kLeftHalf + Vec2{-48, -62});
    // Anchored at its left edge, so a longer price grows away from the icon.
    m_pPrice = addText(m_pRoot, "", "Arial", 28)
                   .anchor(0, 0.5f)
                   .color(kYellow)
                   .stroke(kBlack, 2)
                   .at(kLeftHalf + Vec2{-22, -62});
}

void CSubmarineView::createFusionBox() {
    auto box = addBox(m_pRoot, kFusionBox, {440, 130});
    auto title = addSprite(box, "SubFusionTitDia.png").at(0, 62);
    addSprite(title, "SubFragIcon.png").atFraction(0.1f, 0.5f).scale(0.8f);
    addText(title, localText("SubFragSynth"), "Arial", kTextSize).atFraction(0.56f, 0.5f).fitWidth(190);

    // Centres the columns on star index 2: index 0 gives -130, index 2 gives 0 and index 4 gives
    // 130.
    const auto column = [](std::size_t star) { return 65 * (static_cast<float>(star) - 2); };
    for (std::size_t star = 0; star < m_fragmentCounts.size(); ++star) {
        addSprite(box, format("SubFrag%d.png", star)).at(column(star) - 6, 12).scale(0.9f);
        m_fragmentCounts[star] = addText(box, "", "Arial", kTextSize).stroke(kBlack, 1.5f).at(column(star) + 24, 30);
    }
    // These buttons belong to the menu and not to the box, so the box's position is added to each.
    for (std::size_t star = 0; star < m_fusions.size(); ++star) {
        Fusion& fusion = m_fusions[star];
        // The tag carries the star index, which menuCallback() gets back by subtracting
        // kTagFirstFusion.
        fusion.button = addButton(m_pMenu, "shortBlueBtn.png", "SubFusionGoldTit.png", m_onButton)
                            .at(kFusionBox + Vec2{column(star) - 6, -36})
                            .tag(CSubmarineUI::kTagFirstFusion + static_cast<int>(star));
        fusion.progress = addText(fusion.button, "0/0", "Arial", kTextSize).color(grey(210)).centered().z(2);
    }
}

void CSubmarineView::createLeftUI() {
    createActSub();
    createCardDetails();
    createFusionBox();
}

void CSubmarineView::createRightUI() {
    auto box = addBox(m_pRoot, kRightBox, kRightBoxSize);
    addTitle(box, "SubLevel", 228);
    // The level ends at -6 and its cap begins at -4, so that 9 and /20 read as one figure whatever
    // the number of digits.
    m_pLevel = addValue(box, {-6, 204}).anchor(1, 0.5f);
    m_pLevelCap = addValue(box, {-4, 202}).anchor(0, 0.5f).color(kWhite);
    addTitle(box, "SubFortTit", 176);
    m_pMultiplier = addValue(box, {0, 154});
    addTitle(box, "TreasureTime", 126);
    m_pTreasureTime = addValue(box, {0, 104});

    addTitle(box, "NextLevel", 76);
    m_pNextMultiplier = addValue(box, {0, 54});
    // Groups what has no meaning at the top level, so one call hides it all. The next multiplier
    // stays outside, as it then shows a text of its own.
    m_pNextStep = addNode(box);
    addSprite(m_pNextStep, "Sub_GreeArrow.png").at(-76, 30).rotation(-90).scale(0.65f);
    addText(m_pNextStep, localText("TreasureTime1"), "Arial", kTextSize).at(10, 30).fitWidth(150);
    addTitle(m_pNextStep, "DemandTit", 6);
    // Placed by setSubRightUiInfo(), since it moves aside when diamonds are needed too.
    m_pNeededFragment = addSprite(m_pNextStep, "SubFrag0.png").scale(0.75f);
    addText(m_pNeededFragment, "x1", "Arial", kTextSize).anchor(0, 0.5f).atFraction(1, 0.5f);
    m_pNeededDiamonds = addNode(m_pNextStep).at(10, -24);
    addSprite(m_pNeededDiamonds, "dimond1.png").scale(0.55f);
    m_pReformPrice = addText(m_pNeededDiamonds, "x1", "Arial", kTextSize).anchor(0, 0.5f).at(22, 0);

    addTitle(box, "TreaEfficien", -52);
    m_pEfficiency = addValue(box, {0, -74});
    addTitle(box, "TreasureJL", -100);
    // Indexed along with m_rewards, which must not have more entries than this list.
    constexpr std::array kRewardScales = {1.0f, 0.4f, 0.5f};
    // The pictures lie on one spot, and setRevordShow() leaves one of them visible.
    for (int i = 0; Weak<Sprite> & reward : m_rewards) {
        reward = addSprite(box, format("TreasureJL0%d.png", i + 1)).at(0, -128).scale(kRewardScales[i]);
        ++i;
    }
    // Their places depend on how many are shown, so setRevordShow() sets them.
    for (int star = 0; Weak<Sprite> & fragment : m_rewardFragments) {
        fragment = addSprite(box, format("SubFrag%d.png", star++)).scale(0.5f);
    }

    m_pLevelUpButton = addOkButton(m_pMenu, "SubUpGoldTit.png", m_onButton)
                           .at(kRightBox + Vec2{0, -212})
                           .scale(0.9f)
                           .tag(CSubmarineUI::kTagLevelUp);
    // Shown only while canLevelUp() holds for the card.
    m_pLevelUpFinger = addFinger(m_pRoot, {0, 20}).at(kRightBox + Vec2{-90, -212}).rotation(-90).scale(0.8f).z(2);
}
