#pragma once

// Where the game's resources are looked up.
class ResPath {
public:
    static constexpr const char* kResourceFolder = "publish";

    // The search path list becomes exactly the resource folder, so every relative resource
    // name is found under it.
    static void setResFindPath();
};
