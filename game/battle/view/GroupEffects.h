#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"

class BattleScene;
class FruitGroupLine;
class Grid;
class GridGroupArea;
class GridGroupCross;
class GridGroupLineH;
class GridGroupLineV;
class GridGroupSameColor;

// The slash over one removable line of a match.
class FruitGroupLineEffect : public engine::Ref {
public:
    explicit FruitGroupLineEffect(FruitGroupLine* line);
    void play(BattleScene& scene);

private:
    engine::RefPtr<FruitGroupLine> _line;
};

// Line fruits going off: one hit per row (or column) of the group's width, each with its
// two sounds and a screen shake when the hit lands.
class GridGroupLineHEffect : public engine::Ref {
public:
    explicit GridGroupLineHEffect(GridGroupLineH* group);
    void play(BattleScene& scene);

private:
    engine::RefPtr<GridGroupLineH> _group;
};

class GridGroupLineVEffect : public engine::Ref {
public:
    explicit GridGroupLineVEffect(GridGroupLineV* group);
    void play(BattleScene& scene);

private:
    engine::RefPtr<GridGroupLineV> _group;
};

// The cross's row, then its column.
class GridGroupCrossEffect : public engine::Ref {
public:
    explicit GridGroupCrossEffect(GridGroupCross* group);
    void play(BattleScene& scene);

private:
    engine::RefPtr<GridGroupCross> _group;
};

class GridGroupAreaEffect : public engine::Ref {
public:
    static constexpr const char* kSound = "716_special_hit.mp3";
    explicit GridGroupAreaEffect(GridGroupArea* group);
    void play(BattleScene& scene);

private:
    engine::RefPtr<GridGroupArea> _group;
};

// The storm of a multi-colour fruit clearing one colour.
class GridGroupSameColorEffect : public engine::Ref {
public:
    static constexpr float kEmissionTime = 2.5f;
    explicit GridGroupSameColorEffect(GridGroupSameColor* group);
    void play(BattleScene& scene);

private:
    engine::RefPtr<GridGroupSameColor> _group;
};

namespace GroupEffectLines {
constexpr const char* kHitSound = "717_line_hit.mp3";
constexpr const char* kBlastSound = "204_line_blast.mp3";
// Hits across the rows (or columns) centre - width / 2 .. centre + width / 2.
void playLineHits(BattleScene& scene, Grid* centre, int width, bool vertical);
} // namespace GroupEffectLines
