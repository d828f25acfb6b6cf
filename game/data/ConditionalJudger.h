#pragma once

class Conditional;

// Decides whether a reported condition applies to it.
class ConditionalJudger {
public:
    virtual ~ConditionalJudger() = default;
    virtual bool judge(Conditional* conditional) = 0;
};
