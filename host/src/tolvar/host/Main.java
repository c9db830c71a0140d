package tolvar.host;

import java.nio.file.Files;
import java.nio.file.InvalidPathException;
import java.nio.file.Path;
import java.util.concurrent.CountDownLatch;
import java.util.concurrent.TimeUnit;

/** The desktop program: checks the command line, starts the sandbox, opens the window and plays. */
public final class Main {
  private static final int EXIT_FAILURE = 1;
  static final int EXIT_CANNOT_START = 2;
  private static final int ORDERLY_END_SECONDS = 10;

  private Main() {}

  public static void main(String[] arguments) {
    FrameLoop loop = new FrameLoop();
    CountDownLatch ended = new CountDownLatch(1);
    // After Ctrl-C the VM would otherwise unload the library in the middle of a frame.
    Runtime.getRuntime().addShutdownHook(new Thread(() -> {
      loop.quit();
      try {
        ended.await(ORDERLY_END_SECONDS, TimeUnit.SECONDS);
      } catch (InterruptedException interrupted) {
        Thread.currentThread().interrupt();
      }
    }));

    int status;
    try {
      status = run(new Options(arguments), loop);
    } catch (LaunchException | InvalidPathException problem) {
      Log.warn(problem.getMessage());
      status = EXIT_CANNOT_START;
    } finally {
      ended.countDown();
    }
    System.exit(status);
  }

  private static int run(Options options, FrameLoop loop) throws LaunchException {
    if (options.has(Flag.HELP)) {
      System.out.print(Flag.help());
      return 0;
    }
    Host.start(options.settings(), false);
    Path content = Path.of(Settings.get("content_root"));
    if (!Files.isDirectory(content.resolve("ini"))) {
      throw new LaunchException("there is no baked content in " + content);
    }
    // Settings that name an account service elsewhere count like --server.
    Host.setSandboxed(!options.has(Flag.SERVER) && Settings.get("account_host").equals(Sandbox.LOOPBACK));

    try (Sandbox sandbox = Installation.isSandboxed() ? new Sandbox(options) : null) {
      String problem = Renderer.openWindow(options.width, options.height);
      if (problem != null) {
        throw new LaunchException("cannot open a window (" + problem + "); --headless runs without one");
      }
      try {
        if (sandbox != null) {
          sandbox.connect();
        }
        return play(options, loop);
      } finally {
        Renderer.shutDown();
      }
    }
  }

  private static int play(Options options, FrameLoop loop) {
    loop.run(options.quitAfterSeconds);
    if (Renderer.hasFailed()) {
      Log.warn("the game could not start with its content, as the lines above say");
      return EXIT_FAILURE;
    }
    if (options.has(Flag.SCREENSHOT) && !Renderer.saveScreenshot(options.get(Flag.SCREENSHOT))) {
      Log.warn("cannot write the screenshot " + options.get(Flag.SCREENSHOT));
      return EXIT_FAILURE;
    }
    return 0;
  }
}
