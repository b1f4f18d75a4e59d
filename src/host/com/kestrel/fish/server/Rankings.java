package com.kestrel.fish.server;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.TreeMap;

/** The rank boards: the player among the rivals of the data file. */
final class Rankings {
    /** One place of a board. Rivals have negative ids, so that none is taken for the player. */
    record Row(int id, String name, int score) {}

    /** Spreads the seeds of the boards' orders, so that no two runs or types share one. */
    private static final long SEEDS_PER_RUN = 1000;

    private Rankings() {}

    static Answer coupons(Visit visit) {
        return visit.during(Activities.COUPON_RANK, run -> list(visit, run, visit.account().couponsEarned, "value"));
    }

    static Answer activity(Visit visit) {
        int id = visit.request().number(1);
        return visit.tables().calendar.stream()
                .filter(activity -> activity.id == id)
                .findFirst()
                .map(visit::runOf)
                .map(run -> list(visit, run, run.progress().score, "score"))
                .orElseGet(() -> new Answer(Answer.ACTIVITY_ENDED).with("nActivityID", id));
    }

    /** Best first. The player is listed once they have scored; each run of a board has its own order of rivals. */
    static List<Row> board(Visit visit, int type, int run, int ownScore) {
        Tables.Rivals rivals = visit.tables().rivals;
        List<String> names = new ArrayList<>(rivals.names);
        Collections.shuffle(names, new Random(SEEDS_PER_RUN * run + type));
        List<Row> rows = new ArrayList<>();
        double score = rivals.topScores.getOrDefault(type, 0);
        for (int i = 0; i < names.size() && score >= 1; i++, score *= rivals.falloff) {
            rows.add(new Row(-1 - i, names.get(i), (int) score));
        }
        if (ownScore > 0) {
            int place = (int) rows.stream().filter(row -> row.score() >= ownScore).count();
            rows.add(place, new Row(visit.account().id, visit.account().nickname, ownScore));
        }
        return rows;
    }

    private static Answer list(Visit visit, Visit.Run run, int ownScore, String scoreKey) {
        List<Map<String, Object>> list = new ArrayList<>();
        for (Row row : board(visit, run.activity().type, run.progress().run, ownScore)) {
            list.add(new TreeMap<>(Map.of("ranking", list.size() + 1, "idLogin", row.id(), "name", row.name(),
                    scoreKey, Integer.toString(row.score()))));
        }
        return new Answer(list.isEmpty() ? Answer.NO_DATA : Answer.OK)
                .with("nActivityID", run.activity().id)
                .with("rankList", list);
    }
}
