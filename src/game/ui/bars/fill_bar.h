#pragma once

#include "game/prelude.h"

namespace vorn {

/// A bar of a filled and an empty part.
class FillBar : public Component {
    COMPONENT(FillBar, Component)

    Ref<Object> prog_bar;  // optional: its x scale is the progress
    Ref<Object> size_bar;  // optional: its x scale is the rest
    FIELDS(prog_bar, size_bar)

    float cur_progress() const { return _progress; }
    void showProgress();

protected:
    float _progress = 0.f;
};

/// A bar whose progress and number follow each other, as long as its range is not empty.
class NumberBar : public FillBar {
    COMPONENT(NumberBar, FillBar)

    using changeCallback = Callback<void()>;

    int min_num = 0;
    int max_num = 0;
    FIELDS(min_num, max_num)
    changeCallback change_callback_func;  // when the progress changes

    int cur_num() const { return _cur_num; }
    std::int64_t GetNumRange() const { return std::int64_t{max_num} - min_num; }

    virtual void setProgress(float progress);
    virtual void SetNum(int number);
    void IncreaseNum(int delta) { SetNum(truncate_to_int(double(_cur_num) + delta)); }
    void DecreaseNum(int delta) { SetNum(truncate_to_int(double(_cur_num) - delta)); }
    virtual void showNum() = 0;

    /// Each derives the one from the other; false with an empty range.
    bool refreshProgressToNum();
    bool refreshNumToProgress();

private:
    int _cur_num = 0;
};

/// A bar that empties over a time, and shows the whole of that time.
class CountdownBar : public FillBar {
    COMPONENT(CountdownBar, FillBar)

    ENUM(ACT, None, Run);
    using finishCallback = Callback<void()>;
    using getStringTotalTime = Callback<std::string()>;

    finishCallback finish_callback_func;
    getStringTotalTime total_time_text_func;  // optional: the plain seconds

    void SetTimer(float seconds);
    /// One frame. When the time is up the bar reports and hides.
    void RunTimer();
    virtual void Hide();
    void showFullTimeNow();

protected:
    virtual void show_time(const std::string& text) = 0;

private:
    float _cur_time = 1.f;
    float _total_time = 1.f;
    ACT _act = ACT::None;
};

}  // namespace vorn
