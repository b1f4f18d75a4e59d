#pragma once

#include "foundation/AwardItem.h"
#include "foundation/EncryptValue.h"
#include "foundation/SkillType.h"

enum enRedPacketPrize : int {
    kRedPacketNone = 0,
    kRedPacketCoins = 1,
    kRedPacketDiamonds = 2,
    kRedPacketAim = 4,
    kRedPacketFreeze = 5,
    kRedPacketSpeed = 6,
};

/// The prize behind a red packet's card: a kind and its amount.
struct stRedPacketPrize {
    enRedPacketPrize type = kRedPacketNone;
    CEncryptValue<int> amount;

    bool isSkill() const { return type >= kRedPacketAim; }
    enSkillType skill() const { return static_cast<enSkillType>(type - kRedPacketAim); }
    /// The same prize as the server's prizes name it.
    enAwardItemType awardItem() const {
        if (isSkill()) return static_cast<enAwardItemType>(kAwardSkillAim + int{skill()});
        return type == kRedPacketDiamonds ? kAwardDiamonds : kAwardCoins;
    }
};

/// The prize of a roll of 1 to 100.
enRedPacketPrize getRPProbability(int roll);

/// Draws a prize; diamonds are left out once `diamondsToday` is past the daily limit.
stRedPacketPrize RedPacketRandNum(int diamondsToday);
