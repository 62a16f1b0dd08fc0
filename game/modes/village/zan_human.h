#pragma once

#include <array>

#include "modes/village/product_body.h"

namespace game {

/// A walker of the village. It crosses the screen in diagonal steps, and turns at random where the next step would
/// take it too near an edge. With no room for any step it stays where it is.
class ZANHuman : public Creatable<ZANHuman> {
public:
    /// Routes as lists of waypoints. No walker follows one.
    static constexpr std::array pathList{
        "(100,200)_(300,300)_(500,200)_(300,100)",
        "(100,600)_(400,750)_(600,650)",
        "(620,400)_(320,550)_(120,450)",
        "(200,1000)_(500,850)_(300,750)",
    };

    bool init(int productId);

    /// In directions 0 to 7, clockwise from down and left.
    static Vec2 getOffset(int direction);
    /// Whether the step ends strictly inside the bounds.
    bool isMovePosibleForDirection(int direction) const;
    void loadPathList() {}

private:
    void loadHumanBody(int productId);
    void setMovement();
    void startMovement();

    /// Walking moves this node; the walker itself stays at its parent's origin.
    Node* carrier_ = nullptr;
    ProductBody* body_ = nullptr;
    Rect bounds_;
    int direction_ = 0;
};

}  // namespace game
