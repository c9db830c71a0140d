package com.quellmarrow.alipay;

/** What the payment module asks of the library and tells it. */
public final class AlipayHelperImpl {
  private AlipayHelperImpl() {}

  public static native String getCallbackUrl();

  /** Where a purchase is completed. */
  public static native String getRedisUrl();

  public static native String getAlipayrConfigUrl();

  public static native String getGid();

  public static native String getUid();

  public static native String getSid();

  public static native int getVersion();

  public static native void onPurchaseFinishedSucceeded();
}
