package tolvar.host;

/** The library's settings record, by the names of settings.ini. */
public final class Settings {
  private Settings() {}

  /**
   * Reads the settings files and the environment, with these "name=value" texts on top.
   *
   * @throws IllegalArgumentException with a line for the player when a setting is not understood
   */
  static native void load(String[] overrides);

  /** Only before the launch. */
  static native void set(String name, String value);

  /** Null for an unknown name. */
  public static native String get(String name);

  static boolean isOn(String name) {
    return Boolean.parseBoolean(get(name));
  }
}
