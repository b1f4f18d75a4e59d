package com.kestrel.fish.server;

import java.util.stream.Collectors;
import java.util.stream.IntStream;

/** The five submarines and their fragments. Requests number both from 1; the game takes the diamond prices itself. */
final class Submarines {
    private static final int[] MAX_LEVEL = {50, 70, 70, 100, 100};
    private static final int[] STAR_CAP = {20, 30, 50, 70, 100};
    private static final int FUSION_COST = 10;

    private Submarines() {}

    static String describe(Account account) {
        return IntStream.range(0, Account.SUBMARINES)
                .mapToObj(i -> (i + 1) + "," + account.submarineOwned[i] + "," + account.submarineLevel[i])
                .collect(Collectors.joining("|"));
    }

    static Answer gainFragments(Visit visit) {
        int star = visit.request().number(1) - 1;
        if (star < 0 || star >= Account.STARS) {
            return new Answer(Answer.INVALID);
        }
        int[] fragments = visit.account().fragments;
        fragments[star] = Account.plus(fragments[star], visit.request().number(2));
        return fleet(visit);
    }

    static Answer fuse(Visit visit) {
        int star = visit.request().number(1) - 1;
        if (star < 1 || star >= Account.STARS) {
            return new Answer(Answer.INVALID);
        }
        int[] fragments = visit.account().fragments;
        if (fragments[star - 1] < FUSION_COST) {
            return new Answer(Answer.CANNOT_AFFORD);
        }
        fragments[star - 1] -= FUSION_COST;
        fragments[star] = Account.plus(fragments[star], 1);
        return fleet(visit);
    }

    static Answer unlock(Visit visit) {
        int index = visit.request().number(1) - 1;
        if (index < 0 || index >= Account.SUBMARINES) {
            return new Answer(Answer.INVALID);
        }
        if (visit.account().submarineOwned[index] != 0) {
            return new Answer(Answer.ALREADY_HAD);
        }
        visit.account().submarineOwned[index] = 1;
        return fleet(visit);
    }

    /** A level costs one fragment of the star that the new level belongs to. */
    static Answer upgrade(Visit visit) {
        Account account = visit.account();
        int index = visit.request().number(1) - 1;
        if (index < 0 || index >= Account.SUBMARINES || account.submarineOwned[index] == 0) {
            return new Answer(Answer.INVALID);
        }
        int level = account.submarineLevel[index] + 1;
        if (level > MAX_LEVEL[index]) {
            return new Answer(Answer.LIMIT_REACHED);
        }
        int star = (int) IntStream.of(STAR_CAP).filter(cap -> cap < level).count();
        if (account.fragments[star] < 1) {
            return new Answer(Answer.CANNOT_AFFORD);
        }
        account.fragments[star]--;
        account.submarineLevel[index] = level;
        return fleet(visit).with("nSubID", index + 1);
    }

    private static Answer fleet(Visit visit) {
        return Answer.ok().withList("strStart", visit.account().fragments).with("strSubData", describe(visit.account()));
    }
}
