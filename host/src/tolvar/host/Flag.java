package tolvar.host;

import java.util.Locale;

/** The command line's flags; the help text is made from this table. */
enum Flag {
  HOME("DIR", "keep settings, preferences and the sandbox's world under DIR"),
  CONTENT("DIR", "read the baked content from DIR"),
  SIZE("WxH", "the window's size in pixels (1200x720); it can be resized"),
  FULLSCREEN(null, "fill the screen"),
  MUTE(null, "play no sound"),
  SERVER("HOST", "use the services on HOST at their standard ports and start no sandbox"),
  TEST_FIGHT(null, "go straight into a test fight"),
  DEMO(null, "give the well-advanced account \"demo1\" a fresh password and print it"),
  HEADLESS(null, "run without a display"),
  QUIT_AFTER("SECONDS", "end after this time"),
  SCREENSHOT("FILE", "save the last frame as a PNG picture"),
  HELP(null, "show this text");

  /** What the flag's value stands for; null when it takes none. */
  final String argument;

  private final String description;

  Flag(String argument, String description) {
    this.argument = argument;
    this.description = description;
  }

  String spelling() {
    return "--" + name().toLowerCase(Locale.ROOT).replace('_', '-');
  }

  static Flag parse(String text) throws LaunchException {
    for (Flag flag : values()) {
      if (flag.spelling().equals(text)) {
        return flag;
      }
    }
    throw new LaunchException("unknown flag \"" + text + "\"; ./play --help lists the flags");
  }

  static String help() {
    StringBuilder text = new StringBuilder("Usage: ./play [flags]\n\n");
    for (Flag flag : values()) {
      String usage = flag.spelling() + (flag.argument == null ? "" : " " + flag.argument);
      text.append(String.format("  %-22s%s%n", usage, flag.description));
    }
    return text.toString();
  }
}
