package com.customQuillfen;

/** The renderer's entry: called each time the GL surface is created. */
public final class ZarvixRenderer {
    private ZarvixRenderer() {}

    public static native void nativeInit(int width, int height);
}
