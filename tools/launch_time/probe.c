// Loaded before SDL into the game: at the end of the first present it prints how long the launch took, counted from
// the time in LAUNCH_START (nanoseconds since the epoch), and asks the game to quit as if its window were closed.
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*present)(SDL_Renderer*);
  static int presents;
  if (!present) present = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
  present(renderer);
  if (presents++ > 0) return;
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const long long start = atoll(getenv("LAUNCH_START") ? getenv("LAUNCH_START") : "0");
  fprintf(stderr, "launched in %.1f ms\n", ((long long)now.tv_sec * 1000000000LL + now.tv_nsec - start) / 1e6);
  SDL_Event quit = {.type = SDL_QUIT};
  SDL_PushEvent(&quit);
}
