#pragma once

#include <jni.h>

#include <string>

// JNI's own "UTF" functions use a dialect that differs from UTF-8 outside the basic plane, so these go by UTF-16.

/// A new local reference.
jstring toJavaString(JNIEnv* env, const std::string& text);
/// Null gives the empty text.
std::string fromJavaString(JNIEnv* env, jstring text);
