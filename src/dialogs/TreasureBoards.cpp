// The three results of a treasure-map draw.

#include "activities/TreasureMap.h"
#include "activities/TreasureRules.h"
#include "dialogs/BoardDlg.h"
#include "dialogs/DialogUi.h"
#include "foundation/DataMgr.h"
#include "hud/UIManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

CTreasureMap& treasureMap() {
    return *CUIManager::getSingletonPtr()->m_pTreasureMap;
}

std::string finishedText() {
    // Map ids run from 1 to kMapCount; an id of 0 gives the name of map 1.
    const int map = std::clamp(CDataMgr::player().nDrawMapId, 1, treasure::kMapCount);
    return format(localText("FinishTitle"), localText(format("map%d", map)));
}

}  // namespace

// Reads the prize from the treasure map, so the draw must have settled its kind and amount before
// this board is built.
void CBoardDlg::createConsolation() {
    const CTreasureMap& map = treasureMap();
    addPrizeCaption(this, 0);
    addNumber(this, map.m_nConsolationAmount, font::kScore).at(-20, 10);
    addSprite(this, map.PopUpreward()).at(100, 0);

    auto& scene = *CSceneManager::getSingletonPtr();
    switch (map.m_consolation) {
        case CTreasureMap::kCoins: scene.runMoneyEffect(kSeatPlayer, kFountainSeconds); break;
        case CTreasureMap::kDiamonds: scene.runDiamondEffect(kSeatPlayer, kFountainSeconds); break;
        case CTreasureMap::kFragment: scene.playBonus(kBonusRing, 0, kSeatPlayer, map.setFragStar(), 0, false); break;
        // Other kinds are shown with their amount and picture but run no effect.
        default: break;
    }
}

void CBoardDlg::createCellReward() {
    const auto& player = CDataMgr::player();
    const CTreasureMap& map = treasureMap();
    CUIManager::getSingletonPtr()->OpenFireWork(kFireworkCount);
    // A finished map gets its title alone; neither the count of cells nor a bullet's gain follows.
    if (map.decideMapFinish(player.nDrawMapId)) {
        say(finishedText(), "Arial", 35).at(5, 20);
        return;
    }
    const int cells = treasure::map(player.nDrawMapId).cells();
    say(format(localText("TreasureReward"), player.m_nDrawMapNum, cells), "Arial", 35).at(5, 40);
    // Kind 0 means that no bullet type gained, so the board ends with the progress text.
    if (map.m_nKindWon == 0) return;

    // Gives the whole power, with the basic 100 included: a base of 20 and a level of 5 show as
    // 125% here, while the chooser's card says +25%.
    const int power = money::add(100 + kBulletBasePower[map.m_nKindWon], player.nBulletLevel[map.m_nKindWon]);
    addChild(map.getBulletImg());
    addSprite(this, "text_getcoins.png").at(60, -30);
    addLabel(this, format("%d%%", power), font::kBulletPower).scale(1.4f).anchor(0, 0.5f).at(10, -70);
}

void CBoardDlg::createMapFinished() {
    // nDrawMapId must still be the finished map's when this board is built.
    const int coins = treasure::map(CDataMgr::player().nDrawMapId).finishCoins;
    CUIManager::getSingletonPtr()->OpenFireWork(kFireworkCount);
    CSceneManager::getSingletonPtr()->runMoneyEffect(kSeatPlayer, kFountainSeconds);

    say(finishedText(), "Arial", 35).at(5, 20);
    addPrizeCaption(this, -70);
    addNumber(this, coins, font::kScore).at(-20, -60);
    addSprite(this, "gold_03.png").at(100, -60);
    // The second turn undoes the first, so a wing is back at its starting angle after each second
    // and does not drift.
    const auto rock = [](float degrees) {
        return forever(sequence(rotateBy(0.5f, degrees), rotateBy(0.5f, -degrees)));
    };
    // The two wings are one picture, mirrored on the left. Each is anchored at its inner lower
    // corner, 180 points from the board's centre, and turns about that corner.
    addSprite(this, "bonus_zhibang.png").z(-1).anchor(1, 0).at(-180, 0).flipX().run(rock(30));
    addSprite(this, "bonus_zhibang.png").z(-1).anchor(0, 0).at(180, 0).run(rock(30));
}
