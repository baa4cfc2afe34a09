// The target that makes the shared precompiled header (src/CMakeLists.txt) needs a source of its own.
