package tolvar.host;

/** Why the game cannot start, in one line for the player. */
final class LaunchException extends Exception {
  private static final long serialVersionUID = 1;

  LaunchException(String message) {
    super(message);
  }
}
