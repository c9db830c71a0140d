package tolvar.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.net.URLEncoder;
import java.util.Map;
import java.util.StringJoiner;

/** A blocking form POST. */
public final class FormPost {
  private static final int TIMEOUT_MILLISECONDS = 5000;
  private static final int MAX_REPLY_BYTES = 65536;

  private FormPost() {}

  /** Answers the reply's text. An HTTP error and an address other than http or https are failures. */
  public static String send(String address, Map<String, String> fields) throws IOException {
    if (!Browser.isWebAddress(address)) {
      throw new IOException("\"" + address + "\" is no web address");
    }
    StringJoiner body = new StringJoiner("&");
    fields.forEach((name, value) -> body.add(name + "=" + URLEncoder.encode(value, UTF_8)));

    HttpURLConnection connection = (HttpURLConnection) new URL(address).openConnection();
    try {
      connection.setConnectTimeout(TIMEOUT_MILLISECONDS);
      connection.setReadTimeout(TIMEOUT_MILLISECONDS);
      connection.setRequestProperty("Connection", "close");
      connection.setDoOutput(true);
      try (OutputStream output = connection.getOutputStream()) {
        output.write(body.toString().getBytes(UTF_8));
      }
      try (InputStream input = connection.getInputStream()) {
        return new String(input.readNBytes(MAX_REPLY_BYTES), UTF_8);
      }
    } finally {
      connection.disconnect();
    }
  }
}
