#pragma once

// The display's logical pixels per inch (96 under Xvfb and the offscreen platform).
int ScreenPixelsPerInch();
