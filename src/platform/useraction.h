#pragma once

// A user action under way: what changes while one lives is one step for undo, however many
// events run meanwhile (a dialog's own loop, a tool that opens the editor of what it made).
class TUserAction
{
public:
    TUserAction() { ++depth_; }
    ~TUserAction() { --depth_; }
    TUserAction(const TUserAction &) = delete;
    TUserAction &operator=(const TUserAction &) = delete;
    static bool Open() { return depth_ > 0; }

private:
    static inline int depth_ = 0;
};
