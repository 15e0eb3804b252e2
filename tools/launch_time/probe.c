// Loaded before SDL into the game: at the end of the first present it prints how long the launch took, counted from
// the time in LAUNCH_START (nanoseconds since the epoch), and asks the game to quit as if its window were closed.
// With LAUNCH_STAGES set it also prints when SDL's subsystems, the window, its renderer and each texture were made;
// with LAUNCH_SHOT set to a file it writes there the first frame's pixels (ARGB, row by row), to compare two builds,
// or those of a later frame with LAUNCH_SHOT_FRAME set to its number from 1, when it quits instead.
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

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*present)(SDL_Renderer*);
  static int presents;
  if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  const char* shot = getenv("LAUNCH_SHOT");
  const int last = getenv("LAUNCH_SHOT_FRAME") ? atoi(getenv("LAUNCH_SHOT_FRAME")) : 1;
  if (presents == last - 1 && shot) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    Uint32* pixels = malloc((size_t)width * height * 4);
    FILE* file = fopen(shot, "wb");
    if (pixels && file && SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, pixels, width * 4) == 0) {
      fwrite(pixels, 4, (size_t)width * height, file);
    }
    if (file) fclose(file);
    free(pixels);
  }
  const double begun = Milliseconds();
  present(renderer);
  if (presents++ == 0) {
    if (getenv("LAUNCH_STAGES")) fprintf(stderr, "first present %.1f to %.1f ms\n", begun, Milliseconds());
    fprintf(stderr, "launched in %.1f ms\n", Milliseconds());
  }
  if (presents < last) return;
  SDL_Event quit = {.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}
