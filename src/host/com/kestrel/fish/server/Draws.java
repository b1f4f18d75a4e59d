package com.kestrel.fish.server;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** The prize wheel with its exchange list, and the golden eggs. */
final class Draws {
    private static final int SPIN_PRICE = 200;
    private static final int MAX_EGGS = 10;
    private static final int FIRST_EGG_FLAG = 17;
    private static final int ITEM_COUPONS = 5;
    private static final int ITEM_PHONE_MONEY = 8;
    private static final int ITEM_FIRST_FRAGMENT = 9;

    private Draws() {}

    static Answer wheelData(Visit visit) {
        Tables.Prizes prizes = visit.tables().prizes;
        List<Map<String, Object>> awards = new ArrayList<>();
        for (Tables.Prize prize : prizes.wheel) {
            int place = awards.size() + 1;
            awards.add(new TreeMap<>(Map.of("nIDAward", place, "nAwardLV", place, "nItemID", prize.item,
                    "nItemNum", prize.amount, "nAwardRandom", prize.weight, "nAllow", 1, "strName", prize.name)));
        }
        List<Map<String, Object>> offers = new ArrayList<>();
        for (Tables.Offer offer : prizes.exchange) {
            offers.add(new TreeMap<>(Map.of("nID", offer.id, "nItemID", offer.item, "strName", offer.name,
                    "nNum", offer.price, "nSort", prizes.exchange.size() - offers.size())));
        }
        return visit.during(Activities.WHEEL, run -> Answer.ok()
                .withList("strRecordData", spinsLeft(visit), prizes.dailySpins)
                .with("strAward", awards)
                .with("duihuanList", offers));
    }

    static Answer spin(Visit visit) {
        return visit.during(Activities.WHEEL, run -> {
            Account account = visit.account();
            if (account.coupons < SPIN_PRICE) {
                return new Answer(Answer.CANNOT_AFFORD);
            }
            if (spinsLeft(visit) == 0) {
                return new Answer(Answer.LIMIT_REACHED);
            }
            account.coupons -= SPIN_PRICE;
            account.day.spins++;
            List<Tables.Prize> wheel = visit.tables().prizes.wheel;
            int index = Tables.draw(wheel, visit.random());
            // The game adds the prize itself once the wheel stands, so it is told the coupons without it.
            Answer answer = Answer.ok().with("nAwardLevel", index + 1).with("nNowCoupon", account.coupons);
            book(account, wheel.get(index));
            return answer;
        });
    }

    static Answer exchange(Visit visit) {
        Account account = visit.account();
        for (Tables.Offer offer : visit.tables().prizes.exchange) {
            if (offer.id != visit.request().number(1)) {
                continue;
            }
            if (account.phoneMoney < offer.price) {
                return new Answer(Answer.CANNOT_AFFORD);
            }
            account.phoneMoney -= offer.price;
            return Answer.ok().withText("nMoney", account.phoneMoney);
        }
        return new Answer(Answer.INVALID);
    }

    static Answer smashEggs(Visit visit) {
        int eggs = visit.request().number(1);
        if (eggs != 1 && eggs != MAX_EGGS) {
            return new Answer(Answer.INVALID);
        }
        Account account = visit.account();
        List<Tables.Prize> table = visit.tables().prizes.goldEgg;
        List<Map<String, Object>> cards = new ArrayList<>();
        while (cards.size() < eggs) {
            Tables.Prize prize = table.get(Tables.draw(table, visit.random()));
            book(account, prize);
            cards.add(new TreeMap<>(Map.of("nItemID", prize.item, "nItemNum", prize.amount)));
        }
        // As with the coupons of a spin, the game adds this smash to the count itself.
        Answer answer = Answer.ok().with("nDrawNum", account.eggDraws).with("drawCardList", cards);
        account.eggDraws += eggs;
        account.onceFlags[FIRST_EGG_FLAG - 1] = 1;
        return answer;
    }

    private static int spinsLeft(Visit visit) {
        return Math.max(0, visit.tables().prizes.dailySpins - visit.account().day.spins);
    }

    /** Coins, diamonds and skills live in the game's save; the other prizes are the server's to keep. */
    private static void book(Account account, Tables.Prize prize) {
        int star = prize.item - ITEM_FIRST_FRAGMENT;
        if (prize.item == ITEM_COUPONS) {
            account.addCoupons(prize.amount);
        } else if (prize.item == ITEM_PHONE_MONEY) {
            account.phoneMoney = Account.plus(account.phoneMoney, prize.amount);
        } else if (star >= 0 && star < Account.STARS) {
            account.fragments[star] = Account.plus(account.fragments[star], prize.amount);
        }
    }
}
