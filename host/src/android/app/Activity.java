package android.app;

/** The type in the signature of {@code JniUtilities.getActivity}. A desktop has nothing to put in it. */
public final class Activity {}
