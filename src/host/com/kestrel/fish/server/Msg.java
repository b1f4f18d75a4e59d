package com.kestrel.fish.server;

/** Message ids. A request n is answered under n + 1; the pushes answer nothing. */
public final class Msg {
    public static final int LOGIN = 1;
    public static final int UPDATE_PROFILE = 3;
    public static final int GAIN_COUPONS = 5;
    public static final int EXCHANGE = 7;
    public static final int COUPON_RANK = 11;
    public static final int PUSH_SWITCHES = 13;
    public static final int ONCE_FLAG = 18;
    public static final int SYNC_MONEY = 20;
    public static final int PUSH_ACTIVITIES = 27;
    public static final int BARRAGE = 32;
    public static final int ACTIVITY_RANK = 34;
    public static final int TOP_UP_TOTAL = 38;
    public static final int TOP_UP_CLAIM = 42;
    public static final int MATCH_SCORE = 44;
    public static final int WHEEL_DATA = 46;
    public static final int WHEEL_SPIN = 48;
    public static final int CONTINUOUS_RECORD = 50;
    public static final int CONTINUOUS_CLAIM = 52;
    public static final int CONTEST_RESULT = 54;
    public static final int SERVER_DATE = 62;
    public static final int TOWER_DATA = 74;
    public static final int TOWER_CLAIM = 76;
    public static final int TOWER_RANK = 78;
    public static final int TOWER_AWARD = 80;
    public static final int GOLD_EGG = 84;
    public static final int FUSE_FRAGMENTS = 86;
    public static final int UNLOCK_SUBMARINE = 88;
    public static final int UPGRADE_SUBMARINE = 90;
    public static final int GAIN_FRAGMENTS = 98;
    public static final int MONTH_CARD = 100;
    public static final int DAILY_FLAG = 102;

    private Msg() {}
}
