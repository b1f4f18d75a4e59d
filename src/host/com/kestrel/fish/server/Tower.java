package com.kestrel.fish.server;

import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.TreeMap;

/** The tower task. The score of a run is its stage: the floors claimed in it. The run before pays an award. */
final class Tower {
    private static final int AWARD_OPEN = 1;
    private static final int AWARD_TAKEN = 2;
    private static final int[] AWARD_ITEMS = {0, 4, 5}; // coins, diamonds, coupons
    /** The third field of a floor claim: 1 when it was the day's free task. */
    private static final int FREE_TASK = 1;

    private Tower() {}

    static Answer data(Visit visit) {
        return visit.during(Activities.TOWER, run -> withToday(visit).with("nA1", run.progress().score));
    }

    static Answer claimFloor(Visit visit) {
        return visit.during(Activities.TOWER, run -> {
            if (visit.request().number(1) <= run.progress().score) {
                return new Answer(Answer.INVALID);
            }
            Account account = visit.account();
            run.progress().score++;
            account.towerFloors++;
            account.day.towerTasks++;
            if (visit.request().number(3) == FREE_TASK) {
                account.day.freeTowerTasks++;
            }
            return withToday(visit).with("nAllNum", run.progress().score);
        });
    }

    static Answer ranking(Visit visit) {
        Account.Progress progress = visit.running(Activities.TOWER).map(Visit.Run::progress).orElse(null);
        if (progress == null || progress.run < 1) {
            return new Answer(Answer.NO_DATA);
        }
        List<Map<String, Object>> list = new ArrayList<>();
        for (Rankings.Row row : previousBoard(visit, progress)) {
            list.add(new TreeMap<>(Map.of("nRank", list.size() + 1, "strNick", row.name(), "nScore", row.score())));
        }
        return Answer.ok()
                .with("nRank", previousRank(visit, progress))
                .with("nScore", progress.previousScore)
                .with("nReceive", progress.previousAwardTaken ? AWARD_TAKEN : AWARD_OPEN)
                .with("nStage", progress.run)
                .with("list", list);
    }

    static Answer claimAward(Visit visit) {
        return visit.during(Activities.TOWER, run -> {
            Account.Progress progress = run.progress();
            if (progress.previousAwardTaken) {
                return new Answer(Answer.ALREADY_HAD);
            }
            int rank = previousRank(visit, progress);
            for (Tables.TowerAward award : visit.tables().prizes.towerAwards) {
                if (rank > 0 && rank <= award.toRank) {
                    progress.previousAwardTaken = true;
                    return Answer.ok()
                            .withList("strItemID", AWARD_ITEMS)
                            .withList("strItemNum", award.coins, award.diamonds, award.coupons);
                }
            }
            return new Answer(Answer.NO_DATA);
        });
    }

    private static Answer withToday(Visit visit) {
        Account.Day day = visit.account().day;
        return Answer.ok().withList("strData", day.towerTasks, day.freeTowerTasks);
    }

    private static List<Rankings.Row> previousBoard(Visit visit, Account.Progress progress) {
        return Rankings.board(visit, Activities.TOWER, progress.run - 1, progress.previousScore);
    }

    /** From 1; -1 for a player who did not take part. */
    private static int previousRank(Visit visit, Account.Progress progress) {
        int index = previousBoard(visit, progress).stream().map(Rankings.Row::id).toList().indexOf(visit.account().id);
        return index < 0 ? -1 : index + 1;
    }
}
