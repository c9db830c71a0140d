package tolvar.host;

import java.util.UUID;

/** What the classes that the library calls know of this installation. The launch fills it in. */
public final class Installation {
  private static final String DEVICE_ID = "host_device_id";

  private static volatile PreferenceStore preferences;
  private static volatile boolean sandboxed;

  private Installation() {}

  public static PreferenceStore preferences() {
    return preferences;
  }

  static void setPreferences(PreferenceStore store) {
    preferences = store;
  }

  /** Whether the services are the sandbox's, which also stands in for payment and outside logins. */
  public static boolean isSandboxed() {
    return sandboxed;
  }

  static void setSandboxed(boolean value) {
    sandboxed = value;
  }

  /** A random text that stands for this installation, so that no fact about the real machine leaves it. */
  public static synchronized String deviceId() {
    String id = preferences.get(DEVICE_ID, "");
    if (id.isEmpty()) {
      id = UUID.randomUUID().toString();
      preferences.put(DEVICE_ID, id);
    }
    return id;
  }
}
