/*
 * Computes the journal key of the night at `index` by counting how many nights before it carry the
 * same label: labels A, B, A at index 2 give {A, 1}.
 */
#include "analysis/journal/NightKey.h"

namespace dormivo {

NightKey nightKey(const std::vector<singlenight>& nights, std::size_t index) {
    NightKey key{nights[index].nightLabel, 0};
    for (std::size_t i = 0; i < index; ++i) {
        if (nights[i].nightLabel == key.label)
            ++key.occurrence;
    }
    return key;
}

} // namespace dormivo
