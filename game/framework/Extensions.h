#pragma once
#include <iterator>

// Emptiness tests and clearing of sequences that may be missing (a null pointer).
class Extensions {
public:
    template <class Seq>
    static bool isNullOrDefault(const Seq* seq) {
        return seq == nullptr;
    }
    // Only the first step of the sequence is taken.
    template <class Seq>
    static bool isEmpty(const Seq* seq) {
        return !seq || std::begin(*seq) == std::end(*seq);
    }
    // A missing sequence counts as empty, as the name says: a caller that checks it before reading
    // the sequence must never go on to read a missing one.
    template <class Seq>
    static bool isNullOrEmpty(const Seq* seq) {
        return !seq || std::size(*seq) == 0;
    }
    // Disposes every present element (a pointer-like with Dispose()) in order, then empties the list.
    template <class List>
        requires(!requires { typename List::mapped_type; })
    static void ContainerClear(List* list) {
        if (!list) return;
        for (auto& element : *list)
            if (element) element->Dispose();
        list->clear();
    }
    // The same for the values of a map.
    template <class Map>
        requires requires { typename Map::mapped_type; }
    static void ContainerClear(Map* map) {
        if (!map) return;
        for (auto& [key, value] : *map)
            if (value) value->Dispose();
        map->clear();
    }
};
