/*
 * Holds one platform row as plain values behind read-only getters. Nothing here interprets a
 * switch: numbers and texts are returned as stored, and their meaning is left to the code that
 * asks.
 */
#pragma once

#include "game/data/PrototypeRecord.h"

#include <string>

// The "Platform" table. Switches of the platform the game is built for; the game reads the row with
// key 1.
class PlatformData : public PrototypeRecord<PlatformData> {
public:
    static const RecordFieldList<PlatformData>& fields();

    // The string getters return references into the record, so a caller that outlives it must keep
    // a copy.
    virtual const std::string& getShare() const { return _share; }
    virtual const std::string& getScoreWall() const { return _scoreWall; }
    virtual int getMistake() const { return _mistake; }
    // This rate is text, unlike the numeric switches around it, and has to be parsed before use.
    virtual const std::string& getGoldToRmb() const { return _goldToRmb; }
    virtual int getPayment() const { return _payment; }
    virtual const std::string& getName() const { return _name; }
    virtual int getWarlords() const { return _warlords; }
    virtual int getAd() const { return _ad; }
    virtual int getAccount() const { return _account; }
    virtual const std::string& getDisplayName() const { return _displayName; }
    virtual int getStatistics() const { return _statistics; }

private:
    friend class PrototypeRecord<PlatformData>;
    PlatformData() = default;

    std::string _share;
    std::string _scoreWall;
    // The number members start at zero, so a fresh record does not hold indeterminate values.
    int _mistake = 0;
    std::string _goldToRmb;
    int _payment = 0;
    std::string _name;
    int _warlords = 0;
    int _ad = 0;
    int _account = 0;
    std::string _displayName;
    int _statistics = 0;
};
