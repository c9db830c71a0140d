// What a host asks in order to lay its web view over the right part of the picture.
#include <jni.h>

#include "engine/scene/director.h"

extern "C" {

JNIEXPORT jfloat JNICALL Java_com_quellmarrow_ui_KVOWebViewHelperImpl_getOpenGLScaleX(JNIEnv*, jclass) {
  return engine::Director::shared().getScaleX();
}

JNIEXPORT jfloat JNICALL Java_com_quellmarrow_ui_KVOWebViewHelperImpl_getOpenGLScaleY(JNIEnv*, jclass) {
  return engine::Director::shared().getScaleY();
}

JNIEXPORT jfloat JNICALL Java_com_quellmarrow_ui_KVOWebViewHelperImpl_getVisibleWidth(JNIEnv*, jclass) {
  return engine::Director::shared().getWindowSize().width;
}

JNIEXPORT jfloat JNICALL Java_com_quellmarrow_ui_KVOWebViewHelperImpl_getVisibleHeight(JNIEnv*, jclass) {
  return engine::Director::shared().getWindowSize().height;
}

}  // extern "C"
