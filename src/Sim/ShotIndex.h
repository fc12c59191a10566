// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SIM_SHOTINDEX_H
#define KORVATH_SIM_SHOTINDEX_H

// Where the shots of each side stand, by their places in the hit manager's
// shot list: the live ones as they stood when the list last moved, sorted
// into square buckets over the window, and those appended to the list since,
// where they were made. A ship's hit queries then look only at the shots near
// its hit box instead of the whole list. Rebuilt once a frame; shots move only
// then, and a dead shot never comes back to life, so until the next rebuild
// every shot of the list inside a box is one of those found here.

#include <SDL.h>

#include <cstddef>
#include <vector>

class ShotIndex {
public:
    // Buckets over the area; positions outside it fall into its border buckets.
    explicit ShotIndex(const SDL_Rect& area);

    // Starts a new build: no shot is indexed.
    void clear();
    // Records the live shot at place `place` of the list; places are given in
    // increasing order.
    void add(bool ally, Sint16 x, Sint16 y, Uint32 place);
    // Ends the build: sorts what was added into the buckets.
    void finish();
    // Records a shot appended to the list since the build, at a place beyond
    // all those of the build and of the shots appended before it.
    void addAppended(bool ally, Sint16 x, Sint16 y, Uint32 place);
    // How many shots were appended since the build.
    std::size_t appended() const;
    // Appends to `places`, in increasing order, the places of the shots of
    // side `ally` whose position lies strictly inside `box`.
    void collect(bool ally, const SDL_Rect& box, std::vector<Uint32>& places) const;

private:
    struct Entry {
        Sint16 x;
        Sint16 y;
        Uint32 place;
    };

    // The shots of one side: those added since the build began; the last
    // finished build, bucket after bucket (row by row over the area), with
    // where each bucket begins; and those appended to the list since.
    struct Side {
        std::vector<Entry> added;
        std::vector<Entry> sorted;
        std::vector<Uint32> bucketStart;
        std::vector<Uint32> cursor;
        std::vector<Entry> appended;
    };

    int column(int x) const;
    int row(int y) const;
    int bucketOf(const Entry& e) const;
    void sortIntoBuckets(Side& side);

    SDL_Rect m_area;
    int m_columns;
    int m_rows;
    Side m_sides[2];
};

#endif
