package tolvar.host;

/** The host's messages for the player, on the standard error. */
public final class Log {
  private Log() {}

  /** One line on the standard error. */
  public static void warn(String message) {
    System.err.println("tolvar: " + message);
  }
}
