package com.quellmarrow.ui;

/** Reports a native dialog's buttons to the library. */
public final class KVODialogHelperImpl {
  private KVODialogHelperImpl() {}

  public static native void onOk();

  public static native void onCancel();
}
