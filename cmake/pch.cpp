// The source that the precompiled headers are built with.
