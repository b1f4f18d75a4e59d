package com.kestrel.fish.server;

import com.google.gson.Gson;
import com.google.gson.GsonBuilder;
import com.google.gson.JsonParseException;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.util.Optional;

/** The state file under the game's home. It is replaced atomically; a damaged one is kept aside. */
final class AccountFile {
    private static final Gson GSON = new GsonBuilder().setPrettyPrinting().create();

    private final Path path;
    private String written = "";
    private boolean failureReported;

    AccountFile(Path home) {
        path = home.resolve("server.json");
    }

    Optional<Account> load() {
        if (!Files.exists(path)) {
            return Optional.empty();
        }
        Optional<Account> account = read().filter(Account::isWellFormed);
        if (account.isEmpty()) {
            keepAside();
        }
        return account;
    }

    void save(Account account) {
        String text = GSON.toJson(account);
        if (text.equals(written)) {
            return;
        }
        Path fresh = sibling(".new");
        try {
            Files.createDirectories(path.toAbsolutePath().getParent());
            Files.writeString(fresh, text);
            Files.move(fresh, path, StandardCopyOption.ATOMIC_MOVE);
            written = text;
        } catch (IOException e) {
            if (!failureReported) {
                System.err.println("kestrel-fish: cannot write " + path + ": " + e);
            }
            failureReported = true;
        }
    }

    private Optional<Account> read() {
        try {
            return Optional.ofNullable(GSON.fromJson(Files.readString(path), Account.class));
        } catch (IOException | JsonParseException damaged) {
            return Optional.empty();
        }
    }

    private void keepAside() {
        Path aside = sibling(".damaged");
        for (int n = 2; Files.exists(aside); n++) {
            aside = sibling(".damaged" + n);
        }
        try {
            Files.move(path, aside);
            System.err.println("kestrel-fish: " + path + " is damaged; kept as " + aside.getFileName());
        } catch (IOException e) {
            System.err.println("kestrel-fish: " + path + " is damaged and cannot be moved: " + e);
        }
    }

    private Path sibling(String suffix) {
        return path.resolveSibling(path.getFileName() + suffix);
    }
}
