package com.quellmarrow.ui;

import tolvar.host.Browser;
import tolvar.host.Dialogs;

/** Native dialogs and the web view. On a desktop these are message boxes and the browser, which place themselves. */
public final class KVOUIHelper {
  private KVOUIHelper() {}

  private static native void nativeInit();

  public static void announce() {
    nativeInit();
  }

  public static void initWebView(int x, int y, int width, int height) {}

  public static void showWebView(String url) {
    if (!url.isEmpty()) {
      Browser.open(url);
    }
  }

  public static void releaseWebView() {}

  public static void initDialog(String background, int x, int y, int width, int height, String okText, String okNormal,
      String okPressed, String cancelText, String cancelNormal, String cancelPressed) {}

  public static void showNormalDialog(String title, String content) {
    Dialogs.ask(title, content, () -> {});
  }

  public static void showWebViewDialog(String url) {
    Dialogs.ask("Open this page?", url, () -> Browser.open(url));
  }
}
