// Loaded before SDL into the game: at the end of the first present it prints how long the launch took, counted from
// the time in LAUNCH_START (nanoseconds since the epoch), and asks the game to quit as if its window were closed.
// With LAUNCH_STAGES set it also prints when SDL's subsystems, the window, its renderer and each texture were made;
// with LAUNCH_SHOT set to a file it writes there the first frame's pixels (ARGB, row by row), to compare two builds,
// or those of a later frame with LAUNCH_SHOT_FRAME set to its number from 1, when it quits instead. A frame is a
// present, through the renderer or of the window's own pixels; a game that shows only what changed shows no frame in
// which nothing did.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

static double Milliseconds(void) {
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const long long start = atoll(getenv("LAUNCH_START") ? getenv("LAUNCH_START") : "0");
  return ((long long)now.tv_sec * 1000000000LL + now.tv_nsec - start) / 1e6;
}

// Calls the real function, and with LAUNCH_STAGES prints when the call began and ended.
#define TIMED(type, name, params, args, what)                                                          \
  type name params {                                                                                   \
    static type(*real) params;                                                                         \
    if (!real) real = (type(*) params)dlsym(RTLD_NEXT, #name);                                         \
    const double begun = Milliseconds();                                                               \
    type result = real args;                                                                           \
    if (getenv("LAUNCH_STAGES")) fprintf(stderr, "%s %.1f to %.1f ms\n", what, begun, Milliseconds()); \
    return result;                                                                                     \
  }

TIMED(int, SDL_InitSubSystem, (Uint32 flags), (flags), (flags & SDL_INIT_VIDEO) ? "video" : "other subsystem")
TIMED(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags),
      (title, x, y, w, h, flags), "window")
TIMED(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window * window, int index, Uint32 flags), (window, index, flags),
      "renderer")
TIMED(SDL_Texture*, SDL_CreateTexture, (SDL_Renderer * renderer, Uint32 format, int access, int w, int h),
      (renderer, format, access, w, h), "texture")

// Counts a present, and at the one asked for writes the window's pixels to LAUNCH_SHOT; at the first prints the time.
static void Presented(void (*present)(void), SDL_Renderer* renderer, SDL_Window* window) {
  static int presents;
  const char* shot = getenv("LAUNCH_SHOT");
  const int last = getenv("LAUNCH_SHOT_FRAME") ? atoi(getenv("LAUNCH_SHOT_FRAME")) : 1;
  if (presents == last - 1 && shot) {
    int width = 0;
    int height = 0;
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
    if (renderer) SDL_GetRendererOutputSize(renderer, &width, &height);
    if (surface) {
      width = surface->w;
      height = surface->h;
    }
    Uint32* pixels = malloc((size_t)width * height * 4);
    FILE* file = fopen(shot, "wb");
    const int read = renderer ? SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, pixels, width * 4)
                     : surface ? SDL_ConvertPixels(width, height, surface->format->format, surface->pixels,
                                                   surface->pitch, SDL_PIXELFORMAT_ARGB8888, pixels, width * 4)
                               : -1;
    if (pixels && file && read == 0) fwrite(pixels, 4, (size_t)width * height, file);
    if (file) fclose(file);
    free(pixels);
  }
  const double begun = Milliseconds();
  present();
  if (presents++ == 0) {
    if (getenv("LAUNCH_STAGES")) fprintf(stderr, "first present %.1f to %.1f ms\n", begun, Milliseconds());
    fprintf(stderr, "launched in %.1f ms\n", Milliseconds());
  }
  if (presents < last) return;
  SDL_Event quit = {.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}

static SDL_Renderer* presented_renderer;
static SDL_Window* presented_window;
static const SDL_Rect* presented_rects;
static int presented_count;

static void PresentRenderer(void) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  real(presented_renderer);
}

static void PresentRects(void) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))dlsym(RTLD_NEXT, "SDL_UpdateWindowSurfaceRects");
  real(presented_window, presented_rects, presented_count);
}

void SDL_RenderPresent(SDL_Renderer* renderer) {
  presented_renderer = renderer;
  Presented(PresentRenderer, renderer, NULL);
}

// Without a graphics card the game shows what changed in the window's own pixels.
int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  presented_window = window;
  presented_rects = rects;
  presented_count = count;
  Presented(PresentRects, NULL, window);
  return 0;
}
