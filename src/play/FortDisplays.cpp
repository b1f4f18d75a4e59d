// What hangs around the player's cannon: win banners, the out-of-money offers, and the button of the bullet chooser.

#include "activities/SubmarineUI.h"
#include "dialogs/BoardDlgId.h"
#include "dialogs/BossNoticeLayer.h"
#include "dialogs/UnlockBulletScorll.h"
#include "foundation/DataMgr.h"
#include "foundation/Edition.h"
#include "foundation/FileManager.h"
#include "foundation/Global.h"
#include "foundation/SmallTools.h"
#include "foundation/Ui.h"
#include "hud/UIManager.h"
#include "play/Fort.h"
#include "play/GoldStack.h"
#include "play/PlayHelpers.h"
#include "play/PlayerManager.h"
#include "play/SceneManager.h"

using namespace engine;

namespace {

// Indexed by `type - kShowMoneyCannon`, so the icons must keep the order of the enum from
// `kShowMoneyCannon` to `kShowMoneyYiWang`.
constexpr const char* kWeaponIcons[] = {"ico_ChaoJi.png",  "ico_HuanLe.png", "ico_YeCha.png",
                                        "ico_LianSuo.png", "ico_WanPao.png", "ico_YiWang.png"};

constexpr int kZbPackItem = 22;
constexpr int kFirstTopUpItem = 25;

// Both buttons share `fortLockCallback`, which tells them apart by these tags alone;
// `kUnlockMarkTag` and `kPreviewTag` let a refresh find the lock button's children again.
constexpr int kLockButtonTag = 23;
constexpr int kDoubleGunButtonTag = 24;
constexpr int kUnlockMarkTag = 25;
constexpr int kPreviewTag = 101;
constexpr int kDoubleGunLevel = 1;
constexpr int kChooserLevel = 3;
constexpr int kUnlockMarkLevel = 4;

struct BulletPreview {
    const char* frame;
    float scale;
    const char* animation = nullptr;
    float pulseSeconds = 0;  // swells by 0.1; a preview with neither this nor an animation spins
    Vec2 anchor{0.5f, 0.5f};
};
// The row number is the bullet type stored in `CurBulletType`, so a row put in the middle would
// give the later types the wrong picture.
constexpr BulletPreview kBulletPreviews[kChoosableBulletCount] = {
    {"Bullet_Net_Open_001.png", 0.3f, nullptr, 0.4f},
    {"Bullet_FeiDan_001.png", 0.5f, "Bullet_FeiDan"},
    {"Bullet_NetLv08.png", 1.125f},
    {"Bullet_JiGuang_001.png", 0.375f, "Bullet_JiGuang"},
    {"Bullet_XueHua_001.png", 0.7f, nullptr, 0.6f},
    {"Bullet_NetChaZi_003.png", 0.55f, "Bullet_NetChaZi"},
    {"Bullet_NetOpenLv09_001.png", 0.525f, "Bullet_NetOpenLv09"},
    {"Bullet_Open_HeiDong_001.png", 0.3f, "Bullet_Open_HeiDong"},
    {"Bullet_NetLv20.png", 0.525f},
    {"Bullet_YouNengWang_001.png", 1, "Bullet_YouNengWang", 0, {0.5286f, 0.507f}},
};

// An animation wins over a pulse, and a row with neither spins. The first row, at scale 0.3,
// pulses between 0.4 and 0.3; the `Bullet_NetLv08.png` row turns.
Action previewMotion(const BulletPreview& preview) {
    if (preview.animation) return forever(animate(preview.animation));
    if (preview.pulseSeconds > 0) return forever(pulse(preview.scale + 0.1f, preview.scale, preview.pulseSeconds));
    return spin(1);
}

/// The face of the lock button, and its picture until the chooser opens.
const char* lockPicture() {
    return edition.isMo() ? "unlock.png" : "bullet_unlock.png";
}

constexpr float kTwinShift = 40;

// The search starts at entry 1, so a lock on entry 0 never counts. The list must hold at least one
// entry.
bool anyBulletLocked() {
    const auto& locked = CDataMgr::player().bBulletLocked;
    return std::find(locked.begin() + 1, locked.end(), true) != locked.end();
}

// The number is centred between two words that start 170 out on either side, so the wider word
// limits both halves. With words 60 and 90 wide the number gets 2 * (170 - 90 - 4) = 152.
void addWinnings(Node* banner, int amount) {
    constexpr float kEnds = 170;
    constexpr float kGap = 4;
    const bool rb = edition.is(Edition::kTeResRb);
    const float title = addSprite(banner, "ui_get.png").anchor(0, 0.5f).at(-kEnds, 0)->width();
    const float coins = addSprite(banner, "ui_money.png").anchor(1, 0.5f).at(kEnds, 0)->width();
    // A long amount is narrowed to the room between the two words, or the three would run into one another.
    const float room = 2 * (kEnds - std::max(title, coins) - kGap);
    addNumber(banner, amount, font::kScore).at(0, rb ? 12 : 15).scale(rb ? 1.2f : 1).fitWidth(room);
}

const stSubmarineInfo& addSubmarine(Node* banner, int index) {
    const stSubmarineInfo& submarine = clampedAt(CDataMgr::instance().m_stSubmarineInfo, index);
    addSprite(banner, submarine.strFrameName).at(-270, 0).scale(0.6f).rotation(90).flipY();
    return submarine;
}

// The record is read as already raised: a stored level of 5 is shown as going from 4 to 5. The
// upgrade sound belongs to this banner and does not depend on the caller's `sound`.
void addSubmarineLevelUp(Node* banner) {
    const int level = addSubmarine(banner, CUIManager::getSingletonPtr()->m_pSubmarineUI->m_nCurCard).nLevel;
    addSprite(banner, "GetSubLevelTit.png").anchor(0, 0.5f).at(-170, 0);
    addNumber(banner, level - 1, font::kScore).at(-50, 15).scale(1.5f);
    addNumber(banner, level, font::kScore).at(175, 15).scale(1.5f);
    playSound(kSoundUpgrade);
}

}  // namespace

// Winnings

void CFort::showGetMoneyUI(int amount, enShowMoneyType type, bool sound, float seconds, bool force) {
    if (m_nPlayerID != kSeatPlayer && !force) return;
    const bool ofWeapon = type >= kShowMoneyCannon && type <= kShowMoneyYiWang;
    // Unknown types leave before the banner count is raised, since no banner would follow to lower
    // it again.
    if (!ofWeapon && type != kShowMoneySubPayout && type != kShowMoneySubLevelUp) return;

    // Banners stack upward by the count of those showing: the first stands at 100, a second at
    // 160, a third at 220.
    auto banner = addNode(this).at(0, 100 + 60 * m_nMoneyUINum++).z(100);
    if (ofWeapon) {
        addSprite(banner, kWeaponIcons[type - kShowMoneyCannon]).anchor(1, 0.5f).at(-190, 0);
        addWinnings(banner, amount);
    } else if (type == kShowMoneySubPayout) {
        addSubmarine(banner, CDataMgr::player().nSubmairType.value());
        addWinnings(banner, amount);
    } else {
        addSubmarineLevelUp(banner);
    }
    if (sound && amount > 0) playSound(kSoundWinBanner);

    banner->run(repeat(jumpBy(2, {}, 20, 2), 3));
    // This timer runs beside the hops and alone decides when the banner goes, even if the three
    // rounds of hops are not over.
    banner->run(sequence(delay(seconds), call([this](Node* done) { removeMoneyUI(done); })));
}

// Pairs with the increment in `showGetMoneyUI`. A banner taken away by another route would leave
// the count too high, and later ones would stand 60 higher than they need to.
void CFort::removeMoneyUI(Node* banner) {
    --m_nMoneyUINum;
    banner->removeFromParent();
}

void CFort::setOnceTotalMoney(int amount) {
    if (m_pGoldStack && m_pGoldStack->CanGoldStack()) m_pGoldStack->playGoldStackEff(amount);
}

// `n` is a signed change. A spend above the balance ends at 0 instead of a debt: 3 held and `n` =
// -5 would give -2, so 0 is stored.
void CFort::setFortAddDiamond(int n) {
    CEncryptValue<int>& diamonds = CDataMgr::player().diamond;
    if (n < 0 && money::add(diamonds.value(), n) < 0) {
        diamonds.setValue(0);
        return;
    }
    diamonds.offset(n);
    CDataMgr::instance().saveData();
    if (CSceneManager::getSingletonPtr()->m_bInGame) CUIManager::getSingletonPtr()->setSubBtnIconStarus();
}

// Offers

void CFort::popNoMoney() {
    // Passing false skips the free-money timer and the fan edition's promotion, which belong to
    // running dry while firing.
    PopPackShow(false);
}

void CFort::PopPackShow(bool fromFire) {
    CUIManager* hud = CUIManager::getSingletonPtr();
    const CFileManager& files = CFileManager::getSingleton();
    const stPlayerData& player = CDataMgr::player();

    if (fromFire) {
        const stGameConfig& config = files.m_stGameConfig;
        // The free money comes on top of an offer, not in its place: the code goes on to open a
        // dialog after starting its timer.
        if (config.isFreeMR && !player.isFreeMReceOk && player.nFreeMRTimeIndex < config.FreeMoneyNum) {
            hud->setFreeMrTime();
        }
        if (edition.isFan()) return hud->showBoardDlg(kDlgPromotion);
    }

    // The first top-up comes before the other packs, but needs its switch, an unopened pack and an
    // item that billing knows. Next comes the ZB pack, while its first day number is 0 and billing
    // has item 22; the gold offer is the fallback.
    if (player.m_strSwitchXSLB == "1" && !player.m_bFirstPackOpen && files.isBillingExist(kFirstTopUpItem)) {
        hud->showBoardDlg(kDlgFirstTopUpOffer);
    } else if (player.nZBPackDayNum[0] != 0 || !files.isBillingExist(kZbPackItem)) {
        hud->showBoardDlg(kDlgGoldOffer);
    } else {
        hud->showBoardDlg(kDlgZbPackOffer);
    }
}

// The bullet chooser and its button

void CFort::initButtons() {
    const bool su = edition.is(Edition::kSuRes);
    const auto button = [this](const char* frame, bool flipped) {
        // Called once for each state of the button, because a node can have only one parent and
        // the two states cannot share a picture.
        const auto face = [frame, flipped] { return place(picture(frame)).flipX(flipped).get(); };
        return MenuItem::create(face(), face(), [this](Node* sender) { fortLockCallback(sender); });
    };

    m_pDoubleGunBtn = button("unlock.png", !su && !edition.isTeVi());
    m_pDoubleGunBtn->setEnabled(false);
    place(m_pDoubleGunBtn.get())
        .at(edition.isTeVi() ? Vec2{-145, -10}
            : su             ? Vec2{-185, 13}
                             : Vec2{-180, 15})
        .scale(edition.isTeVi() ? 0.97f : 1)
        .tag(kDoubleGunButtonTag);

    m_pLockBtn = add(addMenu(this).z(-35), button(lockPicture(), su)).tag(kLockButtonTag);
    // `refreshFortLockBtnState` looks this mark up by its tag without a null check, so it must be
    // added before the refresh at the end of this method.
    addSprite(m_pLockBtn, "text_unlock.png")
        .at(edition.isTeVi() ? Vec2{20, 20}
            : su             ? Vec2{50, 10}
                             : Vec2{55, 15})
        .scale(0.9f)
        .z(1)
        .tag(kUnlockMarkTag);
    m_eLockPlace = kLockBuilt;
    placeLockButton();
    refreshFortLockBtnState();
}

void CFort::placeLockButtonInRoom() {
    // Below level 1 the place stays as it was, so a button still at `kLockBuilt` keeps the
    // position it was built with.
    if (seatData().level >= kDoubleGunLevel) m_eLockPlace = kLockInRoom;
    placeLockButton();
}

/// Where the button stands beside the cannon alone: as it is built, once a room is entered, and after a weapon. The
/// button keeps its place on the screen when the cannon steps aside for its twin.
void CFort::placeLockButton() {
    if (!m_pLockBtn) return;
    const bool te = edition.isTeVi();
    const bool stepped = seatData().level > 0;
    Vec2 point;
    switch (m_eLockPlace) {
        case kLockBuilt:
            point = edition.is(Edition::kSuRes) ? Vec2{183, 15}
                    : te                        ? (stepped ? Vec2{100, 5} : Vec2{140, -10})
                                                : (stepped ? Vec2{141, 17} : Vec2{181, 17});
            break;
        // The room's step, 40 toward the cannon, would set the button on the cannon's plus button in the te and vi
        // editions and under the free-money bubble in the others: it keeps the place that it takes after a weapon.
        case kLockInRoom:
        case kLockBack: point = te ? Vec2{140, -10} : Vec2{181, 17}; break;
    }
    // For example, 181 becomes 141 while the cannon stands aside. The point is worked out afresh
    // from the table, so repeated calls do not add up the shift.
    m_pLockBtn->setPosition(standsAside() ? point - Vec2{kTwinShift, 0} : point);
}

void CFort::refreshFortLockBtnState() {
    if (!m_pLockBtn) return;
    const stPlayerData& player = seatData();
    m_pLockBtn->child(kUnlockMarkTag)->setVisible(player.level >= kUnlockMarkLevel && anyBulletLocked());
    // The old preview goes first, or each refresh would lay another picture over the last one.
    m_pLockBtn->removeChildByTag(kPreviewTag);

    // Until the chooser opens at level 3 the button shows its lock picture, whatever bullet type
    // is stored.
    if (player.level < kChooserLevel) {
        const bool su = edition.is(Edition::kSuRes);
        addSprite(m_pLockBtn, lockPicture())
            .at(m_pLockBtn->center() + (su ? Vec2{4, -4} : Vec2{}))
            .flipX(su)
            .tag(kPreviewTag);
        return;
    }
    const BulletPreview& preview = clampedAt(kBulletPreviews, player.CurBulletType);
    addSprite(m_pLockBtn, preview.frame)
        .anchor(preview.anchor.x, preview.anchor.y)
        .centered()
        .scale(preview.scale)
        .tag(kPreviewTag)
        .run(previewMotion(preview));
}

void CFort::fortLockCallback(Node* sender) {
    if (sender && sender->tag() == kDoubleGunButtonTag) {
        CUIManager::getSingletonPtr()->setAutoFire(true);
        const CFort* second = CPlayerManager::getSingleton().getLeftFort(m_nPlayerID);
        // `replaceFort` tests only this cannon for a weapon or a slide, so the held fire of the
        // second cannon, if there is one, has to be checked here.
        if (!m_bHoldFire && !(second && second->m_bHoldFire)) replaceFort();
    } else if (seatData().level >= kChooserLevel) {
        unlockBullet(true);
    }
}

void CFort::unlockBullet(bool showFinger) {
    // During a lesson the chooser opens even on a busy cannon, and one already open is rebuilt.
    // Otherwise either case refuses the tap.
    if (!CDataMgr::instance().m_bEduOn && (isBusy() || m_pUnlockScorll)) return;
    CGlobal::getSingleton().m_nBulletChooserMode = kChooserOnCannon;
    m_pUnlockScorll.reset();
    // The chooser's menu is a child of the cannon, so it is removed by tag as well as dropping the
    // object; a leftover would share its tag with the new menu.
    removeChildByTag(CUnlockBulletScorll::kMenuTag);
    m_pUnlockScorll = std::make_unique<CUnlockBulletScorll>();
    m_pUnlockScorll->initUnlockUI(this, showFinger);
}

void CFort::setBulletBtnEdu() {
    if (m_pUnlockScorll) m_pUnlockScorll->setEduBtn();
}

void CFort::releaseUnLockScorll() {
    if (!m_pUnlockScorll) return;
    // The button takes on the bullet now stored before it is shown again.
    refreshFortLockBtnState();
    m_pLockBtn->setVisible(true);
    m_pUnlockScorll.reset();
    removeChildByTag(CUnlockBulletScorll::kMenuTag);

    CDataMgr& data = CDataMgr::instance();
    if (data.m_bEduOn) {
        ClassicalMode::getSingletonPtr()->removeBlackLoad();
        // The lesson flag must fall with the chooser: while it is on, `unlockBullet` skips its
        // busy test and `onOutOfMoney` makes no offer.
        data.m_bEduOn = false;
        data.m_nEduNext = kTeachNone;
    }
}

// The double gun

void CFort::replaceFort() {
    // Not during a slide either, from whatever caller: a switch in mid-slide would leave the twins out of step.
    if (isBusy() || m_bMoving || seatData().level < kDoubleGunLevel) return;
    CPlayerManager& seats = CPlayerManager::getSingleton();
    // The flag belongs to the seat, not to one cannon, so the same call switches the double gun on
    // and off.
    if (seatData().m_bDoubleGun) {
        seats.endDoubleGun();
    } else {
        seats.startDoubleGun();
    }
}

void CFort::callDoubleGunTrial() {
    // The flag is only read here, so the dialog opens again on each call for as long as it stays
    // 0.
    if (seatData().FirstDoubleGun != 0) return;
    CUIManager::getSingletonPtr()->showBoardDlg(kDlgDoubleGunTrial);
    CUIManager::getSingletonPtr()->showTurnTable(true);
}

void CFort::startDoubleGunTrial() {
    if (seatData().DoubleGunHelp != 0) return;
    // Set before the panel is built, so a later call returns at once and the help is shown a
    // single time.
    seatData().DoubleGunHelp = 1;
    BossNoticeLayer* help = BossNoticeLayer::create();
    // The panel hangs on the scene root, so it does not move with the cannon. The same constant
    // serves as its drawing order and its tag.
    CGlobal::sceneRoot()->addChild(help, kTagHelpPanel, kTagHelpPanel);
    help->show(true, BossNoticeLayer::kDoubleGunHelp);
}
