package tolvar.host;

import com.quellmarrow.JniUtilities;
import com.quellmarrow.UserPreferences;
import com.quellmarrow.alipay.AlipayHelper;
import com.quellmarrow.ui.KVOUIHelper;
import java.io.IOException;
import java.net.URISyntaxException;
import java.nio.file.Files;
import java.nio.file.Path;

/** Loads the library and readies the classes that it calls. Both the game and its tests start here. */
public final class Host {
  private Host() {}

  /**
   * @param settings "name=value" texts that win over the settings files and the environment
   * @param sandboxed whether the services are the sandbox's, which also stands in for payment and outside logins
   */
  static void start(String[] settings, boolean sandboxed) throws LaunchException {
    try {
      System.load(programFolder().resolve("libtolvar.so").toString());
      Settings.load(settings);
    } catch (UnsatisfiedLinkError | IllegalArgumentException problem) {
      throw new LaunchException(problem.getMessage());
    }
    Path folder = Path.of(Settings.get("writable_folder"));
    try {
      Files.createDirectories(folder);
      Installation.setPreferences(new PreferenceStore(folder.resolve("preferences.properties")));
    } catch (IOException problem) {
      throw new LaunchException("cannot keep your files in " + folder + " (" + problem.getMessage() + ")");
    }
    setSandboxed(sandboxed);

    // The library never looks these up by name, so they announce themselves before its first frame.
    UserPreferences.announce();
    JniUtilities.announce();
    KVOUIHelper.announce();
    AlipayHelper.announce();
  }

  /** Holds this jar, the library and the sandbox. */
  static Path programFolder() {
    try {
      return Path.of(Host.class.getProtectionDomain().getCodeSource().getLocation().toURI()).getParent();
    } catch (URISyntaxException impossible) {
      throw new IllegalStateException(impossible);
    }
  }

  /** The launch and the tests, through the VM, switch it here. */
  static void setSandboxed(boolean value) {
    Installation.setSandboxed(value);
  }
}
