#pragma once

// The battle's one question to the tutorial: is a lesson running, so that hints stay quiet?
class TeachGate {
public:
    static bool isTeachProcessRunning();
};
