package tolvar.host;

import java.util.concurrent.ExecutionException;
import java.util.concurrent.ExecutorService;
import java.util.concurrent.Executors;

/** The Java thread on which the host waits for services and answers the library, one task after another. */
public final class Background {
  private static final ExecutorService THREAD = Executors.newSingleThreadExecutor(task -> {
    Thread thread = new Thread(task, "host-background");
    thread.setDaemon(true);
    return thread;
  });

  private Background() {}

  public static void run(Runnable task) {
    handOver();
    THREAD.execute(() -> {
      handOver();
      task.run();
      handOver();
    });
  }

  /** Returns when every task that was started before has ended. */
  static void awaitIdle() throws InterruptedException, ExecutionException {
    THREAD.submit(() -> {}).get();
    handOver();
  }

  /** Repeats in the library the order that the executor gives, because the thread sanitizer cannot see Java's locks. */
  private static native void handOver();
}
