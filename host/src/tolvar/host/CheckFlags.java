package tolvar.host;

/** Answers a bad flag or --help for ./play before the library has been built. */
public final class CheckFlags {
  private CheckFlags() {}

  public static void main(String[] arguments) {
    try {
      if (new Options(arguments).has(Flag.HELP)) {
        System.out.print(Flag.help());
      }
    } catch (LaunchException problem) {
      Log.warn(problem.getMessage());
      System.exit(Main.EXIT_CANNOT_START);
    }
  }
}
