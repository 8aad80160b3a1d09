package com.customQuillfen;

/** The renderer's entries: the surface's creation (each time) and each frame. */
public final class ZarvixRenderer {
    private ZarvixRenderer() {}

    public static native void nativeInit(int width, int height);

    public static native void nativeRender();
}
