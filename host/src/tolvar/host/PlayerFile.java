package tolvar.host;

import java.io.IOException;
import java.io.InputStream;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;

/** The host's reading of a whole file of the player's folder, which anybody may have put there. */
final class PlayerFile {
  private PlayerFile() {}

  /** Where a damaged file is kept, beside its own. */
  static Path keptAside(Path file) {
    return Path.of(file + ".damaged");
  }

  /**
   * The whole file when it holds at most {@code limit} bytes, a link never followed. A larger one is damaged, since the
   * game writes none so large, and read whole it would take as much memory as it holds: it is renamed as {@link
   * #keptAside} names it (replacing one kept before), a warning says so, and the answer is null.
   */
  static byte[] read(Path file, int limit) throws IOException {
    byte[] bytes;
    try (InputStream input = Files.newInputStream(file, LinkOption.NOFOLLOW_LINKS)) {
      bytes = input.readNBytes(limit + 1);
    }
    if (bytes.length <= limit) {
      return bytes;
    }
    // Renamed, not copied: the file may be as large as the disk allows, and the next start pays nothing for it.
    keepAside(file, file + " is larger than " + limit + " bytes, so it is damaged", "it is left unread");
    return null;
  }

  /**
   * Renames the damaged file as {@link #keptAside} names it (replacing one kept before), with a warning that tells why
   * ({@code damaged}) and what follows ({@code outcome}).
   */
  static void keepAside(Path file, String damaged, String outcome) {
    Path aside = keptAside(file);
    try {
      Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING);
      Log.warn(damaged + "; it is kept as " + aside + " and " + outcome);
    } catch (IOException problem) {
      Log.warn(damaged + "; " + outcome + " (" + problem.getMessage() + ")");
    }
  }
}
