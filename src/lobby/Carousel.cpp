// The ring of room cards: one in front, one to either side and one behind.

#include <cmath>

#include "foundation/Convertor.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/Global.h"
#include "foundation/Ui.h"
#include "lobby/ClassicalMode.h"

using namespace engine;

namespace {

/// The card in front and the cards beside it; the one behind stands in the front card's place.
constexpr float kFrontScale = 0.8f;
constexpr float kSideScale = 0.6f;
constexpr float kCardPitch = 300;
constexpr Color kSideTint = grey(128);
constexpr Color kTurningTint = grey(125);
// Equals the z that buildCarousel gives room 0, the first front card, and stays below
// kAboveCardsZ, so arrows and frame are drawn over every card.
constexpr int kFrontZ = kRoomCount;

/// The shot values between which a room's fish drop coupons; the first room drops none.
struct CouponRange {
    int low;
    int high;
};
constexpr std::array<CouponRange, kRoomCount> kCouponRanges{{{0, 0}, {500, 1000}, {1000, 5000}, {5000, 10000}}};

constexpr int kVipRoom = 3;
constexpr int kAboveCardsZ = 5;
constexpr float kSlideSeconds = 0.25f;
constexpr float kMinSwipe = 10;

// Writes the room's coupon range on its card, and a second line on the VIP room's card. The coupon
// line is created even when the switch is "0", merely hidden. The range is looked up by room, so
// room must lie within 0 to kRoomCount - 1.
void addCardCaptions(Node* card, int room) {
    const auto [low, high] = kCouponRanges[room];
    auto coupons = addText(
        card, format(localText("CallMinMaxNum"), CGlobal::getCallNum(low), CGlobal::getCallNum(high)), "Arial", 25);
    coupons.atFraction(0.5f, 0.33f).color(kYellow).visible(CDataMgr::player().m_strSwitchWM != "0");
    if (edition.isTeVi()) coupons.atFraction(0.5f, 0.27f).scale(0.9f);

    if (room != kVipRoom) return;
    // Further below the coupons than their own place, where the two lines would overlap.
    const float height = edition.isTeVi() ? 0.21f : edition.is(Edition::kSuRes) ? 0.25f : 0.27f;
    addText(card, localText("VipTower"), "Arial", edition.isTeVi() ? 23 : 21).atFraction(0.5f, height).color(kYellow);
}

// Each half moves one scaled unit towards the other, so the two overlap at the seam. The z of -50
// keeps them behind the cards.
void addPedestal(Node* root) {
    const float r = Convertor::m_fEqualRatio;
    const Halves halves = addHalves(root, "pedestal.png", Convertor::m_curSize.point(0.5f, 0.18f));
    halves.left.at(halves.left->position() + Vec2(r, 0)).scale(r).z(-50);
    halves.right.at(halves.right->position() - Vec2(r, 0)).scale(r).z(-50);
}

/// The film strips and the spotlight of suRes, each a picture and its mirror image.
void addSelectionFrame(Node* root) {
    const auto [w, h] = Convertor::m_curSize;
    const float r = Convertor::m_fEqualRatio;
    // The halves meet over the middle by as much as their places would leave between them, which would show a slit.
    const auto addPair = [&, w = w](const char* name, float overlap, float y, float scale, bool upsideDown) {
        const Halves halves = addHalves(root, name);
        halves.left.at(w / 2 + overlap * r, y).scale(scale * r).flipY(upsideDown);
        halves.right.at(w / 2 - overlap * r, y).scale(scale * r).flipY(upsideDown);
    };
    addPair("selecteBtn.png", 2, h / 2 - 200 * r, 1, false);
    addPair("select.png", 0, h / 2 - 150 * r, 0.7f, false);
    // The two strips stand equally far from 0.55 of the height, which is where buildCarousel
    // centres the front card in suRes. If that height changes, both have to move with it.
    addPair("Record.png", 1, 0.8f * h - 15 * r, 1.2f, false);
    addPair("Record.png", 1, 0.3f * h + 15 * r, 1.2f, true);
}

}  // namespace

// Adding the room count first keeps the remainder from turning negative. With four rooms, -1 gives
// 3 % 4 = 3, where a plain -1 % 4 would give -1; 4 gives 8 % 4 = 0.
int ClassicalMode::CardID(int offset) {
    return (offset + kRoomCount) % kRoomCount;
}

// Cards are appended in room order, because the other methods use the room number as index into
// m_vLevelBtns. The list must therefore be empty on entry, which clear() sees to; otherwise the
// new cards would land behind the old ones and never be looked up.
void ClassicalMode::buildCarousel() {
    const auto [w, h] = Convertor::m_curSize;
    const float r = Convertor::m_fEqualRatio;

    const Vec2 front = Convertor::m_curSize.point(0.5f, edition.is(Edition::kSuRes) ? 0.55f : 0.47f);
    for (int room = 0; room < kRoomCount; ++room) {
        LevelBtn card{.sprite = addPicture(m_pLobbyNode, format("bg/Background_00%d_mini.png", room)).tag(room)};
        if (room > 0 && !edition.is(Edition::kRoRes)) addCardCaptions(card.sprite, room);
        if (edition.isTeVi()) {
            m_pSceneEffects[room] = addSprite(card.sprite, "Scene_Effect_001.png")
                                        .at(card.sprite->point(1, 1) - Vec2(85, 13))
                                        .hidden()
                                        .run(forever(animate("Scene_Effect")));
        }
        // Room 1 on the right, room 2 behind the front card, room 3 on the left.
        const float offset = room < 2 ? kCardPitch * room : 600 - kCardPitch * room;
        // The offsets come to 0, 300, 0 and -300 for rooms 0 to 3, so room 2 shares the front
        // card's slot and only its lower z hides it.
        m_ptCardSlots[room] = front + Vec2(offset * r, 0);
        const bool inFront = room == 0;
        place(card.sprite)
            .at(m_ptCardSlots[room])
            .scale((inFront ? kFrontScale : kSideScale) * r)
            .color(inFront ? kWhite : kSideTint)
            .z(kRoomCount - room);
        card.inFront = inFront;
        m_vLevelBtns.push_back(card);
    }

    m_pCardMenu = addMenu(m_pLobbyNode).z(kAboveCardsZ);
    const float arrowY = (edition.is(Edition::kSuRes) ? 0.55f : 0.5f) * h;
    // MapArrow adds to m_pCardMenu, so the menu has to exist by now.
    m_pArrows[0] = MapArrow(false, {w / 2 - 170 * r, arrowY});
    m_pArrows[1] = MapArrow(true, {w / 2 + 170 * r, arrowY});

    // In roRes and suRes the frame pointer stays null, which flashRoomFrame tests for.
    if (!edition.is(Edition::kRoRes, Edition::kSuRes)) {
        m_pRoomFrame = addSprite(m_pLobbyNode, "chooseMap_001.png")
                           .at(w / 2, edition.isTeVi() ? 0.46f * h : 0.47f * h + 8 * r)
                           .scale(1.6f * r)
                           .z(kAboveCardsZ)
                           .hidden();
    }
    if (edition.isTeVi()) addPedestal(m_pLobbyNode);
    if (edition.is(Edition::kSuRes)) addSelectionFrame(m_pLobbyNode);
}

// Both arrows use one picture, turned by 180 degrees for the right one. The tag alone tells
// menuCallback which way to move.
MenuItem* ClassicalMode::MapArrow(bool flipped, Vec2 position) {
    return addItem(m_pCardMenu, "arrow.png", buttonHandler())
        .tag(flipped ? kRightArrow : kLeftArrow)
        .at(position)
        .scale(0.8f * Convertor::m_fEqualRatio)
        .rotation(flipped ? 180 : 0)
        .run(forever(glimmer(50, 180, 0.5f)));
}

void ClassicalMode::setButtonArrow(bool enabled) {
    for (MenuItem* arrow : m_pArrows) {
        // The pointers are null until buildCarousel has run, and setCovered may get here through
        // any pop-up.
        if (arrow) arrow->setEnabled(enabled);
    }
}

bool ClassicalMode::touchBegan(const Touch& touch) {
    m_ptTouchBegin = touch.location;
    return true;
}

// Tells a swipe from a tap by the horizontal travel alone. At a ratio of 1, going from x = 400 to
// 380 gives -20, a swipe to the next room; a travel of 9 either way counts as a tap. A tap enters
// a room only on the front card, so touching a side card does nothing.
void ClassicalMode::touchEnded(const Touch& touch) {
    m_ptTouchEnd = touch.location;
    if (isResting()) return;
    const float travel = m_ptTouchEnd.x - m_ptTouchBegin.x;
    if (std::abs(travel) >= kMinSwipe * Convertor::m_fEqualRatio) {
        LevelMoveChange(travel < 0 ? kNextRoom : kPreviousRoom);
        return;
    }
    for (int room = 0; room < std::ssize(m_vLevelBtns); ++room) {
        if (m_vLevelBtns[room].inFront && m_vLevelBtns[room].sprite->bounds().contains(m_ptTouchEnd)) {
            CardGoGame(room);
            return;
        }
    }
}

// Moves the selection one room round the ring: next from room 3 gives CardID(4) = 0, previous from
// room 0 gives CardID(-1) = 3. levelSpecial is called while m_nCurMap still holds the old room.
// The flag then turns away further moves until the transition ends.
void ClassicalMode::LevelMoveChange(LevelDir dir) {
    if (m_bInTransition) return;
    levelSpecial();
    m_nCurMap = CardID(m_nCurMap + (dir == kNextRoom ? 1 : -1));
    m_bInTransition = true;
    LevelSlide(dir, m_nCurMap);
}

// For a step from room 0 to room 1, step is -1: card 1 takes card 0's place in front, card 0 goes
// to card 3's on the left, card 3 to card 2's behind, and card 2 to card 1's on the right.
void ClassicalMode::LevelSlide(LevelDir dir, int target) {
    const int step = dir == kNextRoom ? -1 : 1;
    std::array<Vec2, kRoomCount> places;
    // All places are read before any card is set moving, so each move aims at where the neighbour
    // stood at the start.
    for (int room = 0; room < kRoomCount; ++room) places[room] = m_vLevelBtns[room].sprite->position();
    for (int room = 0; room < kRoomCount; ++room) {
        const int neighbour = CardID(room + step);
        Sprite* card = m_vLevelBtns[room].sprite;
        if (room == target) {
            // The target's neighbour is the card that was in front; it drops one step so that the
            // arriving card covers it.
            m_vLevelBtns[neighbour].sprite->setZ(kFrontZ - 1);
            // MapChange follows 0.35 seconds after the start: 0.25 for the slide and 0.1 of rest.
            // Only the target carries the call, so it runs once per slide.
            card->run(sequence(together(moveTo(kSlideSeconds, places[neighbour]),
                                        scaleTo(kSlideSeconds, kFrontScale * Convertor::m_fEqualRatio)),
                               delay(0.1f), call([this] { MapChange(); })));
            place(card).z(kFrontZ).color(kWhite);
        } else {
            CardSpecially(places[neighbour], room, kSlideSeconds, kSideScale * Convertor::m_fEqualRatio);
            card->setColor(kTurningTint);
        }
        m_vLevelBtns[room].inFront = room == target;
        if (edition.isTe()) m_pSceneEffects[room]->setVisible(room == target);
    }
    m_nFrontCard = target;
}

// Places cards by their distance from the front. Going from front card 0 to 2, card 2 takes slot
// 0, card 1 slot 3 on the left, card 0 slot 2 behind and card 3 slot 1 on the right. This works
// only while m_ptCardSlots describes the ring with m_nFrontCard in front.
void ClassicalMode::arrangeCards(int front) {
    if (front == m_nFrontCard) return;
    for (int i = 0; i < kRoomCount; ++i) {
        LevelBtn& card = m_vLevelBtns[CardID(front - i)];
        const bool inFront = i == 0;
        place(card.sprite)
            .at(m_ptCardSlots[CardID(m_nFrontCard - i)])
            .scale((inFront ? kFrontScale : kSideScale) * Convertor::m_fEqualRatio)
            .color(inFront ? kWhite : kSideTint);
        if (inFront) card.sprite->setZ(kFrontZ);
        card.inFront = inFront;
    }
    m_nFrontCard = front;
    if (!edition.isTe()) return;
    for (int room = 0; room < kRoomCount; ++room) m_pSceneEffects[room]->setVisible(room == front);
}

// Needed after the front card has changed and before the next arrangeCards, which reads the slots
// relative to m_nFrontCard. Call it when no slide is running, or positions from midway would be
// kept.
void ClassicalMode::keepCardPlaces() {
    for (int room = 0; room < kRoomCount; ++room) m_ptCardSlots[room] = m_vLevelBtns[room].sprite->position();
}

void ClassicalMode::CardSpecially(Vec2 position, int room, float seconds, float scale) {
    m_vLevelBtns[room].sprite->run(together(moveTo(seconds, position), scaleTo(seconds, scale)));
}

// Shows the frame, plays its animation once and hides it again through the callback.
void ClassicalMode::flashRoomFrame() {
    if (!m_pRoomFrame) return;
    m_pRoomFrame->run(sequence(appear(), animate("chooseMap"), call([this] { callFuncChooseMapEffEnd(); })));
}

void ClassicalMode::callFuncChooseMapEffEnd() {
    m_pRoomFrame->setVisible(false);
}
