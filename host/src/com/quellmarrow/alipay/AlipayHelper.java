package com.quellmarrow.alipay;

import com.quellmarrow.UserPreferences;
import java.io.IOException;
import java.util.Map;
import java.util.UUID;
import java.util.regex.Pattern;
import tolvar.host.Background;
import tolvar.host.FormPost;
import tolvar.host.Installation;
import tolvar.host.Renderer;

/** The stand-in payment module. No money moves: the sandbox credits the pack for nothing. */
public final class AlipayHelper {
  private static final Pattern PAID = Pattern.compile("\"err\"\\s*:\\s*0\\b");
  /** The path of the payment address, which its checksum covers as the game's requests cover their action. */
  private static final String PAYMENT_ACTION = "billing_v4/complete.php";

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
    if (!Installation.isSandboxed()) {
      throw new IOException("Purchases work only in the game's own sandbox.");
    }
    // Signed with the session, which therefore never travels in the clear.
    String reply = FormPost.sendSigned(AlipayHelperImpl.getRedisUrl(), PAYMENT_ACTION,
        Map.of("uid", AlipayHelperImpl.getUid(), "sid", AlipayHelperImpl.getSid(), "product", productId, "order",
            UUID.randomUUID().toString()),
        String.valueOf(UserPreferences.getPreferencesInt32("hash", 0)));
    if (!PAID.matcher(reply).find()) {
      throw new IOException("The payment service refused the purchase.");
    }
  }
}
