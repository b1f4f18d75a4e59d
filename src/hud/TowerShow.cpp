#include "activities/ActTowerTask.h"
#include "hud/HudCommon.h"

using namespace engine;
using namespace hud;

namespace {

constexpr int kShowZ = 50;
/// On the scene's root: between the tower panel and a popup dialog.
constexpr int kShowOverPanelZ = 23;
/// Seconds from one piece of the show to the next.
constexpr float kBeat = 0.3f;

void callFuncPlaySoundEff01() {
    playSound(kSoundReward);
}

void callFuncPlaySoundEff02() {
    playSound(kSoundRewardShow);
}

/// Where the floor's plate sits on the stamp, in fractions of the stamp's width.
float floorPlateX(bool open) {
    if (edition.is(Edition::kTeResRb)) return open ? 1.15f : 0.72f;
    if (edition.is(Edition::kTeResEn)) return open ? 1.35f : 0.2f;
    return open ? 1.3f : 0.61f;
}

/// The stamp of an opened or a cleared floor, and on it the floor's plate with, unless `floor` is empty, its number.
/// The plate and the number fade with the stamp.
struct FloorStamp {
    Placed<Sprite> seal;
    Placed<Sprite> plate;
};

FloorStamp addFloorStamp(Node* parent, bool open, std::optional<int> floor) {
    auto seal = addSprite(parent, open ? "Stamp_TowerOpenTit.png" : "Stamp_TowerCompTit.png");
    seal->setCascading(true);
    auto plate = addSprite(seal, "Stamp_TowerLayerTit.png").atFraction(floorPlateX(open), 0.5f);
    plate->setCascading(true);
    if (floor) {
        addNumber(plate, *floor, font::kScore).atFraction(edition.is(Edition::kTeResEn) ? 0.4f : 0.5f, 0.7f).scale(2);
    }
    return {seal, plate};
}

/// A stamp of the reward show: it lands, stays and fades with all on it, and starts unseen.
void strike(Placed<Sprite> seal, float after, float stays) {
    const float r = ratio();
    seal->setCascading(true);
    seal.z(kShowZ).scale(7 * r).hidden().run(sequence(delay(after), appear(), stamp(0.7f * r, r),
                                                      call([] { callFuncPlaySoundEff01(); }), delay(stays), fadeOut(1),
                                                      removeSelf()));
}

struct Prize {
    std::string frame;
    int amount;
    float x;  // from the middle of the screen
    int beat;
    std::function<void()> landed = [] {};
};

void showPrize(Node* parent, const Prize& prize, Vec2 target) {
    const float r = ratio();
    const float scale = edition.isTeVi() ? 1.2f : 0.8f;
    const Vec2 middle = windowPoint(0.5f, 0.5f, {prize.x, 0});
    const auto pop = [&](Node* piece, Vec2 at) {
        place(piece).at(at).scale(5 * scale).z(kShowZ).hidden();
        return sequence(delay(kBeat * prize.beat), appear(), scaleTo(0.15f, scale));
    };
    const Vec2 flight = target - middle;
    auto icon = addSprite(parent, prize.frame);
    add(icon, Particles::create(CGlobal::relativePath("image/partStars.plist"))).centered().scale(0.5f);
    icon.run(sequence(pop(icon, middle + Vec2(0, 50 * r)), call([] { callFuncPlaySoundEff02(); }), delay(1),
                      jumpBy(1.5f, flight, 200 * r), call(prize.landed), removeSelf()));
    auto label = addNumber(parent, prize.amount, font::kYellowNumber);
    label.run(sequence(pop(label, middle - Vec2(0, 50 * r)), delay(1), jumpBy(1.5f, flight, 200 * r), removeSelf()));
}

}  // namespace

void CUIManager::TowerSealEff(bool open, bool noNumber, bool nextFloor) {
    const float r = ratio();
    playSound(open ? kSoundTowerOpen : kSoundTowerDone);
    const int floor = money::add(player().m_nAllMissionNum.value(), nextFloor ? 1 : 0);
    const auto [seal, plate] = addFloorStamp(m_pUILayer, open, noNumber ? std::nullopt : std::optional(floor));
    // Here the plate, and the number with it, starts to go a moment before the stamp.
    plate.run(sequence(delay(1.5f), fadeOut(0.5f)));
    seal.at(windowPoint(0.5f, 1, {open ? -100.f : 0.f, -150}))
        .scale(7 * r)
        .run(sequence(stamp(0.7f * r, r), delay(1), fadeOut(0.5f), removeSelf()));
}

void CUIManager::ActTower() {
    const stPlayerData& data = player();
    // The pieces hang on a stage of their own, which outlasts the dark layer: the last of them land after it is
    // gone. A claim made in the tower panel leaves that panel open over the HUD, so the stage goes above it.
    auto stage =
        m_pTowerTask->m_bShow ? addNode(CGlobal::sceneRoot()).z(kShowOverPanelZ) : addNode(m_pUILayer).z(kShowZ);
    stage.run(sequence(delay(5), removeSelf()));
    addColorLayer(stage, shade(120)).run(sequence(delay(1.5f), fadeTo(0.5f, 0), delay(1.2f), call([this](Node* dim) {
                                                      ActTowerCallback(dim);
                                                  })));

    strike(addFloorStamp(stage, false, data.m_nAllMissionNum.value()).seal.at(windowPoint(0.5f, 0.5f, {0, 195})), 0,
           2.5f);
    auto award = addSprite(stage, "TowerAwardTit.png").at(windowPoint(0.5f, 0.5f, {0, 115}));
    addNumber(award, data.m_nTowerProgress.value(), font::kYellowNumber).atFraction(0.36f, 0.5f);
    addLabel(award, format("%d%%", getMapRewardCoeff() - 100), font::kYellowNumber).atFraction(0.86f, 0.5f);
    strike(award, kBeat, 2);

    const bool withSkill = data.nTowerTaskSkillNum != 0;
    const int first = withSkill ? 3 : 2;
    std::vector<Prize> prizes = {
        {"gold_03.png", data.nTowerTaskMoney.value(), -200, first},
        {format("SubFrag%d.png", data.m_nTowerFragType), data.nTowerTaskStart.value(), 0, first + 1,
         [this] { subUpShortcutChange(); }},
        {"dimond2.png", data.nTowerTaskDiamond.value(), 200, first + 2, [this] { callFuncPopLb(); }},
    };
    if (withSkill) {
        prizes.push_back({skillFrame(data.nTowerTaskSkillID), data.nTowerTaskSkillNum, -400, 2});
        prizes.push_back({"callIcon1.png", data.nTowerTaskCall.value(), 400, 6});
    }
    for (const Prize& prize : prizes) showPrize(stage, prize, getCallOrFortPoint(kPointSeat, kSeatPlayer));
}

void CUIManager::ActTowerCallback(Node* dimLayer) {
    dimLayer->removeFromParent();
    m_pTowerTask->m_bClaimLock = false;
    m_pTowerTask->OpenStampEff();
    FragFlyEff();
    TowerMapLimitPopDia();
}
