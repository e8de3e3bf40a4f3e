// Nothing of its own: the target that compiles it makes a precompiled header.
