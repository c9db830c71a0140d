package com.orbelune.video;

import java.util.HexFormat;
import tolvar.host.Background;
import tolvar.host.Installation;

/** The facts of device and installation, and the player of intro videos, of which a desktop has none. */
public final class PlayVideo {
  /** A desktop's connection counts as unmetered. */
  private static volatile String networkType = "wifi";

  private PlayVideo() {}

  private static native void playFinish(int which);

  public static String getChannelId() {
    return "kvo";
  }

  public static String getGameVersion() {
    return "100";
  }

  public static String getEvent() {
    return "3";
  }

  public static String getPackageName() {
    return "tolvar.host";
  }

  /** A locally administered address that is made up for this installation. */
  public static String getMacAddress() {
    int id = Installation.deviceId().hashCode();
    return HexFormat.ofDelimiter(":").formatHex(
        new byte[] {2, 0, (byte) (id >> 24), (byte) (id >> 16), (byte) (id >> 8), (byte) id});
  }

  public static String getAPNType() {
    return networkType;
  }

  static void setAPNType(String type) {
    networkType = type;
  }

  /** The video is over at once. */
  public static void playVideoByIndex(int index) {
    Background.run(() -> playFinish(index));
  }

  /** A desktop has no distribution channel with a login of its own. */
  public static void loginUC() {}
}
