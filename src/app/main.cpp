#include "game/money/BigRational.hpp"
#include "game/money/MoneyString.hpp"

#include <cstdio>

// Until the game's window exists, the program shows how a few amounts read in the game's money text.
int main() {
    const char* samples[] = {"0", "7.5", "999", "1500", "2750000", "123456789012", "98765432109876543210"};
    std::puts("Brindlewood: money text of a few sample amounts");
    for (const char* sample : samples) {
        const Quelt::BigRational amount(sample);
        std::printf("  %-22s -> %s\n", amount.ToString().c_str(), Quelt::GetMoneyString(amount).c_str());
    }
    return 0;
}
