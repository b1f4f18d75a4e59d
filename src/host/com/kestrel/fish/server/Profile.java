package com.kestrel.fish.server;

import java.net.URLDecoder;
import java.nio.charset.StandardCharsets;

/** Login, profile, coupons and the once-only and daily flags. Flags are numbered from 1. */
final class Profile {
    private static final int MONTH_CARD_DAYS = 30;

    private Profile() {}

    static Answer login(Visit visit) {
        Account account = visit.account();
        // The login repeats a coupon report that got no answer.
        creditCoupons(visit, visit.request().number(1));
        return withCoupons(Answer.ok(), visit)
                .withText("idLogin", account.id)
                .withText("gamePlayerID", account.id)
                .with("nickname", account.nickname)
                .with("nLevel", account.level)
                .with("goldNum", account.coins)
                .with("diamondNum", account.diamonds)
                .with("strbullet", account.bullets)
                .withText("strTime", visit.today())
                .withList("strOnceTag", account.onceFlags)
                .withList("strDailyData", account.day.flags)
                .with("nAllMissionNum", account.towerFloors)
                .with("nMoney", account.phoneMoney)
                .with("nDrawNum", account.eggDraws)
                .withList("strStar", account.fragments)
                .with("strSubData", Submarines.describe(account))
                .with("strTreasureData", "0,0," + account.monthCardEnd + ",0");
    }

    static Answer update(Visit visit) {
        try {
            visit.account().nickname = URLDecoder.decode(visit.request().text(1), StandardCharsets.UTF_8);
            return Answer.ok();
        } catch (IllegalArgumentException badEscape) {
            return new Answer(Answer.INVALID);
        }
    }

    static Answer syncMoney(Visit visit) {
        Account account = visit.account();
        account.coins = visit.request().number(1);
        account.diamonds = visit.request().number(2);
        account.level = visit.request().number(3);
        account.bullets = visit.request().text(4);
        return Answer.ok();
    }

    /** Always succeeds, since the game takes any refusal for a lost connection; the cap only cuts the amount. */
    static Answer gainCoupons(Visit visit) {
        creditCoupons(visit, visit.request().number(1));
        return withCoupons(Answer.ok(), visit);
    }

    static Answer setOnceFlag(Visit visit) {
        int flag = visit.request().number(1);
        int code = raise(visit.account().onceFlags, flag);
        int[] loginCoupons = visit.tables().prizes.loginCoupons;
        if (code == Answer.OK && flag <= loginCoupons.length) {
            visit.account().addCoupons(loginCoupons[flag - 1]);
        }
        return withCoupons(new Answer(code), visit).with("index", flag);
    }

    static Answer setDailyFlag(Visit visit) {
        return new Answer(raise(visit.account().day.flags, visit.request().number(1)));
    }

    static Answer startMonthCard(Visit visit) {
        visit.account().monthCardEnd = visit.today().plusDays(MONTH_CARD_DAYS - 1).toString();
        return Answer.ok();
    }

    static Answer date(Visit visit) {
        return Answer.ok().withText("strTime", visit.today());
    }

    private static int raise(int[] flags, int flag) {
        if (flag < 1 || flag > flags.length) {
            return Answer.INVALID;
        }
        int code = flags[flag - 1] == 0 ? Answer.OK : Answer.ALREADY_HAD;
        flags[flag - 1] = 1;
        return code;
    }

    private static void creditCoupons(Visit visit, int amount) {
        Account account = visit.account();
        int granted = Math.max(0, Math.min(amount, visit.tables().prizes.dailyCouponCap - account.day.coupons));
        account.day.coupons += granted;
        account.addCoupons(granted);
    }

    private static Answer withCoupons(Answer answer, Visit visit) {
        return answer.withText("coupon", visit.account().coupons)
                .withText("dCoupon", visit.account().day.coupons)
                .withText("mdCoupon", visit.tables().prizes.dailyCouponCap);
    }
}
