package tolvar.host;

import java.io.ByteArrayInputStream;
import java.io.ByteArrayOutputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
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
    // Stored, what was read would be larger than the bound (each zero byte, for one, becomes a six-byte escape), so
    // every change would be refused: the game writes no such file. The store starts anew.
    if (stored().length > LARGEST_FILE) {
      values.clear();
      Path aside = PlayerFile.keptAside(file);
      String damaged = file + " could not be written back within " + LARGEST_FILE + " bytes, so it is damaged";
      try {
        Files.move(file, aside, StandardCopyOption.REPLACE_EXISTING);
        Log.warn(damaged + "; it is kept as " + aside + " and the preferences start empty");
      } catch (IOException problem) {
        Log.warn(damaged + "; the preferences start empty (" + problem.getMessage() + ")");
      }
    }
  }

  public synchronized String get(String key, String fallback) {
    return values.getProperty(key, fallback);
  }

  // Each answers whether the change reached the disk; the next read sees a change that was kept either way.

  /**
   * A change that would take the stored file past the bound it is read with is refused, since the next start would set
   * the whole file aside: the value is not kept, the file keeps what it had, and the answer is false.
   */
  public synchronized boolean put(String key, String value) {
    Object before = values.setProperty(key, value);
    if (value.equals(before)) {
      return save(false);
    }
    byte[] stored = stored();
    if (stored.length > LARGEST_FILE) {
      if (before == null) {
        values.remove(key);
      } else {
        values.put(key, before);
      }
      // The value itself stays out of the log: it may be a secret.
      Log.warn("a value of " + key + " is not kept: it would take " + file + " past " + LARGEST_FILE + " bytes");
      return false;
    }
    return save(stored);
  }

  public synchronized boolean remove(String key) {
    return save(values.remove(key) != null);
  }

  public synchronized boolean clear() {
    values.clear();
    return save(true);
  }

  private boolean save(boolean changed) {
    return changed || !saved ? save(stored()) : saved;
  }

  private boolean save(byte[] stored) {
    try {
      replaceFile(stored);
      saved = true;
    } catch (IOException problem) {
      if (saved) {
        Log.warn("cannot save " + file + " (" + problem.getMessage() + ")");
      }
      saved = false;
    }
    return saved;
  }

  /** The file's bytes as they would be stored now, escapes included. */
  private byte[] stored() {
    ByteArrayOutputStream bytes = new ByteArrayOutputStream();
    try {
      values.store(bytes, null);
    } catch (IOException never) {
      throw new UncheckedIOException(never);
    }
    return bytes.toByteArray();
  }

  private void replaceFile(byte[] stored) throws IOException {
    Path temporary = Path.of(file + "." + ProcessHandle.current().pid() + ".tmp");
    Files.deleteIfExists(temporary);
    Files.createFile(temporary, PosixFilePermissions.asFileAttribute(PosixFilePermissions.fromString("rw-------")));
    try (FileOutputStream output = new FileOutputStream(temporary.toFile())) {
      output.write(stored);
      output.getFD().sync();
      Files.move(temporary, file, StandardCopyOption.ATOMIC_MOVE);
    } finally {
      Files.deleteIfExists(temporary);
    }
  }
}
