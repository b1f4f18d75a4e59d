#pragma once

#include "foundation/SoundId.h"
#include "play/FortComponent.h"

/// The weapon of a mode, not yet hung on the cannon; null for a mode that is no weapon.
CFortComponent* makeWeapon(CFort& fort, enFortCOMType mode);

/// What sets one special weapon's show apart from another's.
struct stWeaponLook {
    enFortType fortType;
    const char* badge;
    enSoundId readySound;
    enSoundId voice;
    enShowMoneyType banner;
    float endDelay = 0;  ///< seconds for which the badge lingers
};

/// What all special weapons share: the badge that announces it, the swap of the barrel, and the win banner with
/// which it gives the cannon back. The subclasses say when it ends.
class CWeaponCOM : public CFortComponent {
public:
    void ready() override;
    void start() override;
    void stop() override;
    void abandon() override;
    void endNow() override;

protected:
    CWeaponCOM(CFort& fort, const stWeaponLook& look);

    bool isPlayers() const;
    virtual void callFuncStart();
    virtual void callFuncEnd();

private:
    const stWeaponLook& m_look;
    engine::Weak<engine::Sprite> m_pBadge;
};

/// A weapon that fires freely until its countdown, which starts with the first shot, has run out.
class CTimedCOM : public CWeaponCOM {
public:
    void start() override;
    void update(float dt) override;
    void stop() override;

protected:
    CTimedCOM(CFort& fort, const stWeaponLook& look);
    void callFuncStart() override;

private:
    engine::Weak<engine::BitmapLabel> m_pTimeLabel;
    float m_fRunTime = 0;
    int m_nDuration = 0;  ///< whole seconds on the countdown; it shows 0:00 for one more
};

/// A weapon of a single shot, with whose end it ends.
class COneShotCOM : public CWeaponCOM {
public:
    void onShot() override { m_bCanFire = false; }

protected:
    using CWeaponCOM::CWeaponCOM;
};

/// The two beams: the straight one, which strikes once, and the link cannon's, which the cannon runs and ends.
class CCannonCOM : public COneShotCOM {
public:
    CCannonCOM(CFort& fort, enFortCOMType mode);
    void stop() override;
    void abandon() override;

private:
    void showHelp(bool show) const;
};

/// The seat's own bullets, paying double.
class CDoubleTime : public CTimedCOM {
public:
    explicit CDoubleTime(CFort& fort);
};

/// The harpoon gun.
class CYeChaCOM : public CTimedCOM {
public:
    explicit CYeChaCOM(CFort& fort);
};

/// The cannon field: four side cannons join in, and all shells are free.
class CWanPaoCOM : public CTimedCOM {
public:
    explicit CWanPaoCOM(CFort& fort);
    void ready() override;
    void stop() override;
    void abandon() override;

    void ShowAimSpr(bool visible, engine::Vec2 point = {});

private:
    void dismissField();

    engine::Weak<engine::Sprite> m_pAimSprite;
};

/// The chain net.
class CLianSuoCOM : public COneShotCOM {
public:
    explicit CLianSuoCOM(CFort& fort);
    void stop() override;

private:
    void callFuncEnd() override;
};

/// The big net, which bursts into black holes.
class CYiWangCOM : public COneShotCOM {
public:
    explicit CYiWangCOM(CFort& fort);
};
