// Compares two frames saved by the launch probe (LAUNCH_SHOT): the largest difference in any channel, and how many
// pixels differ by each amount.
//   cc -O2 -o build/compare_shots tools/launch_time/compare_shots.c && build/compare_shots A B
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fprintf(stderr, "usage: %s FRAME FRAME\n", argv[0]);
    return 2;
  }
  FILE* files[2] = {fopen(argv[1], "rb"), fopen(argv[2], "rb")};
  if (!files[0] || !files[1]) {
    fprintf(stderr, "cannot read both frames\n");
    return 2;
  }
  long counts[256] = {0};
  long pixels = 0;
  unsigned char a[4];
  unsigned char b[4];
  while (fread(a, 4, 1, files[0]) == 1 && fread(b, 4, 1, files[1]) == 1) {
    int most = 0;
    for (int channel = 0; channel < 4; ++channel) {
      const int difference = abs(a[channel] - b[channel]);
      if (difference > most) most = difference;
    }
    ++counts[most];
    ++pixels;
  }
  int largest = 0;
  for (int difference = 1; difference < 256; ++difference) {
    if (counts[difference] > 0) largest = difference;
  }
  printf("%ld pixels, largest difference %d\n", pixels, largest);
  for (int difference = 1; difference <= largest; ++difference) {
    if (counts[difference] > 0) printf("  by %d: %ld pixels\n", difference, counts[difference]);
  }
  return 0;
}
