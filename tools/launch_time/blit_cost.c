// Prints what SDL's renderer takes a pixel to copy a picture of a full 1280 x 720 window in the ways that the game's
// frames do, and a digest of each result, so that two ways can be seen to draw the same pixels or not. Run it as the
// launch is timed: under Xvfb with SDL_RENDER_DRIVER=software.
//   cc -O2 -o build/blit_cost tools/launch_time/blit_cost.c $(sdl2-config --cflags --libs) && build/blit_cost
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>

enum { kWidth = 1280, kHeight = 720, kRepeats = 4 };

static Uint32 Digest(const Uint8* bytes, size_t count) {
  Uint32 hash = 2166136261u;
  for (size_t i = 0; i < count; ++i) hash = (hash ^ bytes[i]) * 16777619u;
  return hash;
}

int main(void) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("blit cost", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  if (!renderer) return 1;

  // Premultiplied-looking pixels, a seventh of them opaque and a third clear, as in the game's pictures.
  static Uint8 picture[kWidth * kHeight * 4];
  static Uint8 tinted[kWidth * kHeight * 4];
  static Uint8 frame[kWidth * kHeight * 4];
  const Uint8 tint[4] = {200, 180, 255, 160};
  srand(1);
  for (int i = 0; i < kWidth * kHeight; ++i) {
    const int alpha = i % 7 == 0 ? 255 : i % 3 == 0 ? 0 : rand() % 256;
    for (int c = 0; c < 3; ++c) picture[i * 4 + c] = (Uint8)(rand() % 256 * alpha / 255);
    picture[i * 4 + 3] = (Uint8)alpha;
    for (int c = 0; c < 4; ++c) tinted[i * 4 + c] = (Uint8)(picture[i * 4 + c] * tint[c] / 255);
  }

  const char* names[] = {"copy",           "tinted copy",          "stretched copy", "tinted, stretched copy",
                         "copy, no blend", "copy of tint made in", "blended fill"};
  for (int way = 0; way < 7; ++way) {
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    SDL_UpdateTexture(texture, NULL, way == 5 ? tinted : picture, kWidth * 4);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, way == 4 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    if (way == 1 || way == 3) {
      SDL_SetTextureColorMod(texture, tint[0], tint[1], tint[2]);
      SDL_SetTextureAlphaMod(texture, tint[3]);
    }
    const int stretched = way == 2 || way == 3;
    const SDL_Rect source = {0, 0, stretched ? kWidth / 2 : kWidth, stretched ? kHeight / 2 : kHeight};
    const SDL_Rect whole = {0, 0, kWidth, kHeight};
    double best = 1e9;
    Uint32 digest = 0;
    for (int attempt = 0; attempt < 8; ++attempt) {
      SDL_SetRenderDrawColor(renderer, 30, 40, 50, 255);
      SDL_RenderClear(renderer);
      const Uint64 start = SDL_GetPerformanceCounter();
      for (int i = 0; i < kRepeats; ++i) {
        if (way == 6) {
          SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer, 0, 0, 0, 247);
          SDL_RenderFillRect(renderer, &whole);
        } else {
          SDL_RenderCopy(renderer, texture, &source, &whole);
        }
      }
      SDL_RenderFlush(renderer);
      const double seconds = (double)(SDL_GetPerformanceCounter() - start) / (double)SDL_GetPerformanceFrequency();
      if (seconds < best) best = seconds;
      SDL_RenderReadPixels(renderer, NULL, SDL_PIXELFORMAT_ARGB8888, frame, kWidth * 4);
      digest = Digest(frame, sizeof frame);
      SDL_RenderPresent(renderer);
    }
    printf("%-24s %5.2f ns a pixel, digest %08x\n", names[way], best * 1e9 / (kRepeats * kWidth * kHeight), digest);
    SDL_DestroyTexture(texture);
  }
  SDL_Quit();
  return 0;
}
