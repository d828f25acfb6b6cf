/*
 * Plays the flashes, sounds and screen shakes for matched lines and for the grid groups that a
 * detonation clears. Each effect takes the centre grid from its model object, converts it to a
 * scene point and hands the armature to EffectNodes::flashOnScene, whose returned time delays the
 * blast sound and the shake. Row and column effects share playLineHits, and the cross is built
 * from those two. An effect whose group or centre is missing does nothing.
 */
#include "game/battle/view/GroupEffects.h"

#include "engine/anim/Armature.h"
#include "engine/anim/ParticleSystem.h"
#include "game/battle/model/FruitGroupLine.h"
#include "game/battle/model/Grid.h"
#include "game/battle/model/GridGroupArea.h"
#include "game/battle/model/GridGroupCross.h"
#include "game/battle/model/GridGroupLineH.h"
#include "game/battle/model/GridGroupLineV.h"
#include "game/battle/model/GridGroupSameColor.h"
#include "game/battle/view/BattleScene.h"
#include "game/battle/view/EffectManager.h"
#include "game/battle/view/EffectNodes.h"
#include "game/battle/view/SoundAndMusicManager.h"

using engine::Vec2;

namespace GroupEffectLines {

// Plays one hit per row or column, centred on the given grid. Width 3 gives offsets -1, 0 and 1;
// halving drops the remainder, so width 2 covers the same three lines.
void playLineHits(BattleScene& scene, Grid* centre, int width, bool vertical) {
    if (!centre) {
        return;
    }
    const Vec2 c = centre->getPosition();
    const int colour = EffectNodes::colourOf(centre);
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    for (int k = -(width / 2); k <= width / 2; ++k) {
        // The offset moves across the lines: along x for columns, along y for rows. The other
        // coordinate is fixed, so a hit lies in the same place along its line wherever the centre
        // is.
        const float offset = static_cast<float>(k);
        // The hit picture is drawn from half a grid beside the board's middle.
        const Vec2 at = vertical ? Vec2(c.x + offset, 4.5f) : Vec2(4.5f, c.y + offset);
        auto hit = EffectNodes::createPlaying("hit", "hit", "line_hit");
        // The picture is used unrotated for a row, so a column needs a quarter turn.
        if (vertical) {
            hit->setRotation(90);
        }
        const float d =
            EffectNodes::flashOnScene(scene, hit.get(), "line_hit", scene.getGridPointInScene(at));
        sound->playEffect(kHitSound);
        // The blast and the shake wait for the time the flash returned, while the hit sound starts
        // at once. This happens for each line, so a width of 3 starts three of each.
        sound->playEffectWithDelay(kBlastSound, d);
        scene.runShakeScreenAction(colour, d);
    }
}

} // namespace GroupEffectLines

FruitGroupLineEffect::FruitGroupLineEffect(FruitGroupLine* line) : _line(line) {}

void FruitGroupLineEffect::play(BattleScene& scene) {
    Grid* centre = _line ? _line->getCenterGrid() : nullptr;
    if (!centre) {
        return;
    }
    auto slash = EffectNodes::createPlaying("Daoguang", "Daoguang", "daoguang");
    // The quarter turn goes to the horizontal line here, the reverse of the line hits.
    if (_line->getDirection() == FruitGroupLine::kHorizontal) {
        slash->setRotation(90);
    }
    EffectNodes::flashOnScene(scene, slash.get(), "daoguang",
                              scene.getGridPointInScene(centre->getPosition()));
}

GridGroupLineHEffect::GridGroupLineHEffect(GridGroupLineH* group) : _group(group) {}

void GridGroupLineHEffect::play(BattleScene& scene) {
    if (_group) {
        // The last argument picks the direction: false strikes rows, true strikes columns.
        GroupEffectLines::playLineHits(scene, _group->getCenterGrid(), _group->getWidth(), false);
    }
}

GridGroupLineVEffect::GridGroupLineVEffect(GridGroupLineV* group) : _group(group) {}

void GridGroupLineVEffect::play(BattleScene& scene) {
    if (_group) {
        GroupEffectLines::playLineHits(scene, _group->getCenterGrid(), _group->getWidth(), true);
    }
}

GridGroupCrossEffect::GridGroupCrossEffect(GridGroupCross* group) : _group(group) {}

// Either arm may be absent and is then skipped. Both arms start in the same call, so their hits
// run together. The temporary effect objects are needed only during play(), as the nodes they
// create go to the scene.
void GridGroupCrossEffect::play(BattleScene& scene) {
    if (!_group) {
        return;
    }
    if (GridGroupLineH* row = _group->getLineH()) {
        engine::makeAutoreleased<GridGroupLineHEffect>(row)->play(scene);
    }
    if (GridGroupLineV* column = _group->getLineV()) {
        engine::makeAutoreleased<GridGroupLineVEffect>(column)->play(scene);
    }
}

GridGroupAreaEffect::GridGroupAreaEffect(GridGroupArea* group) : _group(group) {}

void GridGroupAreaEffect::play(BattleScene& scene) {
    Grid* centre = _group ? _group->getCenterGrid() : nullptr;
    if (!centre) {
        return;
    }
    SoundAndMusicManager* sound = SoundAndMusicManager::getInstance();
    sound->playEffect(kSound);
    auto hit = EffectNodes::createPlaying("hit", "hit", "special_hit");
    const float d = EffectNodes::flashOnScene(scene, hit.get(), "special_hit",
                                              scene.getGridPointInScene(centre->getPosition()));
    const int radius = _group->getRadius();
    // Only radius 3 and radius 4 have a blast sound of their own; any other radius gets the
    // opening sound, the flash and the shake.
    if (radius == 3) {
        sound->playEffectWithDelay("206_square_blast.mp3", d);
    } else if (radius == 4) {
        sound->playEffectWithDelay("211_square_vs_square.mp3", d);
    }
    scene.runShakeScreenAction(EffectNodes::colourOf(centre), d);
}

GridGroupSameColorEffect::GridGroupSameColorEffect(GridGroupSameColor* group) : _group(group) {}

void GridGroupSameColorEffect::play(BattleScene& scene) {
    Grid* centre = _group ? _group->getCenterGrid() : nullptr;
    if (!centre) {
        return;
    }
    const Vec2 point = scene.getGridPointInScene(centre->getPosition());
    // Both particle systems start together on the same point and overlap.
    for (const char* file : {"pineapple1.plist", "pineapple2.plist"}) {
        engine::RefPtr<engine::ParticleSystem> storm =
            EffectManager::getInstance()->getParticalSystemByFileName(file);
        // The duration bounds the emission, so each system can finish and then remove itself.
        storm->setDuration(kEmissionTime);
        storm->setAutoRemoveOnFinish(true);
        storm->setPosition(point);
        scene.addChild(storm.get(), EffectNodes::kEffectZ);
    }
}
