package com.quellmarrow.jni.jniutilities;

import com.quellmarrow.sns.platforms.utils.KVONative;
import java.io.IOException;
import java.util.Map;
import java.util.Optional;
import tolvar.host.Background;
import tolvar.host.FormPost;
import tolvar.host.Installation;
import tolvar.host.Settings;

/**
 * The stand-in for outside social platforms. The sandbox gives this installation one profile on each; such a profile
 * has no picture, no friends and nowhere to publish.
 */
public final class GameHelperJNIUtilities {
  private static final int NOT_TIMED_OUT = 0;
  private static final int NO_PICTURE = -1;

  private GameHelperJNIUtilities() {}

  public static void kvoLogin(int platform) {
    Background.run(() -> {
      Optional<String> profile = fetchProfile(platform);
      if (profile.isPresent()) {
        KVONative.kvoLogin(platform);
        KVONative.kvoGetMe(platform, profile.get());
      } else {
        KVONative.kvoLoginError(platform);
      }
    });
  }

  public static void getMyInfo(int platform) {
    Background.run(() -> {
      Optional<String> profile = fetchProfile(platform);
      if (profile.isPresent()) {
        KVONative.kvoGetMe(platform, profile.get());
      } else {
        KVONative.kvoGetMeError(platform, NOT_TIMED_OUT);
      }
    });
  }

  public static void getMyFace(int platform, String path) {
    Background.run(() -> KVONative.savePictureFailed(NO_PICTURE));
  }

  public static void kvoGetAllFriends(int platform) {
    Background.run(() -> KVONative.kvoGetFriendsError(platform, NOT_TIMED_OUT));
  }

  public static void getFriendsFace(int platform, String path) {
    Background.run(() -> KVONative.savePictureFailed(NO_PICTURE));
  }

  public static void publish(int platform, String mentions, String title, String text, String link, String picture) {
    Background.run(() -> KVONative.kvoPublishError(platform, NOT_TIMED_OUT));
  }

  public static void savePicture(String url, String path) {
    Background.run(() -> KVONative.savePictureFailed(NO_PICTURE));
  }

  private static Optional<String> fetchProfile(int platform) {
    if (!Installation.isSandboxed()) {
      return Optional.empty();
    }
    String address = "http://" + Settings.get("account_host") + ":" + Settings.get("account_port") + "/outside_profile";
    try {
      String reply = FormPost.sendSigned(address, "outside_profile",
          Map.of("platform", String.valueOf(platform), "device", Installation.deviceId()), "");
      return reply.contains("\"uid\"") ? Optional.of(reply) : Optional.empty();
    } catch (IOException unreachable) {
      return Optional.empty();
    }
  }
}
