package tolvar.host;

import com.quellmarrow.ui.KVODialogHelperImpl;
import java.util.Queue;
import java.util.concurrent.ConcurrentLinkedQueue;

/** Native dialogs as message boxes. A box blocks its thread, so it waits until the frame that asked for it is over. */
public final class Dialogs {
  /** A question without an action only tells, and the library hears nothing of it. */
  private record Question(String title, String text, Runnable whenAccepted) {}

  private static final Queue<Question> WAITING = new ConcurrentLinkedQueue<>();
  private static final String[] BUTTONS = {"OK", "Cancel"};

  private Dialogs() {}

  public static void ask(String title, String text, Runnable whenAccepted) {
    WAITING.add(new Question(title, text, whenAccepted));
  }

  /** A message with one button, from any thread. */
  public static void tell(String title, String text) {
    WAITING.add(new Question(title, text, null));
  }

  /** Between two frames. The library hears the answer on the background thread. */
  static void showWaiting() {
    for (Question question = WAITING.poll(); question != null; question = WAITING.poll()) {
      if (question.whenAccepted() == null) {
        Renderer.showMessageBox(question.title(), question.text());
      } else if (Renderer.ask(question.title(), question.text(), BUTTONS) == 0) {
        question.whenAccepted().run();
        Background.run(KVODialogHelperImpl::onOk);
      } else {
        Background.run(KVODialogHelperImpl::onCancel);
      }
    }
  }
}
