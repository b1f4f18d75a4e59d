package com.kestrel.fish.server;

import java.time.LocalDate;
import java.time.format.DateTimeParseException;
import java.util.Arrays;
import java.util.Map;
import java.util.TreeMap;

/** All that the server knows of its one player. The fields are the layout of the state file. */
final class Account {
    static final int ONCE_FLAGS = 24;
    static final int DAILY_FLAGS = 21;
    static final int SUBMARINES = 5;
    static final int STARS = 5;
    static final int TOP_UP_TIERS = 5;
    static final int MAX_DAYS = 31;

    /** What starts afresh every day. */
    static final class Day {
        String date = "";
        int coupons;
        int spins;
        int matchScore;
        int towerTasks;
        int freeTowerTasks;
        int[] flags = new int[DAILY_FLAGS];
    }

    /** What starts afresh with every run of an activity. */
    static final class Progress {
        int run;
        int score;
        int previousScore;
        boolean previousAwardTaken;
        /** By top-up tier or by day of the run. */
        int[] claimed = new int[MAX_DAYS];
        int[] paid = new int[MAX_DAYS];
    }

    int id;
    String created;
    String nickname = "";
    int level;
    int coins;
    int diamonds;
    String bullets = "";
    int coupons;
    int couponsEarned;
    int phoneMoney;
    int eggDraws;
    int towerFloors;
    String monthCardEnd = "0";
    int[] onceFlags = new int[ONCE_FLAGS];
    int[] fragments = new int[STARS];
    int[] submarineOwned = new int[SUBMARINES];
    /** The levels at which the submarines start. */
    int[] submarineLevel = {1, 21, 21, 31, 31};
    Day day = new Day();
    Map<Integer, Progress> activities = new TreeMap<>();

    void addCoupons(int amount) {
        coupons = plus(coupons, amount);
        couponsEarned = plus(couponsEarned, amount);
    }

    /** A sum that stops at the largest int. */
    static int plus(int total, int amount) {
        return (int) Math.min(Integer.MAX_VALUE, (long) total + Math.max(0, amount));
    }

    /** Whether what was read from the state file can be worked with. */
    boolean isWellFormed() {
        return id > 0 && isDate(created) && nickname != null && bullets != null && monthCardEnd != null
                && has(onceFlags, ONCE_FLAGS) && has(fragments, STARS) && has(submarineOwned, SUBMARINES)
                && has(submarineLevel, SUBMARINES) && Arrays.stream(submarineLevel).allMatch(n -> n >= 1 && n <= 100)
                && day != null && has(day.flags, DAILY_FLAGS) && activities != null
                && activities.values().stream().allMatch(
                        p -> p != null && has(p.claimed, MAX_DAYS) && has(p.paid, MAX_DAYS));
    }

    private static boolean has(int[] numbers, int length) {
        return numbers != null && numbers.length == length;
    }

    private static boolean isDate(String text) {
        try {
            return text != null && LocalDate.parse(text) != null;
        } catch (DateTimeParseException notADate) {
            return false;
        }
    }
}
