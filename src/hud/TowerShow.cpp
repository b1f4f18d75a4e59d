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

/// Pictures and numbers side by side, to be stamped and faded as one line.
Placed<Node> addLine(Node* parent, const std::vector<Node*>& words) {
    constexpr float kGap = 10;
    auto line = addNode(parent).anchor(0.5f, 0.5f);
    line->setCascading(true);
    float x = 0;
    for (Node* word : words) {
        if (word) x += add(line, word).anchor(0, 0.5f).at(x, 0)->bounds().size.width + kGap;
    }
    line->setSize({x - kGap, 0});
    return line;
}

Node* figure(const std::string& text, float scale) {
    return place(BitmapLabel::create(text, CGlobal::relativePath(font::kYellowNumber))).scale(scale);
}

/// "Next: Floor 7" or "Floor 7 cleared!".
Placed<Node> addFloorStamp(Node* parent, bool open, std::optional<int> floor) {
    return addLine(parent, {open ? picture("Stamp_TowerOpenTit.png") : nullptr, picture("Stamp_TowerLayerTit.png"),
                            floor ? figure(std::to_string(*floor), 2) : nullptr,
                            open ? nullptr : picture("Stamp_TowerCompTit.png")});
}

void callFuncPlaySoundEff01() {
    playSound(kSoundReward);
}

void callFuncPlaySoundEff02() {
    playSound(kSoundRewardShow);
}

void strike(Placed<Node> seal, float after, float stays) {
    const float r = ratio();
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
    auto group = addNode(parent).at(windowPoint(0.5f, 0.5f, {prize.x, -50})).scale(5 * r).z(kShowZ).hidden();
    auto icon = addSprite(group, prize.frame).at(0, 50).scale(scale);
    add(icon, Particles::create(CGlobal::relativePath("image/partStars.plist"))).centered().scale(0.5f);
    addNumber(group, prize.amount, font::kYellowNumber).at(0, -25).scale(scale);
    group.run(sequence(delay(kBeat * prize.beat), appear(), scaleTo(0.15f, r), call([] { callFuncPlaySoundEff02(); }),
                       delay(1), together(jumpTo(1.5f, target, 200 * r), scaleTo(1.5f, 0.4f * r)), call(prize.landed),
                       removeSelf()));
}

}  // namespace

void CUIManager::TowerSealEff(bool open, bool noNumber, bool nextFloor) {
    const float r = ratio();
    playSound(open ? kSoundTowerOpen : kSoundTowerDone);
    const int floor = money::add(player().m_nAllMissionNum.value(), nextFloor ? 1 : 0);
    addFloorStamp(m_pUILayer, open, noNumber ? std::nullopt : std::optional(floor))
        .at(windowPoint(0.5f, 1, {0, -150}))
        .scale(7 * r)
        .run(sequence(stamp(0.7f * r, r), delay(1), fadeOut(0.5f), removeSelf()));
}

void CUIManager::ActTower() {
    const stPlayerData& data = player();
    // A claim made in the tower panel leaves that panel open over the HUD.
    auto stage =
        m_pTowerTask->m_bShow ? addNode(CGlobal::sceneRoot()).z(kShowOverPanelZ) : addNode(m_pUILayer).z(kShowZ);
    stage.run(sequence(delay(5), removeSelf()));
    addColorLayer(stage, shade(120)).run(sequence(delay(1.5f), fadeTo(0.5f, 0), delay(1.2f), call([this](Node* dim) {
                                                      ActTowerCallback(dim);
                                                  })));

    strike(addFloorStamp(stage, false, data.m_nAllMissionNum.value()).at(windowPoint(0.5f, 0.5f, {0, 175})), 0, 2.5f);
    auto award =
        addLine(stage, {picture("TowerAwardTit.png"), figure(std::to_string(data.m_nTowerProgress.value()), 1.5f),
                        picture("TowerBonusTit.png"), figure(format("%d%%", getMapRewardCoeff() - 100), 1.5f)});
    strike(award.at(windowPoint(0.5f, 0.5f, {0, 115})), kBeat, 2);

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
    if (!level().m_bInGame) return;
    m_pTowerTask->OpenStampEff();
    FragFlyEff();
    TowerMapLimitPopDia();
}
