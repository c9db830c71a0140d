package tolvar.host;

/** The library's window and frames. All but {@link #showMessageBox} belong to the thread that drives the frames. */
public final class Renderer {
  // What pumpEvents reports. Input goes to the scene by itself.
  static final int QUIT = 0;
  static final int MINIMIZED = 1;
  static final int RESTORED = 2;
  static final int CONTEXT_LOST = 3;

  private Renderer() {}

  /** Answers null, or why there is no window. */
  static native String openWindow(int width, int height);

  /** The first call launches the game; a later one tells it that the drawing context is new. */
  static native void nativeInit(int width, int height);

  static native int getFrameWidth();

  static native int getFrameHeight();

  static native int[] pumpEvents();

  static native void nativeFrame();

  static native void nativePause();

  static native void nativeResume();

  /** The seconds to leave between frames. */
  static native double getFrameInterval();

  /** Whether the game has asked to end. */
  static native boolean hasEnded();

  /** Whether the game could not start, after saying why. */
  static native boolean hasFailed();

  static native boolean saveScreenshot(String path);

  /** Ends the game and closes the window. */
  static native void shutDown();

  /** Waits for a button and answers its index; -1 when the box was closed or there is no display. */
  static native int ask(String title, String text, String[] buttons);

  /** Returns at once; the box appears between two frames. */
  public static native void showMessageBox(String title, String text);
}
