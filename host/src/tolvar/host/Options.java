package tolvar.host;

import java.util.ArrayList;
import java.util.EnumMap;
import java.util.List;
import java.util.Map;
import java.util.regex.Matcher;
import java.util.regex.Pattern;

/** The checked command line. */
final class Options {
  /** The services, each of which has the settings "name_host" and "name_port". */
  static final List<String> SERVICES = List.of("account", "server_list", "update", "payment", "statistics");

  private static final int MIN_SIDE = 120;
  private static final int MAX_SIDE = 8192;
  private static final Map<Flag, String> SETTING_NAMES = Map.of(Flag.HOME, "home", Flag.CONTENT, "content_root",
      Flag.FULLSCREEN, "fullscreen", Flag.MUTE, "mute", Flag.TEST_FIGHT, "test_fight", Flag.HEADLESS, "headless");

  final int width;
  final int height;
  /** Infinite without the flag. */
  final double quitAfterSeconds;

  private final Map<Flag, String> given = new EnumMap<>(Flag.class);

  Options(String[] arguments) throws LaunchException {
    for (int i = 0; i < arguments.length; i++) {
      Flag flag = Flag.parse(arguments[i]);
      if (flag.argument == null) {
        given.put(flag, "true");
      } else if (++i < arguments.length && !arguments[i].isEmpty() && !arguments[i].startsWith("--")) {
        given.put(flag, arguments[i]);
      } else {
        throw new LaunchException(flag.spelling() + " needs a value: " + flag.spelling() + " " + flag.argument);
      }
    }

    given.putIfAbsent(Flag.SIZE, "1200x720");
    String sizes = "a size such as 1200x720, each side from " + MIN_SIDE + " to " + MAX_SIDE;
    Matcher size = match(Flag.SIZE, "(\\d{1,5})x(\\d{1,5})", sizes);
    width = Integer.parseInt(size.group(1));
    height = Integer.parseInt(size.group(2));
    if (Math.min(width, height) < MIN_SIDE || Math.max(width, height) > MAX_SIDE) {
      throw badValue(Flag.SIZE, sizes);
    }
    quitAfterSeconds = has(Flag.QUIT_AFTER)
        ? Double.parseDouble(match(Flag.QUIT_AFTER, "\\d*\\.?\\d+", "a number of seconds").group())
        : Double.POSITIVE_INFINITY;
    if (has(Flag.SERVER)) {
      match(Flag.SERVER, "[\\w.-]+", "a host name without scheme or port");
      if (has(Flag.DEMO)) {
        throw new LaunchException("--demo prepares the game's own sandbox and does not go with --server");
      }
    }
  }

  boolean has(Flag flag) {
    return given.containsKey(flag);
  }

  String get(Flag flag) {
    return given.get(flag);
  }

  /** The flags that are settings, as "name=value". */
  String[] settings() {
    List<String> settings = new ArrayList<>();
    for (Flag flag : given.keySet()) {
      if (SETTING_NAMES.containsKey(flag)) {
        settings.add(SETTING_NAMES.get(flag) + "=" + get(flag));
      }
    }
    if (has(Flag.SERVER)) {
      for (String service : SERVICES) {
        settings.add(service + "_host=" + get(Flag.SERVER));
      }
    }
    return settings.toArray(new String[0]);
  }

  private Matcher match(Flag flag, String pattern, String expected) throws LaunchException {
    Matcher matcher = Pattern.compile(pattern).matcher(get(flag));
    if (!matcher.matches()) {
      throw badValue(flag, expected);
    }
    return matcher;
  }

  private LaunchException badValue(Flag flag, String expected) {
    return new LaunchException(flag.spelling() + " needs " + expected + ", not \"" + get(flag) + "\"");
  }
}
