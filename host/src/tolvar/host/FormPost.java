package tolvar.host;

import static java.nio.charset.StandardCharsets.UTF_8;

import java.io.IOException;
import java.io.InputStream;
import java.io.OutputStream;
import java.net.HttpURLConnection;
import java.net.URL;
import java.net.URLEncoder;
import java.security.MessageDigest;
import java.security.NoSuchAlgorithmException;
import java.util.HexFormat;
import java.util.Map;
import java.util.StringJoiner;
import java.util.TreeMap;

/** A blocking form POST. */
public final class FormPost {
  private static final int TIMEOUT_MILLISECONDS = 5000;
  private static final int MAX_REPLY_BYTES = 65536;

  private FormPost() {}

  /**
   * The same post signed as the game signs its requests: the field "cs" is the MD5 of the action, each field's name
   * and value in the order of their names, the session token and the signing key.
   */
  public static String sendSigned(String address, String action, Map<String, String> fields, String token)
      throws IOException {
    TreeMap<String, String> signed = new TreeMap<>(fields);
    StringBuilder text = new StringBuilder(action);
    signed.forEach((name, value) -> text.append(name).append(value));
    text.append(token).append(Settings.get("signing_key"));
    try {
      byte[] digest = MessageDigest.getInstance("MD5").digest(text.toString().getBytes(UTF_8));
      signed.put("cs", HexFormat.of().formatHex(digest));
    } catch (NoSuchAlgorithmException missing) {
      throw new IOException("no MD5 to sign with", missing);
    }
    return send(address, signed);
  }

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
