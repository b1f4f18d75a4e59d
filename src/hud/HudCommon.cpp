/*
 * Answers small questions about the player's state for the rest of the HUD, such as which gift
 * pack to offer or which submarine is active, and builds pieces that several HUD sources share.
 * The queries read the player data afresh on each call and keep nothing of their own. The builders
 * hand back a placed node, which the caller goes on to position, scale and tag.
 */
#include "hud/HudCommon.h"

#include "activities/RedPacketLayer.h"
#include "foundation/FileManager.h"
#include "foundation/SmallTools.h"

using namespace engine;

namespace hud {

bool isBarrageAllowed() {
    return gameConfig().isBarrage && player().m_strSwitchWM == "1" && !edition.is(Edition::kTeResRb);
}

int offeredGiftPack() {
    for (int pack = 0; pack < std::ssize(player().nZBPackDayNum); ++pack) {
        const bool bought = player().nZBPackDayNum[pack] != 0;
        // The packs' item numbers follow one another from kItemZbPack, so the index is also the
        // offset. A pack that is not on sale is passed over and the search goes on: with pack 0
        // bought and pack 1 off sale, pack 2 is still found.
        if (!bought && CFileManager::getSingleton().isBillingExist(kItemZbPack + pack)) return pack;
    }
    return -1;
}

RedPacketLayer* shownRedPacket() {
    auto* packet = CGlobal::screen<RedPacketLayer>(kTagRedPacket);
    // A packet that exists but is hidden counts as none.
    return packet && packet->isVisible() ? packet : nullptr;
}

const char* skillFrame(int skill) {
    static constexpr std::array kFrames = {"MenuBtn_Aim.png", "MenuBtn_Freeze.png", "MenuBtn_Speed.png"};
    return clampedAt(kFrames, skill);
}

const stSubmarineInfo* activeSubmarine() {
    const int index = player().nSubmairType.value();
    // The index is checked at both ends before it reaches the table, so a stored type of -1 gives
    // null.
    if (player().level < kSubmarineLevel || index < 0 || index >= kSubmarineCount) return nullptr;
    return &CDataMgr::instance().m_stSubmarineInfo[index];
}

int goldFishNeeded(int map) {
    // Maps count from 1 and the table from 0, so map 1 reads entry 0.
    return clampedAt(g_TreasuerGoldFishNum, money::subtract(map, 1));
}

void showSubmarine(Sprite* sprite, const stSubmarineInfo& submarine) {
    sprite->setFrame(submarine.strFrameName);
    sprite->run(forever(animate(submarine.strAnimName)));
}

Action stamp(float scale, float rebound) {
    constexpr float kStep = 0.15f;
    return sequence(scaleTo(kStep, scale), scaleTo(kStep, rebound), scaleTo(kStep, scale));
}

void showBubble(Node* bubble, std::function<void()> done) {
    // Drops what is left of an earlier showing, its `done` included. A bubble shown again thus
    // starts its 16 seconds anew (0.5 in, 15 still, 0.5 out) and is not hidden halfway by the old
    // run.
    bubble->stopAllActions();
    place(bubble).visible(true).opacity(0).run(sequence(fadeIn(0.5f), delay(15), fadeOut(0.5f), call(std::move(done))));
}

Placed<Node> addBoard(Node* parent) {
    auto board = addNode(parent).anchor(0.5f, 0.5f);
    board->setCascading(true);
    if (edition.isTeVi()) {
        board->setSize(addPicture(board, "spr/ui_levelup.spr").anchor(0, 0)->size());
    } else {
        // The popup board's box, which these editions draw as its right half.
        const Halves halves = addHalves(board, "ui_shopbox.png", {}, Halves::Mirrored::kLeft);
        // The two halves stand side by side: halves of 200 by 300 make a board of 400 by 300.
        board->setSize({2 * halves.size.width, halves.size.height});
        halves.left.centered();
        halves.right.centered();
    }
    return board;
}

Placed<Sprite> addFingerBelow(Node* button) {
    return addFinger(button).anchor(0.5f, 1).atFraction(0.5f, -0.2f).scale(1.2f).flipY();
}

Placed<TextLabel> addCaption(Node* parent, std::string_view text, std::string_view fontName, float fontSize) {
    return addText(parent, text, fontName, fontSize).color(kYellow).stroke({10, 25, 55}, 2);
}

}  // namespace hud
