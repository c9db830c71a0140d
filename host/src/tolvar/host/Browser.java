package tolvar.host;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.regex.Pattern;

/** Shows web pages in the system's browser. */
public final class Browser {
  private static final Pattern WEB_ADDRESS = Pattern.compile("(?i)https?://[^/\\s\\p{Cntrl}][^\\s\\p{Cntrl}]*");

  private static volatile String lastAddress = "";

  private Browser() {}

  /** Addresses come from servers, so anything but http and https is refused. Without a display nothing opens. */
  public static void open(String address) {
    if (!isWebAddress(address)) {
      Log.warn("only http and https addresses are opened");
      return;
    }
    lastAddress = address;
    if (Settings.isOn("headless")) {
      return;
    }
    try {
      new ProcessBuilder("xdg-open", address).redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD).start();
    } catch (IOException noBrowser) {
      Renderer.showMessageBox("No browser", "Open this address in your browser:\n" + address);
    }
  }

  static boolean isWebAddress(String address) {
    return WEB_ADDRESS.matcher(address).matches();
  }

  /** The last address that was accepted; empty before the first. */
  static String getLastAddress() {
    return lastAddress;
  }
}
