package com.quellmarrow.alipay;

import com.quellmarrow.UserPreferences;
import java.io.IOException;
import java.util.Map;
import java.util.UUID;
import java.util.regex.Pattern;
import tolvar.host.Background;
import tolvar.host.FormPost;
import tolvar.host.Host;
import tolvar.host.Renderer;

/** The stand-in payment module. No money moves: the sandbox credits the pack for nothing. */
public final class AlipayHelper {
  private static final Pattern PAID = Pattern.compile("\"err\"\\s*:\\s*0\\b");

  private AlipayHelper() {}

  private static native void nativeInit();

  public static void announce() {
    nativeInit();
  }

  public static void purchase(String productId, String subject, String body, String price) {
    Background.run(() -> {
      try {
        pay(productId);
        AlipayHelperImpl.onPurchaseFinishedSucceeded();
      } catch (IOException problem) {
        // The library has no entry for a failed payment, so the host tells the player.
        Renderer.showMessageBox("Purchase failed", problem.getMessage());
      }
    });
  }

  private static void pay(String productId) throws IOException {
    if (!Host.isSandboxed()) {
      throw new IOException("Purchases work only in the game's own sandbox.");
    }
    String reply = FormPost.send(AlipayHelperImpl.getRedisUrl(),
        Map.of("uid", AlipayHelperImpl.getUid(), "sid", AlipayHelperImpl.getSid(), "product", productId, "order",
            UUID.randomUUID().toString(), "session", String.valueOf(UserPreferences.getPreferencesInt32("hash", 0))));
    if (!PAID.matcher(reply).find()) {
      throw new IOException("The payment service refused the purchase.");
    }
  }
}
