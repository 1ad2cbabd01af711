// What the browser backend asks of the page (web_library.js).
#pragma once

#include <cstdint>

extern "C" {

// Returns to the page for `ms` milliseconds; the program resumes where it was.
void web_sleep(int ms);
// Whether input (pointer, buttons, keys) ends the sleep that follows at once.
void web_wake_on_input(int wake);
// The canvas takes the mode's size and is laid out as a 4:3 picture.
void web_open_canvas(int width, int height);
void web_close_canvas();
// Puts a rectangle of `pixels` (width x height, R G B A bytes) on the canvas.
void web_put_rect(const uint32_t* pixels, int width, int height, int x, int y, int w, int h);
// The page's icon: size x size pixels, R G B A bytes.
void web_set_icon(const uint8_t* rgba, int size);
// The working folder: files kept by the browser are put in `folder`, which becomes current,
// and every file written there is kept from now on. False when the browser keeps nothing.
int web_start_storage(const char* folder);
// The game now speaks Russian (1) or English (0): the page's own words follow.
void web_set_language(int russian);
// The value of `name` in the page's query string, or null; the caller frees it.
char* web_query_value(const char* name);

}  // extern "C"
