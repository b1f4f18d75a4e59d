package com.kestrel.fish.server;

import static java.util.Map.entry;

import java.nio.file.Path;
import java.time.LocalDate;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Map;
import java.util.Random;
import java.util.function.Function;

/**
 * Stands in for the game server: a request goes in, its answer and any pushes come out. It keeps one player's
 * account in the game's home directory. It knows nothing of threads or of the library; use it from one thread.
 */
public final class LocalServer {
    /** An answer or a push: its message id and its JSON text. */
    public record Message(int id, String json) {}

    /** Account ids have eight digits. */
    private static final int FIRST_ACCOUNT_ID = 10_000_000;
    private static final int ACCOUNT_IDS = 90_000_000;

    private static final Map<Integer, Function<Visit, Answer>> HANDLERS = Map.ofEntries(
            entry(Msg.LOGIN, Profile::login),
            entry(Msg.UPDATE_PROFILE, Profile::update),
            entry(Msg.GAIN_COUPONS, Profile::gainCoupons),
            entry(Msg.ONCE_FLAG, Profile::setOnceFlag),
            entry(Msg.SYNC_MONEY, Profile::syncMoney),
            entry(Msg.SERVER_DATE, Profile::date),
            entry(Msg.MONTH_CARD, Profile::startMonthCard),
            entry(Msg.DAILY_FLAG, Profile::setDailyFlag),
            entry(Msg.COUPON_RANK, Rankings::coupons),
            entry(Msg.ACTIVITY_RANK, Rankings::activity),
            entry(Msg.BARRAGE, Activities::barrage),
            entry(Msg.TOP_UP_TOTAL, Activities::topUpTotal),
            entry(Msg.TOP_UP_CLAIM, Activities::claimTopUp),
            entry(Msg.MATCH_SCORE, Activities::matchScore),
            entry(Msg.CONTINUOUS_RECORD, Activities::continuousRecord),
            entry(Msg.CONTINUOUS_CLAIM, Activities::claimContinuous),
            entry(Msg.CONTEST_RESULT, Activities::contestResult),
            entry(Msg.WHEEL_DATA, Draws::wheelData),
            entry(Msg.WHEEL_SPIN, Draws::spin),
            entry(Msg.EXCHANGE, Draws::exchange),
            entry(Msg.GOLD_EGG, Draws::smashEggs),
            entry(Msg.TOWER_DATA, Tower::data),
            entry(Msg.TOWER_CLAIM, Tower::claimFloor),
            entry(Msg.TOWER_RANK, Tower::ranking),
            entry(Msg.TOWER_AWARD, Tower::claimAward),
            entry(Msg.FUSE_FRAGMENTS, Submarines::fuse),
            entry(Msg.UNLOCK_SUBMARINE, Submarines::unlock),
            entry(Msg.UPGRADE_SUBMARINE, Submarines::upgrade),
            entry(Msg.GAIN_FRAGMENTS, Submarines::gainFragments));

    private final Tables tables = new Tables();
    private final AccountFile file;
    private final Random random;
    private Account account;

    /** {@code seed} decides every draw. */
    public LocalServer(Path home, long seed) {
        file = new AccountFile(home);
        random = new Random(seed);
        account = file.load().orElse(null);
    }

    /** Requests without a handler are reports, such as the consumption records, and are only acknowledged. */
    public List<Message> answer(int id, String body, LocalDate today) {
        Visit visit = new Visit(new Request(body), accountOn(today), tables, today, random);
        List<Message> messages = new ArrayList<>();
        messages.add(new Message(id + 1, HANDLERS.getOrDefault(id, report -> Answer.ok()).apply(visit).toString()));
        if (id == Msg.LOGIN) {
            messages.add(new Message(Msg.PUSH_SWITCHES, Answer.ok().toString()));
        }
        // The game closes the contest after each run; the table opens it again.
        if (id == Msg.LOGIN || id == Msg.CONTEST_RESULT) {
            messages.add(new Message(Msg.PUSH_ACTIVITIES, Activities.table(visit).toString()));
        }
        file.save(account);
        return messages;
    }

    /** What the game hears when the server cannot be reached. */
    public List<Message> refuse(int id) {
        // A login overwrites the game's bullets with the server's copy, which is stale from now on.
        if (id == Msg.SYNC_MONEY && account != null) {
            account.bullets = "";
            file.save(account);
        }
        return List.of(new Message(id + 1, new Answer(Answer.UNREACHABLE).toString()));
    }

    private Account accountOn(LocalDate today) {
        if (account == null) {
            account = new Account();
            account.id = FIRST_ACCOUNT_ID + random.nextInt(ACCOUNT_IDS);
            account.created = today.toString();
            account.fragments = Arrays.copyOf(tables.prizes.starterFragments, Account.STARS);
        }
        if (!today.toString().equals(account.day.date)) {
            account.day = new Account.Day();
            account.day.date = today.toString();
        }
        return account;
    }
}
