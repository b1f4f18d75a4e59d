import static java.nio.charset.StandardCharsets.UTF_8;

import com.kestrel.fish.server.LocalServer;
import java.io.BufferedReader;
import java.io.IOException;
import java.io.InputStreamReader;
import java.io.PrintStream;
import java.nio.file.Path;
import java.time.LocalDate;

/**
 * The local server on standard input and output, for the native tests. Its arguments are the home and the seed. A
 * request is a line "on|off ID DATE BODY"; it is answered by a line "ID JSON" for each message, then an empty line.
 */
final class ServerRelay {
    public static void main(String[] arguments) throws IOException {
        LocalServer server = new LocalServer(Path.of(arguments[0]), Long.parseLong(arguments[1]));
        BufferedReader in = new BufferedReader(new InputStreamReader(System.in, UTF_8));
        PrintStream out = new PrintStream(System.out, false, UTF_8);
        for (String line; (line = in.readLine()) != null; ) {
            String[] request = line.split(" ", 4);
            int id = Integer.parseInt(request[1]);
            boolean on = request[0].equals("on");
            for (var message : on ? server.answer(id, request[3], LocalDate.parse(request[2])) : server.refuse(id)) {
                out.println(message.id() + " " + message.json());
            }
            out.println();
            out.flush();
        }
    }
}
