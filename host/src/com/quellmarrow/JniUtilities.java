package com.quellmarrow;

import android.app.Activity;
import java.io.IOException;
import java.util.Map;
import tolvar.host.Background;
import tolvar.host.Browser;
import tolvar.host.FormPost;
import tolvar.host.Log;
import tolvar.host.Renderer;

/** The library's small requests. */
public final class JniUtilities {
  private static final Activity ACTIVITY = new Activity();

  private JniUtilities() {}

  private static native void nativeInit();

  public static void announce() {
    nativeInit();
  }

  public static Activity getActivity() {
    return ACTIVITY;
  }

  public static void viewUrl(String url) {
    Browser.open(url);
  }

  public static void viewMarket(String packageName) {
    Renderer.showMessageBox("Store", "This computer has no application store in which to show " + packageName + ".");
  }

  /** Sends the install report. */
  public static void register(String serverUri, int gameId, int version, String event) {
    Background.run(() -> {
      try {
        FormPost.send(
            serverUri, Map.of("game_id", String.valueOf(gameId), "version", String.valueOf(version), "event", event));
      } catch (IOException problem) {
        Log.warn("the install report was not sent (" + problem.getMessage() + ")");
      }
    });
  }
}
