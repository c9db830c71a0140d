package tolvar.host;

import java.io.BufferedReader;
import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.ArrayList;
import java.util.List;
import java.util.Map;
import java.util.concurrent.TimeUnit;

/** The local services as a child process. It ends when its input closes, so it cannot outlive even a killed game. */
final class Sandbox implements AutoCloseable {
  static final String LOOPBACK = "127.0.0.1";

  private static final String READY = "ready ";
  /** The last word of the ready line, since a path may hold spaces. */
  private static final String KEY_FILE = " key_file=";
  private static final int EXIT_SECONDS = 5;
  /** The game's services behind each listener of the ready line. */
  private static final Map<String, List<String>> SERVICES = Map.of("account", List.of("account"), "list",
      List.of("server_list"), "update", List.of("update"), "payment", List.of("payment", "statistics"));

  private final Process process;
  private volatile boolean closing;

  Sandbox(Options options) throws LaunchException {
    List<String> command = new ArrayList<>(
        List.of(Host.programFolder().resolve("tolvar-sandbox").toString(), "--free-ports", "--until-stdin-closes"));
    for (Flag flag : List.of(Flag.HOME, Flag.CONTENT)) {
      if (options.has(flag)) {
        command.addAll(List.of(flag.spelling(), options.get(flag)));
      }
    }
    if (options.has(Flag.DEMO)) {
      command.add(Flag.DEMO.spelling());
    }
    try {
      process = new ProcessBuilder(command).redirectError(Redirect.INHERIT).start();
    } catch (IOException problem) {
      throw new LaunchException("cannot start the sandbox (" + problem.getMessage() + ")");
    }
  }

  /** Waits until it listens, shows what it says before that, and hands its ports to the game. */
  void connect() throws LaunchException {
    BufferedReader output = process.inputReader();
    try {
      for (String line = output.readLine(); line != null; line = output.readLine()) {
        if (line.startsWith(READY) && line.contains(KEY_FILE)) {
          int keyFile = line.indexOf(KEY_FILE);
          usePorts(line.substring(READY.length(), keyFile));
          useKey(Path.of(line.substring(keyFile + KEY_FILE.length())));
          watch();
          return;
        }
        System.out.println(line);
      }
    } catch (IOException problem) {
      throw new LaunchException("cannot hear the sandbox (" + problem.getMessage() + ")");
    }
    throw new LaunchException("the sandbox did not start");
  }

  /** A sandbox that ends before the game is a server that has gone, and the player hears of it at once. */
  private void watch() {
    process.onExit().thenRun(() -> {
      if (!closing) {
        Dialogs.tell("Server gone",
            "The game's local server has stopped, so the game can no longer reach it. "
                + "Its world is kept: start the game again to go on.");
      }
    });
  }

  /** The sandbox's world has a key of its own, which no captured request gives away. */
  private static void useKey(Path file) throws LaunchException {
    try {
      Settings.set("signing_key", Files.readString(file).strip());
    } catch (IOException problem) {
      throw new LaunchException("cannot read the sandbox's signing key (" + problem.getMessage() + ")");
    }
  }

  private static void usePorts(String listeners) {
    for (String listener : listeners.split(" ")) {
      String[] nameAndPort = listener.split("=");
      for (String service : SERVICES.getOrDefault(nameAndPort[0], List.of())) {
        Settings.set(service + "_host", LOOPBACK);
        Settings.set(service + "_port", nameAndPort[1]);
      }
    }
  }

  @Override
  public void close() {
    closing = true;
    try {
      process.getOutputStream().close();
      if (!process.waitFor(EXIT_SECONDS, TimeUnit.SECONDS)) {
        process.destroyForcibly().waitFor();
      }
    } catch (IOException | InterruptedException problem) {
      process.destroyForcibly();
    }
  }
}
