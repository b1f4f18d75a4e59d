import com.google.gson.JsonElement;
import com.google.gson.JsonObject;
import com.google.gson.JsonParser;
import com.kestrel.fish.server.LocalServer;
import com.kestrel.fish.server.Msg;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.time.LocalDate;
import java.util.Comparator;
import java.util.List;
import java.util.function.Consumer;
import java.util.stream.Stream;

/** The local server's rules, without the game. */
public final class LocalServerTest {
    private final Path home = Files.createTempDirectory("kestrel-server");
    private LocalDate today = LocalDate.of(2031, 12, 29);
    private LocalServer server;

    private LocalServerTest() throws IOException {
        restart();
    }

    public static void main(String[] args) throws IOException {
        for (Consumer<LocalServerTest> each : List.<Consumer<LocalServerTest>>of(
                LocalServerTest::couponsStopAtTheDailyCap, LocalServerTest::theWheelChargesAndRefuses,
                LocalServerTest::claimsPayOnce, LocalServerTest::submarinesCostFragments,
                LocalServerTest::theTowerPaysLastWeeksRank, LocalServerTest::aMissedSyncLeavesTheBulletsToTheGame,
                LocalServerTest::nonsenseIsAnswered)) {
            LocalServerTest test = new LocalServerTest();
            try {
                each.accept(test);
            } finally {
                test.removeHome();
            }
        }
    }

    private void couponsStopAtTheDailyCap() {
        expect(ask(Msg.GAIN_COUPONS, 1500), "coupon", 1500);
        expect(ask(Msg.GAIN_COUPONS, 1500), "coupon", 2000);
        expect(ask(Msg.GAIN_COUPONS, -70), "coupon", 2000);
        today = today.plusDays(1);
        expect(ask(Msg.LOGIN, 30), "coupon", 2030);
        expect(ask(Msg.LOGIN, 0), "dCoupon", 30);
    }

    private void theWheelChargesAndRefuses() {
        ask(Msg.GAIN_COUPONS, 199);
        expect(ask(Msg.WHEEL_SPIN), "res", 996);
        ask(Msg.GAIN_COUPONS, 1801);
        ask(Msg.ONCE_FLAG, 1);
        List<JsonElement> prizes = ask(Msg.WHEEL_DATA).getAsJsonArray("strAward").asList();
        int coupons = 2299;
        int pearls = 0;
        for (int spin = 0; spin < 10; spin++) {
            JsonObject answer = ask(Msg.WHEEL_SPIN);
            expect(answer, "nNowCoupon", coupons -= 200);
            JsonObject prize = prizes.get(answer.get("nAwardLevel").getAsInt() - 1).getAsJsonObject();
            coupons += prize.get("nItemID").getAsInt() == 5 ? prize.get("nItemNum").getAsInt() : 0;
            pearls += prize.get("nItemID").getAsInt() == 8 ? prize.get("nItemNum").getAsInt() : 0;
        }
        expect(ask(Msg.WHEEL_SPIN), "res", 988);
        expect(ask(Msg.LOGIN), "nMoney", pearls);
        expect(ask(Msg.EXCHANGE, 4), "res", 996);
        today = today.plusDays(1);
        expect(ask(Msg.WHEEL_DATA), "strRecordData", "10,10");
    }

    private void claimsPayOnce() {
        expect(ask(Msg.ONCE_FLAG, 3), "coupon", 99);
        expect(ask(Msg.TOP_UP_CLAIM, 106, 2), "res", 0);
        expect(ask(Msg.CONTINUOUS_CLAIM, 110, 1), "res", 986);
        ask(Msg.CONTINUOUS_RECORD, 110, "10,0|9,0");
        expect(ask(Msg.CONTINUOUS_CLAIM, 110, 1), "res", 0);
        ask(Msg.MONTH_CARD);
        restart();
        expect(ask(Msg.ONCE_FLAG, 3), "coupon", 99);
        expect(ask(Msg.TOP_UP_CLAIM, 106, 2), "strRecordData", "0,1,0,0,0");
        expect(ask(Msg.CONTINUOUS_CLAIM, 110, 1), "res", 989);
        expect(ask(Msg.CONTINUOUS_CLAIM, 110, 2), "res", 986);
        expect(ask(Msg.LOGIN), "strTreasureData", "0,0,2032-01-27,0");
        today = today.plusDays(28);
        expect(ask(Msg.TOP_UP_CLAIM, 106, 2), "res", 0);
    }

    private void submarinesCostFragments() {
        expect(ask(Msg.UPGRADE_SUBMARINE, 1), "res", 985);
        expect(ask(Msg.UNLOCK_SUBMARINE, 1), "res", 0);
        expect(ask(Msg.UNLOCK_SUBMARINE, 1), "res", 989);
        expect(ask(Msg.GAIN_FRAGMENTS, 1, 26), "strStart", "29,0,0,0,0");
        for (int level = 2; level <= 20; level++) {
            expect(ask(Msg.UPGRADE_SUBMARINE, 1), "res", 0);
        }
        expect(ask(Msg.UPGRADE_SUBMARINE, 1), "res", 996);
        expect(ask(Msg.FUSE_FRAGMENTS, 2, 1), "strStart", "0,1,0,0,0");
        expect(ask(Msg.FUSE_FRAGMENTS, 2, 1), "res", 996);
        expect(ask(Msg.UPGRADE_SUBMARINE, 1), "strSubData", "1,1,21|2,0,21|3,0,21|4,0,31|5,0,31");
    }

    private void theTowerPaysLastWeeksRank() {
        for (int stage = 1; stage <= 60; stage++) {
            expect(ask(Msg.TOWER_CLAIM, stage, 115, stage <= 5 ? 1 : 0), "nAllNum", stage);
        }
        expect(ask(Msg.TOWER_CLAIM, 60, 115, 0), "res", 985);
        expect(ask(Msg.TOWER_DATA), "strData", "60,5");
        expect(ask(Msg.TOWER_RANK), "res", 995);
        expect(ask(Msg.TOWER_AWARD), "res", 995);
        today = today.plusDays(7);
        expect(ask(Msg.TOWER_DATA), "nA1", 0);
        expect(ask(Msg.LOGIN), "nAllMissionNum", 60);
        expect(ask(Msg.TOWER_RANK), "nRank", 2);
        expect(ask(Msg.TOWER_AWARD), "strItemNum", "200000,500,300");
        expect(ask(Msg.TOWER_AWARD), "res", 989);
    }

    private void aMissedSyncLeavesTheBulletsToTheGame() {
        ask(Msg.SYNC_MONEY, 500, 20, 3, "100,10,1");
        expect(ask(Msg.LOGIN), "strbullet", "100,10,1");
        expect(parse(server.refuse(Msg.SYNC_MONEY)), "res", 999);
        expect(ask(Msg.LOGIN), "strbullet", "");
    }

    private void nonsenseIsAnswered() {
        for (int id = 0; id < 110; id++) {
            for (String value : List.of("-1", "0", "2147483647", "1e99", "\"%\"", "\",|,\"", "[]", "null")) {
                String body = "{\"A1\":" + value + ",\"A2\":" + value + "}";
                for (String text : List.of(body, body.substring(3), value, "")) {
                    if (!parse(server.answer(id, text, today)).has("res")) {
                        throw new AssertionError("no result code for " + id + " " + text);
                    }
                }
            }
        }
    }

    private void restart() {
        server = new LocalServer(home, 1);
    }

    private JsonObject ask(int id, Object... fields) {
        JsonObject body = new JsonObject();
        for (Object field : fields) {
            body.addProperty("A" + (body.size() + 1), field.toString());
        }
        return parse(server.answer(id, body.toString(), today));
    }

    private static JsonObject parse(List<LocalServer.Message> messages) {
        return JsonParser.parseString(messages.get(0).json()).getAsJsonObject();
    }

    private static void expect(JsonObject answer, String key, Object value) {
        if (!answer.has(key) || !answer.get(key).getAsString().equals(value.toString())) {
            throw new AssertionError(key + " should be " + value + " in " + answer);
        }
    }

    private void removeHome() throws IOException {
        try (Stream<Path> files = Files.walk(home)) {
            for (Path file : files.sorted(Comparator.reverseOrder()).toList()) {
                Files.delete(file);
            }
        }
    }
}
