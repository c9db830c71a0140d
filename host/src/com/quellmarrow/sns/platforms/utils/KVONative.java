package com.quellmarrow.sns.platforms.utils;

/** Reports the results of outside platforms to the library. A flag is true only when it is 1. */
public final class KVONative {
  private KVONative() {}

  public static native void kvoLogin(int platform);

  public static native void kvoLoginError(int platform);

  public static native void kvoGetMe(int platform, String json);

  public static native void kvoGetMeError(int platform, int timedOut);

  /** One friend a call. */
  public static native void kvoGetFriends(int platform, String json, int count);

  public static native void kvoGetFriendsError(int platform, int timedOut);

  public static native void kvoPublish(int platform);

  public static native void kvoPublishError(int platform, int timedOut);

  public static native void kvoGetFriendsFace(int platform);

  public static native void kvoGetMyFace(int platform);

  public static native void savePictureSucceed(String path);

  public static native void savePictureFailed(int code);
}
