// The program's scene lives in src/app, the program's own sources, which no library holds: they are compiled
// into this benchmark as they stand, so it measures exactly what the program shows.
#include "app/SavingsCounter.cpp"
#include "app/TitleScene.cpp"
