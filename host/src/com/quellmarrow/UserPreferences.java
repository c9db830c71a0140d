package com.quellmarrow;

import java.util.function.Function;
import tolvar.host.Installation;

/** The library's typed preferences, kept as texts. A stored text that is not of the type asked for reads as absent. */
public final class UserPreferences {
  private UserPreferences() {}

  private static native void nativeInit();

  public static void announce() {
    nativeInit();
  }

  public static String getPreferencesString(String key, String fallback) {
    return Installation.preferences().get(key, fallback);
  }

  public static int getPreferencesInt32(String key, int fallback) {
    return read(key, Integer::valueOf, fallback);
  }

  public static long getPreferencesInt64(String key, long fallback) {
    return read(key, Long::valueOf, fallback);
  }

  public static float getPreferencesFloat(String key, float fallback) {
    return read(key, Float::valueOf, fallback);
  }

  public static boolean getPreferencesBoolean(String key, boolean fallback) {
    String text = getPreferencesString(key, "");
    return text.equals("true") || (fallback && !text.equals("false"));
  }

  public static boolean putPreferencesString(String key, String value) {
    return Installation.preferences().put(key, value);
  }

  public static boolean putPreferencesInt32(String key, int value) {
    return putPreferencesString(key, String.valueOf(value));
  }

  public static boolean putPreferencesInt64(String key, long value) {
    return putPreferencesString(key, String.valueOf(value));
  }

  public static boolean putPreferencesFloat(String key, float value) {
    return putPreferencesString(key, String.valueOf(value));
  }

  public static boolean putPreferencesBoolean(String key, boolean value) {
    return putPreferencesString(key, String.valueOf(value));
  }

  public static boolean preferencesRemove(String key) {
    return Installation.preferences().remove(key);
  }

  public static boolean preferencesClear() {
    return Installation.preferences().clear();
  }

  private static <T> T read(String key, Function<String, T> parse, T fallback) {
    try {
      return parse.apply(getPreferencesString(key, ""));
    } catch (NumberFormatException absent) {
      return fallback;
    }
  }
}
