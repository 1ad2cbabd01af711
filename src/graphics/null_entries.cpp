// Entries of the classic interface the program never calls: they accept and do nothing.
#include "graphics/graph.h"

// Empty bodies let calls to these functions link and return without touching the graphics state or
// their arguments.
void bar3d(int16_t, int16_t, int16_t, int16_t, int16_t, int16_t) {}
void fillpoly(int16_t, const int16_t*) {}
void setpalette(int16_t, int16_t) {}
void setallpalette(const Palette*) {}
void setrgbpalette(int16_t, int16_t, int16_t, int16_t) {}
void getpalette(Palette*) {}
// Callers get null, so the result must not be dereferenced.
Palette* getdefaultpalette() {
    return nullptr;
}
int16_t getpalettesize() {
    return 0;
}
void setactivepage(int16_t) {}
void setvisualpage(int16_t) {}
void setfillpattern(const char*, int16_t) {}
void getfillpattern(char*) {}
void setusercharsize(int16_t, int16_t, int16_t, int16_t) {}
int16_t installuserdriver(const char*, int16_t (*)()) {
    return 0;
}
int16_t installuserfont(const char*) {
    return 0;
}
// The structure is left unwritten: a default-constructed ArcCoords still reads as zeros after the
// call.
void getarccoords(ArcCoords*) {}
void getlinesettings(LineSettings*) {}
void getfillsettings(FillSettings*) {}
void gettextsettings(TextSettings*) {}
void getviewsettings(ViewSettings*) {}
// The error comes back only as the return value; graphresult still reports whatever was recorded
// before.
int16_t registermemdriver(void*) {
    return grError;
}
int16_t registerfardriver(void*) {
    return grError;
}
int16_t registermemfont(void*) {
    return grError;
}
int16_t registerfarfont(void*) {
    return grError;
}
