package com.kestrel.fish.server;

import static java.nio.charset.StandardCharsets.UTF_8;

import com.google.gson.Gson;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.Reader;
import java.io.UncheckedIOException;
import java.util.List;
import java.util.Map;
import java.util.Random;

/** The server's data files, from src/host/data: the calendar, the prize tables and the rivals of the rankings. */
final class Tables {
    /** An activity runs for {@code days} days and then starts again. */
    static final class Activity {
        int type;
        int id;
        int days;
        boolean ranked;
        String text = "";
    }

    /** {@code item} is the game's prize item id; {@code weight} counts out of the table's sum. */
    static final class Prize {
        int item;
        int amount;
        int weight;
        String name;
    }

    /** Goods of the exchange list; {@code price} is in the hundredths that the wheel pays. */
    static final class Offer {
        int id;
        int item;
        int price;
        String name;
    }

    /** The award of a place down to {@code toRank}; a place gets the first row that reaches it. */
    static final class TowerAward {
        int toRank;
        int coins;
        int diamonds;
        int coupons;
    }

    /** The daily limits, the starting fragments and the prize tables. */
    static final class Prizes {
        int dailyCouponCap;
        int dailySpins;
        int dailyMatchLimit;
        int[] starterFragments;
        /** Coupons of the once-only flags 1 and up. */
        int[] loginCoupons;
        List<Prize> wheel;
        List<Offer> exchange;
        List<Prize> goldEgg;
        List<TowerAward> towerAwards;
    }

    /** The best rival scores {@code topScores} of the activity type; each next one {@code falloff} times that. */
    static final class Rivals {
        List<String> names;
        Map<Integer, Integer> topScores;
        double falloff;
    }

    final List<Activity> calendar = List.of(read("calendar.json", Activity[].class));
    final Prizes prizes = read("prizes.json", Prizes.class);
    final Rivals rivals = read("rivals.json", Rivals.class);

    /** The index of a prize, drawn by weight. */
    static int draw(List<Prize> table, Random random) {
        int roll = random.nextInt(table.stream().mapToInt(prize -> prize.weight).sum());
        int index = 0;
        while ((roll -= table.get(index).weight) >= 0) {
            index++;
        }
        return index;
    }

    private static <T> T read(String name, Class<T> type) {
        try (Reader reader = new InputStreamReader(Tables.class.getResourceAsStream("/data/" + name), UTF_8)) {
            return new Gson().fromJson(reader, type);
        } catch (IOException e) {
            throw new UncheckedIOException(e);
        }
    }
}
