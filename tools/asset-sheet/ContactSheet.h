#pragma once

// A contact sheet of the resource folder: every picture, every skeletal movement as a film
// strip and every layout at design size, laid out on one large page so that a person can
// review the whole look at a glance. Everything is read with the engine's own readers, so
// what the sheet shows is what the game shows.
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/scene/Node.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

class ContactSheet {
public:
    enum class Kind { Picture, AnimationFrame, Layout };

    // One shown thing: its label and where it lies on the sheet, in sheet pixels measured
    // from the top-left corner (as in the rendered image).
    struct Cell {
        Kind kind;
        std::string label;
        engine::Rect area;
    };

    struct Options {
        int width = 2400;           // Sheet width in pixels (one design unit each).
        int framesPerStrip = 8;     // Frames shown of each movement, first to last.
        float largestPicture = 480; // Larger pictures are scaled down to fit this square.
    };

    // Builds the sheet from the resource folder (the caller makes it the file look-up's
    // search path). `sections` picks "pictures", "animations" and "layouts"; none means all.
    static ContactSheet build(const std::string& publishDir, const Options& options,
                              const std::vector<std::string>& sections = {});

    engine::Node* getRoot() const { return _root.get(); }
    const engine::Size& getSize() const { return _size; }
    const std::vector<Cell>& getCells() const { return _cells; }
    // The colour behind every cell, so a check can tell an empty cell from a drawn one.
    static constexpr uint32_t kCellColour = 0x8c6c4aff;

    // Draws the sheet tile by tile through `drawTile`, which gets the sheet's top-left
    // pixel of a tile and must return the tile's pixels (tileSize x tileSize, rows from
    // the top); the tiles are joined into one image.
    using TileDrawer = std::function<std::optional<engine::Image>(int left, int top)>;
    std::optional<engine::Image> render(int tileSize, const TileDrawer& drawTile);
    // Moves the sheet so that its pixel (left, top) is at the top-left of a window of
    // tileSize pixels showing that many design units.
    void showTile(int left, int top, int tileSize);

private:
    engine::RefPtr<engine::Node> _root;
    engine::Size _size;
    std::vector<Cell> _cells;
};
