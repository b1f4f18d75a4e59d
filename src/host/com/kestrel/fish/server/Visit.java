package com.kestrel.fish.server;

import java.time.LocalDate;
import java.time.temporal.ChronoUnit;
import java.util.Optional;
import java.util.Random;
import java.util.function.Function;

/** What a handler works with: one request of the player, on one day. */
record Visit(Request request, Account account, Tables tables, LocalDate today, Random random) {
    /** The run of an activity that includes today. Runs follow each other from the account's first day. */
    record Run(Tables.Activity activity, LocalDate start, Account.Progress progress) {
        LocalDate end() {
            return start.plusDays(activity.days - 1);
        }
    }

    Run runOf(Tables.Activity activity) {
        LocalDate first = LocalDate.parse(account.created);
        int run = (int) Math.floorDiv(ChronoUnit.DAYS.between(first, today), activity.days);
        Account.Progress progress = account.activities.get(activity.type);
        if (progress == null || progress.run != run) {
            Account.Progress fresh = new Account.Progress();
            fresh.run = run;
            fresh.previousScore = progress != null && progress.run == run - 1 ? progress.score : 0;
            account.activities.put(activity.type, fresh);
        }
        return new Run(activity, first.plusDays((long) run * activity.days), account.activities.get(activity.type));
    }

    Optional<Run> running(int type) {
        return tables.calendar.stream().filter(activity -> activity.type == type).findFirst().map(this::runOf);
    }

    /** The handler's answer while an activity of the type is on the calendar, else "ended". */
    Answer during(int type, Function<Run, Answer> handler) {
        return running(type).map(handler).orElseGet(() -> new Answer(Answer.ACTIVITY_ENDED));
    }
}
