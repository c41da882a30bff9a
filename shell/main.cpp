// tralvo [options] [DRAWING]: the host program.
#include <cstdio>

int main(int /*argc*/, char** /*argv*/) {
  return 0;
}
