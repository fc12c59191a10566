// SPDX-License-Identifier: GPL-3.0-or-later
#ifndef KORVATH_SHOT_H
#define KORVATH_SHOT_H

// A projectile or a piece of debris: a position, a side, a shield damage and a
// liveness flag. The hit manager owns every shot, moves and draws it once a
// frame and asks it, for each ship of the other side, what it does to the
// ship's shield (takeDegat) or armour grid (damageSolid).

#include <SDL.h>

class Shot {
public:
    Shot(Sint32 degat, Sint16 x, Sint16 y, bool ally);
    virtual ~Shot();

    // The shot meets a shield: gives its shield damage once, then is spent.
    virtual Sint32 takeDegat();
    // One frame of motion (and ageing, for shots with a life counter).
    virtual void update() = 0;
    // Draws the shot's text centred on its position, if it is alive.
    virtual void draw(SDL_Surface* screen) = 0;
    // The shot meets the armour of an unshielded ship of the other side;
    // true when it struck armour.
    virtual bool damageSolid(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox) = 0;

    // Alive and strictly inside the rectangle (edge lines are outside).
    bool isIn(const SDL_Rect& hitbox);
    bool getIsAlly();
    bool getExist();
    void setExist(bool exist);
    Sint16 getX() const { return m_x; }
    Sint16 getY() const { return m_y; }
    Sint32 getDegat() const { return m_degat; }
    // How many times shots have moved (or come back to life) so far, all
    // shots together. A hit manager that remembers where its live shots stood
    // knows by it whether one of them may have changed since.
    static Uint32 movesMade();

    // Lowers one cell's armour by bam (not below 0); false when the cell lies
    // outside the grid or has no armour left.
    bool damageBloc(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 y, Uint16 x, Uint8 bam);

protected:
    // The four damages of the thirteen-cell blast around an impact cell.
    struct Blast {
        Uint8 impact;
        Uint8 side;
        Uint8 corner;
        Uint8 far;
    };

    // The cell under the shot's centre; false when it lies outside the grid.
    bool impactCell(Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox, Uint16& row,
                    Uint16& col) const;
    // First armoured cell of the impact row, seen from the approach edge of the
    // shot's side; false when the row holds no armour.
    bool scanRow(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox, Uint16& row,
                 Uint16& col) const;
    // First armoured cell of the impact column, from the top when moving down,
    // from the bottom when moving up; false when the column holds no armour.
    bool scanColumn(Uint8** solid, Uint16 dimH, Uint16 dimW, const SDL_Rect& hitbox,
                    bool movingDown, Uint16& row, Uint16& col) const;
    // The thirteen damageBloc calls around (y, x), in their fixed order.
    void blast(Uint8** solid, Uint16 dimH, Uint16 dimW, Uint16 y, Uint16 x, const Blast& bam);
    // Draws the shot's text centred on its position (top-left 4 pixels up and
    // left), opaque, while the shot is alive.
    void drawCentred(SDL_Surface* screen, const char* text, Uint8 r, Uint8 g, Uint8 b) const;
    // Every change of position goes through these two, wrapping at 16 bits.
    void moveBy(int dx, int dy);
    void moveTo(Sint16 x, Sint16 y);
    // Horizontal direction of flight: -1 for the player's side, +1 for the enemy's.
    int flightDirection() const { return m_ally ? -1 : 1; }

    Sint16 m_x;
    Sint16 m_y;
    Sint32 m_degat;
    bool m_ally;
    bool m_exist;

private:
    static Uint32 s_movesMade;
};

#endif
