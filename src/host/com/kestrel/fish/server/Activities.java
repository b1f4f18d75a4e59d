package com.kestrel.fish.server;

import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;
import java.util.stream.Collectors;
import java.util.stream.IntStream;

/** The calendar, the top-up claims and the scores that the activities report. */
final class Activities {
    static final int COUPON_RANK = 4;
    static final int BARRAGE = 5;
    static final int TOP_UP = 6;
    static final int MATCH = 7;
    static final int TOP_UP_RANK = 8;
    static final int CONTINUOUS_TOP_UP = 10;
    static final int CONTEST = 14;
    static final int TOWER = 15;
    static final int WHEEL = 16;

    private static final String COUPON_RANK_KEY = "allCoupon|allExpendCoupon";
    private static final int DAILY_TOP_UP = 10;

    private Activities() {}

    static Answer table(Visit visit) {
        List<Map<String, Object>> list = new ArrayList<>();
        for (Tables.Activity activity : visit.tables().calendar) {
            Visit.Run run = visit.runOf(activity);
            list.add(new TreeMap<>(Map.of(
                    "activityType", activity.type,
                    "activityID", activity.id,
                    "activityKeyName", activity.type == COUPON_RANK ? COUPON_RANK_KEY : "score",
                    "activityContent", activity.text,
                    "nRank", activity.ranked ? 1 : 0,
                    "strStartTime", run.start().toString(),
                    "strEndTime", run.end().toString())));
        }
        return Answer.ok().with("activityList", list);
    }

    static Answer claimTopUp(Visit visit) {
        return visit.during(TOP_UP, run -> {
            int[] claimed = run.progress().claimed;
            int tier = visit.request().number(2) - 1;
            if (tier < 0 || tier >= Account.TOP_UP_TIERS || claimed[tier] != 0) {
                return new Answer(Answer.ALREADY_HAD)
                        .withList("strRecordData", Arrays.copyOf(claimed, Account.TOP_UP_TIERS));
            }
            claimed[tier] = 1;
            return Answer.ok();
        });
    }

    /** The game reports "paid,claimed" for each day, joined by "|", and gets the server's record back. */
    static Answer continuousRecord(Visit visit) {
        return visit.during(CONTINUOUS_TOP_UP, run -> {
            Account.Progress progress = run.progress();
            String[] reported = visit.request().text(2).split("\\|");
            for (int day = 0; day < Math.min(reported.length, cards(run)); day++) {
                progress.paid[day] = Math.max(progress.paid[day], Request.toInt(reported[day].split(",", -1)[0]));
            }
            String record = IntStream.range(0, cards(run))
                    .mapToObj(day -> progress.paid[day] + "," + progress.claimed[day])
                    .collect(Collectors.joining("|"));
            return Answer.ok().with("strRecordData", record);
        });
    }

    static Answer claimContinuous(Visit visit) {
        return visit.during(CONTINUOUS_TOP_UP, run -> {
            int day = visit.request().number(2) - 1;
            if (day < 0 || day >= cards(run)) {
                return new Answer(Answer.INVALID);
            }
            if (run.progress().claimed[day] != 0) {
                return new Answer(Answer.ALREADY_HAD);
            }
            if (run.progress().paid[day] < DAILY_TOP_UP) {
                return new Answer(Answer.NOT_PAID);
            }
            run.progress().claimed[day] = 1;
            return Answer.ok();
        });
    }

    static Answer matchScore(Visit visit) {
        return visit.during(MATCH, run -> {
            Account.Day day = visit.account().day;
            int limit = visit.tables().prizes.dailyMatchLimit;
            if (day.matchScore >= limit) {
                return new Answer(Answer.LIMIT_REACHED);
            }
            int points = Math.max(0, Math.min(visit.request().number(2), limit - day.matchScore));
            day.matchScore += points;
            run.progress().score = Account.plus(run.progress().score, points);
            return Answer.ok()
                    .with("nAllScore", run.progress().score)
                    .with("nDayScore", day.matchScore)
                    .with("nDailyLimit", limit);
        });
    }

    static Answer contestResult(Visit visit) {
        return keepBest(visit, CONTEST);
    }

    static Answer topUpTotal(Visit visit) {
        return keepBest(visit, TOP_UP_RANK);
    }

    static Answer barrage(Visit visit) {
        return visit.during(BARRAGE, run -> {
            run.progress().score++;
            return Answer.ok();
        });
    }

    private static Answer keepBest(Visit visit, int type) {
        return visit.during(type, run -> {
            run.progress().score = Math.max(run.progress().score, visit.request().number(2));
            return Answer.ok();
        });
    }

    private static int cards(Visit.Run run) {
        return Math.min(run.activity().days, Account.MAX_DAYS);
    }
}
