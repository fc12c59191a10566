// SPDX-License-Identifier: GPL-3.0-or-later
// Faults the static analysis must find with the repository's settings, each
// at its line: a null pointer read, memory read after it was freed, memory
// never freed, a moved-from string read, and a value never set returned.
// Never compiled into anything.

#include <string>
#include <utility>
#include <vector>

int readsNull(bool given) {
    int* value = nullptr;
    if (given) {
        value = new int(1);
    }
    const int read = *value; // seeded: null pointer
    delete value;
    return read;
}

int readsFreed() {
    int* value = new int(3);
    delete value;
    return *value; // seeded: freed memory
}

void forgets() {
    int* value = new int(4);
    static_cast<void>(value);
} // seeded: leak

std::size_t readsMoved(std::vector<std::string>& names) {
    std::string name = "Moineau";
    names.push_back(std::move(name));
    return name.size(); // seeded: moved from
}

int unset(bool given) {
    int value;
    if (given) {
        value = 1;
    }
    return value; // seeded: garbage returned
}
