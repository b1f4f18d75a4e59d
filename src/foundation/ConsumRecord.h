#pragma once

/// What money was spent on or came from, as told to the server.
enum enConsumRecord : int {
    kRecordDiamondPack = 1,
    kRecordGoldPack = 2,
    kRecordLuckyTurntable = 3,
    kRecordGJ = 4,
    kRecordGJBC = 5,
    kRecordTower = 6,
    kRecordSkill = 7,
    kRecordLevelUp = 8,
    kRecordLevelUpVip = 9,
    kRecordMoneyTree = 10,
    kRecordBullet = 11,
    kRecordTopUp = 12,
    kRecordCorona = 13,
    kRecordRedPacket = 14,
    kRecordBarrage = 15,
    kRecordJavaGrant = 16,
    kRecordZbPack = 17,
    kRecordWzPack = 18,
    kRecordBwPack = 19,
    kRecordSubIncome = 20,
    kRecordSubUp = 21,
    kRecordFirstPack = 22,
    kRecordMonthCard = 23,
    kRecordOnceGoldEgg = 24,
    kRecordTenGoldEgg = 25,
    kRecordTreasure = 26,
};

/// Remembers the player's diamonds and coins when it is made; send() reports them with the amounts after the change.
///
///     const ConsumRecord record;
///     fort->setFortAddDiamond(-price);
///     record.send(kRecordSkill);
class ConsumRecord {
public:
    ConsumRecord();

    /// `amount` is the price, which only the diamond and gold packs report.
    void send(enConsumRecord kind, float amount = 0) const;

private:
    int m_nDiamonds;
    int m_nCoins;
};
