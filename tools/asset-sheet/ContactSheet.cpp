/*
 * Lays pictures, film strips and layouts out on one tall page and renders that page in tiles. Each
 * section function lists its files, asks the Builder for room, then hands it backgrounds, contents
 * and labels, while the cells go straight into the sheet's list. The Builder works in pixels from
 * the top-left; its finish() turns these into the scene's upward y, because the page height is not
 * known before the last row. build() therefore calls finish() last, and render() then moves the
 * finished root about to collect one tile after another.
 */
#include "ContactSheet.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/ArmatureFileReader.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LayerColor.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

using namespace engine;

namespace {

constexpr float kMargin = 16;
constexpr float kGap = 10;
constexpr float kLabelHeight = 30;
constexpr float kHeadingHeight = 48;
constexpr float kFrameBox = 150; // Film-strip frames are scaled to fit this square.
constexpr float kStoryBox = 300; // ... or this tall box for figures as large as the screen.

const Color4B kPage(62, 44, 28, 255);
// Same value as kCellColour in the header; change both together, or a check against that constant
// no longer matches the drawn background.
const Color4B kCell(0x8c, 0x6c, 0x4a, 0xff);
const Color3B kInk(255, 246, 226);

// Names come back relative to the root with forward slashes, so they serve both as look-up names
// and as labels. A missing folder gives an empty list. Extensions are compared exactly, so ".PNG"
// does not match ".png".
std::vector<std::string> filesUnder(const std::string& root, const std::string& folder,
                                    const std::vector<std::string>& extensions, bool deep) {
    std::vector<std::string> names;
    std::filesystem::path base(root + "/" + folder);
    if (!std::filesystem::is_directory(base)) {
        return names;
    }
    auto consider = [&](const std::filesystem::directory_entry& entry) {
        std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() &&
            std::find(extensions.begin(), extensions.end(), ext) != extensions.end()) {
            names.push_back(std::filesystem::relative(entry.path(), root).generic_string());
        }
    };
    if (deep) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(base)) {
            consider(entry);
        }
    } else {
        for (const auto& entry : std::filesystem::directory_iterator(base)) {
            consider(entry);
        }
    }
    // Directory iterators promise no order; sorting keeps the layout the same from run to run.
    std::sort(names.begin(), names.end());
    return names;
}

// Lays cells out in rows from the top-left corner; remembers what goes where.
class Builder {
public:
    explicit Builder(const ContactSheet::Options& options) : _options(options) {}

    void heading(const std::string& text) {
        newRow();
        auto label = Label::create(text, "Verdana-Bold", 30);
        label->setColor(kInk);
        put(label, kMargin, _top);
        _top += kHeadingHeight;
    }
    void newRow() {
        // An empty row adds no height, so calling this twice in a row, or right after a heading,
        // leaves no blank band.
        if (_x > kMargin) {
            _top += _rowHeight + kGap * 2;
        }
        _x = kMargin;
        _rowHeight = 0;
    }
    // Room for a box of w x h on the current row (or the next).
    Rect place(float w, float h) {
        // On a page 2400 wide the limit is 2384. Boxes 150 wide start at 16, 176 and so on; the
        // fourteenth ends at 2246, while a fifteenth would end at 2406 and so opens a new row.
        if (_x > kMargin && _x + w > float(_options.width) - kMargin) {
            newRow();
        }
        Rect area(_x, _top, w, h);
        _x += w + kGap;
        _rowHeight = std::max(_rowHeight, h);
        return area;
    }
    // The node is only noted here; the RefPtr holds it until finish() adds it to the root.
    void put(const RefPtr<Node>& node, float left, float top) {
        _placed.push_back(Placed{node, left, top});
    }
    // The text goes 2 units below the box, so callers reserve kLabelHeight in place() but pass a
    // box without it.
    void label(const std::string& text, const Rect& box) {
        auto label = Label::create(text, "Verdana", 12, Size(box.size.width, kLabelHeight),
                                   TextHAlignment::CENTER, TextVAlignment::TOP);
        label->setColor(kInk);
        put(label, box.origin.x, box.origin.y + box.size.height + 2);
    }
    // A cell's background, a node centred in it, and the cell on the list.
    void cell(ContactSheet::Kind kind, const std::string& text, const Rect& area,
              const RefPtr<Node>& content, std::vector<ContactSheet::Cell>& cells) {
        put(LayerColor::create(kCell, area.size.width, area.size.height), area.origin.x,
            area.origin.y);
        // Contents go to a separate list that finish() adds at z 1, in front of backgrounds and
        // labels. Without content the cell is still listed and shows just its background.
        if (content) {
            _centred.push_back(Placed{content, area.origin.x + area.size.width / 2,
                                      area.origin.y + area.size.height / 2});
        }
        cells.push_back(ContactSheet::Cell{kind, text, area});
    }
    RefPtr<Node> finish(Size& size) {
        // Closes the open row first, so that its height counts towards the page.
        newRow();
        size = Size(float(_options.width), std::ceil(_top + kMargin));
        auto root = Node::create();
        root->addChild(LayerColor::create(kPage, size.width, size.height).get(), -1);
        for (const Placed& p : _placed) {
            p.node->setAnchorPoint(Vec2(0, 0));
            // Flips y: on a page 1000 high, a node 30 high with top 16 gets its lower-left corner
            // at 1000 - 16 - 30 = 954.
            p.node->setPosition(p.left, size.height - p.top - p.node->getContentSize().height);
            root->addChild(p.node.get());
        }
        for (const Placed& p : _centred) {
            p.node->setPosition(p.left, size.height - p.top);
            root->addChild(p.node.get(), 1);
        }
        return root;
    }

private:
    struct Placed {
        RefPtr<Node> node;
        float left, top;
    };
    // Only a reference, so the options must outlive the Builder.
    const ContactSheet::Options& _options;
    float _x = kMargin, _top = kMargin, _rowHeight = 0;
    std::vector<Placed> _placed;
    std::vector<Placed> _centred; // Positioned by their centre (anchor 0.5).
};

// Shrinks but does not enlarge: 960 x 480 in a box of 480 gives 0.5, 100 x 50 gives 1.
float fitScale(const Size& size, float box) {
    float longest = std::max(size.width, size.height);
    return longest > box ? box / longest : 1.0f;
}

void addPictures(Builder& b, const std::string& publish, const ContactSheet::Options& options,
                 std::vector<ContactSheet::Cell>& cells) {
    b.heading("Pictures");
    for (const std::string& name : filesUnder(publish, "", {".png", ".svg"}, true)) {
        auto sprite = Sprite::create(name);
        Size size = sprite->getContentSize();
        float scale = fitScale(size, options.largestPicture);
        sprite->setScale(scale);
        float height = size.height * scale + 4;
        // Room is taken with the label included, then the area is cut back to the picture's part,
        // so the background does not lie under the caption.
        Rect area = b.place(std::max(size.width * scale, 150.0f), height + kLabelHeight);
        area.size.height = height;
        b.cell(ContactSheet::Kind::Picture, name, area, sprite, cells);
        char caption[32] = "";
        if (scale < 1.0f) {
            std::snprintf(caption, sizeof caption, " (x%.2f)", double(scale));
        }
        b.label(name + caption, area);
    }
}

void addStrip(Builder& b, const std::string& file, ArmatureData& data,
              const ArmatureMovement& movement, const ContactSheet::Options& options,
              std::vector<ContactSheet::Cell>& cells) {
    Size size = data.getSize();
    if (size.width <= 0 || size.height <= 0) {
        size = Size(100, 100);
    }
    bool tall = size.height >= 600;
    // A figure of 720 x 1280 is scaled by 300 / 1280 to about 169 x 300; one of 300 x 200 is
    // halved to 150 x 100.
    float scale = tall ? kStoryBox / size.height : fitScale(size, kFrameBox);
    Size box(std::max(size.width * scale, 60.0f), std::max(size.height * scale, 60.0f));
    // A movement with frameCount 4 has frames 0 to 4, hence the + 1: it gets 5 cells even when 8
    // are allowed.
    int frames = std::max(1, std::min(options.framesPerStrip, movement.frameCount + 1));
    float stripWidth = frames * (box.width + 2);
    // The strip is placed as one box, so a movement is not split between rows.
    Rect strip = b.place(stripWidth, box.height + kLabelHeight);
    for (int i = 0; i < frames; ++i) {
        // Spreads the cells evenly: frameCount 40 in 8 cells gives 0, 5.71, 11.43 and so on to 40,
        // and the second is labelled 6 after rounding. A single cell takes frame 0, which avoids
        // dividing by zero.
        float frame = frames == 1 ? 0.0f : float(movement.frameCount) * i / float(frames - 1);
        auto figure = Armature::create(data.getName());
        figure->showFrame(movement, frame);
        figure->setScale(scale);
        Rect area(strip.origin.x + i * (box.width + 2), strip.origin.y, box.width, box.height);
        char name[160];
        std::snprintf(name, sizeof name, "%s %s/%s frame %d", file.c_str(), data.getName().c_str(),
                      movement.name.c_str(), int(std::lround(frame)));
        b.cell(ContactSheet::Kind::AnimationFrame, name, area, figure, cells);
    }
    char caption[160];
    std::snprintf(caption, sizeof caption, "%s / %s  (%d frames%s)", data.getName().c_str(),
                  movement.name.c_str(), movement.frameCount, movement.loop ? ", loop" : "");
    b.label(caption, Rect(strip.origin.x, strip.origin.y, stripWidth, box.height));
}

void addAnimations(Builder& b, const std::string& publish, const ContactSheet::Options& options,
                   std::vector<ContactSheet::Cell>& cells) {
    b.heading("Skeletal animations");
    auto* store = ArmatureDataManager::getInstance();
    for (const std::string& file : filesUnder(publish, "animation", {".ExportJson"}, false)) {
        std::string text = FileUtils::getInstance()->getStringFromFile(file).value_or("");
        // Registered before any strip is built, since addStrip() creates its figures by name. The
        // separate parse tells which names this file holds; size and movements come from the
        // store's entry, and a name the store lacks is skipped.
        store->addArmatureFileInfo(file);
        for (const RefPtr<ArmatureData>& parsed : ArmatureFileReader::parse(text, file)) {
            ArmatureData* data = store->getArmatureData(parsed->getName());
            if (!data) {
                continue;
            }
            for (const auto& [name, movement] : data->getMovements()) {
                addStrip(b, file, *data, movement, options, cells);
            }
        }
    }
}

// Banners and count-downs start hidden or transparent and are shown by their animations; the
// sheet shows every widget of a layout as designed.
void revealAll(Node* node) {
    node->setVisible(true);
    node->setOpacity(255);
    for (const auto& child : node->getChildren()) {
        revealAll(child.get());
    }
}

void addLayouts(Builder& b, const std::string& publish, std::vector<ContactSheet::Cell>& cells) {
    b.heading("Layouts at design size");
    for (const std::string& file : filesUnder(publish, "ui", {".json"}, false)) {
        RefPtr<Widget> widget = LayoutReader::createWidgetFromFile(file);
        if (!widget) {
            continue;
        }
        revealAll(widget.get());
        Size design(720, 1280);
        // The stencil cuts off whatever a layout draws outside the design size, which could
        // otherwise cover neighbouring cells.
        auto holder =
            ClippingNode::create(LayerColor::create(kCell, design.width, design.height).get());
        holder->setContentSize(design);
        // finish() positions contents by their centre without setting an anchor, so the holder
        // needs both its size and this middle anchor.
        holder->setAnchorPoint(Vec2(0.5f, 0.5f));
        holder->addChild(widget.get());
        Rect area = b.place(design.width, design.height + kLabelHeight);
        area.size.height = design.height;
        b.cell(ContactSheet::Kind::Layout, file, area, holder, cells);
        b.label(file, area);
    }
}

} // namespace

ContactSheet ContactSheet::build(const std::string& publishDir, const Options& options,
                                 const std::vector<std::string>& sections) {
    ContactSheet sheet;
    Builder b(options);
    // Unknown names are ignored, and order or repetition makes no difference: sections are added
    // in the fixed order below.
    auto wants = [&](const char* name) {
        return sections.empty() ||
               std::find(sections.begin(), sections.end(), name) != sections.end();
    };
    if (wants("pictures")) {
        addPictures(b, publishDir, options, sheet._cells);
    }
    if (wants("animations")) {
        addAnimations(b, publishDir, options, sheet._cells);
    }
    if (wants("layouts")) {
        addLayouts(b, publishDir, sheet._cells);
    }
    sheet._root = b.finish(sheet._size);
    return sheet;
}

void ContactSheet::showTile(int left, int top, int tileSize) {
    // The scene's y runs upwards, so the root moves down by what lies below the tile. With height
    // 3000, top 1024 and tiles of 1024 that is 952, giving y = -952. For the last tile, top 2048,
    // y is +72 and the window's lowest 72 rows show no sheet.
    _root->setPosition(float(-left), -(_size.height - float(top) - float(tileSize)));
}

std::optional<Image> ContactSheet::render(int tileSize, const TileDrawer& drawTile) {
    int width = int(_size.width), height = int(_size.height);
    Image sheet(width, height);
    for (int top = 0; top < height; top += tileSize) {
        for (int left = 0; left < width; left += tileSize) {
            showTile(left, top, tileSize);
            std::optional<Image> tile = drawTile(left, top);
            // One missing or undersized tile gives up the whole image, so a caller does not get a
            // sheet with holes.
            if (!tile || tile->getWidth() < tileSize || tile->getHeight() < tileSize) {
                ORCHARD_LOGE("sheet", "a tile of the contact sheet could not be drawn");
                return std::nullopt;
            }
            // Tiles at the right and bottom edges may reach past the sheet; only the part inside
            // is copied.
            int rows = std::min(tileSize, height - top);
            int columns = std::min(tileSize, width - left);
            for (int y = 0; y < rows; ++y) {
                // Pixels take 4 bytes. The source row length is the tile's own width, which may
                // exceed tileSize. Widening to size_t before multiplying keeps the offsets of a
                // very tall sheet from overflowing int.
                std::memcpy(sheet.getData().data() + (size_t(top + y) * width + left) * 4,
                            tile->getData().data() + size_t(y) * tile->getWidth() * 4,
                            size_t(columns) * 4);
            }
        }
    }
    return sheet;
}
