package tolvar.host;

import java.util.concurrent.locks.LockSupport;

/** Drives the game's frames at its pace, sleeping between them, and passes on what happens to the window. */
final class FrameLoop {
  private static final double NANOS_PER_SECOND = 1e9;
  /** A minimised game only looks for its restoring. */
  private static final double PAUSED_INTERVAL_SECONDS = 0.1;

  private volatile boolean quitting;
  private boolean paused;

  /** For any thread. */
  void quit() {
    quitting = true;
  }

  /** Launches the game and returns when it ends, the window is closed or the time is up. */
  void run(double limitSeconds) {
    initRenderer();
    final long start = System.nanoTime();
    long nextFrame = start;
    do {
      for (int event : Renderer.pumpEvents()) {
        handle(event);
      }
      Dialogs.showWaiting();
      if (!paused) {
        Renderer.nativeFrame();
      }
      double interval = paused ? PAUSED_INTERVAL_SECONDS : Renderer.getFrameInterval();
      // A late frame is not made up for with a burst of early ones.
      nextFrame = Math.max(nextFrame + (long) (interval * NANOS_PER_SECOND), System.nanoTime());
      LockSupport.parkNanos(nextFrame - System.nanoTime());
    } while (!quitting && !Renderer.hasEnded() && (nextFrame - start) / NANOS_PER_SECOND < limitSeconds);
  }

  private void handle(int event) {
    switch (event) {
      case Renderer.QUIT:
        quit();
        break;
      case Renderer.CONTEXT_LOST:
        initRenderer();
        break;
      case Renderer.MINIMIZED:
        setPaused(true);
        break;
      case Renderer.RESTORED:
        setPaused(false);
        break;
    }
  }

  private void setPaused(boolean pause) {
    if (pause && !paused) {
      Renderer.nativePause();
    } else if (paused && !pause) {
      Renderer.nativeResume();
    }
    paused = pause;
  }

  private static void initRenderer() {
    Renderer.nativeInit(Renderer.getFrameWidth(), Renderer.getFrameHeight());
  }
}
