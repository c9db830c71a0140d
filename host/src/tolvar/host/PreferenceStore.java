package tolvar.host;

import java.io.ByteArrayInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.LinkOption;
import java.nio.file.Path;
import java.nio.file.StandardCopyOption;
import java.nio.file.attribute.PosixFilePermissions;
import java.util.Properties;

/** Texts by key in one file that only its owner can read and that every change replaces in one step. */
public final class PreferenceStore {
  /** A larger file is damaged: the game keeps a few dozen short texts here, in a few KB. */
  private static final int LARGEST_FILE = 1 << 20;

  private final Path file;
  private final Properties values = new Properties();
  private boolean saved = true;

  PreferenceStore(Path file) throws IOException {
    this.file = file;
    if (!Files.exists(file, LinkOption.NOFOLLOW_LINKS)) {
      return;
    }
    // A FIFO would hold the start up and a link lead out of the player's folder; the first change replaces either.
    if (!Files.isRegularFile(file, LinkOption.NOFOLLOW_LINKS)) {
      Log.warn(file + " is not a plain file; the preferences start empty");
      return;
    }
    byte[] bytes = PlayerFile.read(file, LARGEST_FILE);
    if (bytes == null) {
      return;
    }
    try {
      values.load(new ByteArrayInputStream(bytes));
    } catch (IllegalArgumentException malformed) {
      Path copy = PlayerFile.keptAside(file);
      Files.copy(file, copy, StandardCopyOption.REPLACE_EXISTING);
      Log.warn(file + " is damaged; what could be read is used, and the file is kept as " + copy);
    }
  }

  public synchronized String get(String key, String fallback) {
    return values.getProperty(key, fallback);
  }

  // Each answers whether the change reached the disk; the next read sees it either way.

  public synchronized boolean put(String key, String value) {
    return save(!value.equals(values.setProperty(key, value)));
  }

  public synchronized boolean remove(String key) {
    return save(values.remove(key) != null);
  }

  public synchronized boolean clear() {
    values.clear();
    return save(true);
  }

  private boolean save(boolean changed) {
    if (changed || !saved) {
      try {
        replaceFile();
        saved = true;
      } catch (IOException problem) {
        if (saved) {
          Log.warn("cannot save " + file + " (" + problem.getMessage() + ")");
        }
        saved = false;
      }
    }
    return saved;
  }

  private void replaceFile() throws IOException {
    Path temporary = Path.of(file + "." + ProcessHandle.current().pid() + ".tmp");
    Files.deleteIfExists(temporary);
    Files.createFile(temporary, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
    try (FileOutputStream output = new FileOutputStream(temporary.toFile())) {
      values.store(output, null);
      output.getFD().sync();
      Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
    } finally {
      Files.deleteIfExists(temporary);
    }
  }
}
