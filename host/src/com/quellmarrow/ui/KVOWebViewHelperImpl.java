package com.quellmarrow.ui;

/** What a host needs to lay a web view over the game: pixels per design point, and the visible design size. */
public final class KVOWebViewHelperImpl {
  private KVOWebViewHelperImpl() {}

  public static native float getOpenGLScaleX();

  public static native float getOpenGLScaleY();

  public static native float getVisibleWidth();

  public static native float getVisibleHeight();
}
