/*
 * Turns the clock times of a night's samples into seconds since 1970 through fromLocal and
 * toLocal, and caches that work in SampleDating's members. labelDate checks a label's date before
 * a night is dated at all. convert is the slow path behind MakeSampleTime: it moves the running
 * date on through dateAfter, converts the time through timeOfDay, and sets quickHour_ so that the
 * following samples of the same hour need only an addition.
 */
#include "analysis/SampleDating.h"

namespace dormivo {

namespace {

constexpr std::int64_t kDaySeconds = 86400;

// Fails when the text is too short or holds a non-digit; value may already be partly written then.
// Example: "a12b" from 1 with count 2 gives 12.
bool digitsAt(std::string_view text, std::size_t from, std::size_t count, int& value) {
    if (text.size() < from + count)
        return false;
    value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + (c - '0');
    }
    return true;
}

LocalDateTime at(const LocalDateTime& date, int hour, int minute, int second) {
    LocalDateTime t;
    t.year = date.year;
    t.month = date.month;
    t.day = date.day;
    t.hour = hour;
    t.minute = minute;
    t.second = second;
    return t;
}

// Month below 16, day and hour below 32 keep each (date, hour) pair apart. Example: 2024-03-17 at
// hour 22 gives ((2024*16+3)*32+17)*32+22 = 33164854.
std::int64_t hourKey(const LocalDateTime& date, int hour) {
    return ((static_cast<std::int64_t>(date.year) * 16 + date.month) * 32 + date.day) * 32 + hour;
}

} // namespace

std::optional<LocalDateTime> labelDate(std::string_view label) {
    LocalDateTime date;
    if (!digitsAt(label, 1, 4, date.year) || !digitsAt(label, 6, 2, date.month) ||
        !digitsAt(label, 9, 2, date.day))
        return std::nullopt;
    // A date that fromLocal cannot convert at 01:01:01 is refused.
    if (!fromLocal(at(date, 1, 1, 1)))
        return std::nullopt;
    return date;
}

SampleDating::SampleDating(const LocalDateTime& nightDate) : runningDate_(nightDate) {}

std::optional<LocalDateTime> SampleDating::dateAfter(const LocalDateTime& date,
                                                     std::int64_t addSeconds) {
    // The date is taken at 01:01:01, moved on and turned back into a calendar
    // date; without a move this is the same date on every line but the first,
    // so it is worked out once per date.
    if (addSeconds == 0 && haveSameDay_ && date.sameDate(sameDayKey_))
        return sameDayValue_;
    // From 01:01:01, adding 86400 lands on the next calendar day even across a one-hour shift:
    // 02:01:01 after a 23-hour day, 00:01:01 after a 25-hour day.
    const auto t = fromLocal(at(date, 1, 1, 1));
    if (!t)
        return std::nullopt;
    const LocalDateTime moved = toLocal(*t + addSeconds);
    const LocalDateTime result = at(moved, 0, 0, 0);
    // Only results with no move are cached, keyed by the input date.
    if (addSeconds == 0) {
        haveSameDay_ = true;
        sameDayKey_ = date;
        sameDayValue_ = result;
    }
    return result;
}

std::optional<std::int64_t> SampleDating::timeOfDay(const LocalDateTime& date, int hour, int minute,
                                                    int second) {
    const std::int64_t key = hourKey(date, hour);
    if (key != hourKey_) {
        const auto first = fromLocal(at(date, hour, 0, 0));
        const auto last = fromLocal(at(date, hour, 59, 59));
        hourKey_ = key;
        // The hour counts as regular only when hh:59:59 lies exactly 3599 s after hh:00:00; a
        // clock change inside the hour breaks that, and its samples then go through fromLocal one
        // by one.
        hourRegular_ = first && last && *last - *first == 3599;
        hourBase_ = first ? *first : 0;
    }
    if (hourRegular_)
        return hourBase_ + minute * 60 + second;
    return fromLocal(at(date, hour, minute, second));
}

bool SampleDating::convert(int hour, int minute, int second, std::int64_t& t) {
    // The date moves only after a 23:59 sample (state 0). At the start (-1) a 00:00 sample keeps
    // the label's date, and state 1 stops later 00:00 samples from moving it again.
    const bool rolls = hour == 0 && minute == 0 && dayRollState_ == 0;
    const auto date = dateAfter(runningDate_, rolls ? kDaySeconds : 0);
    if (!date)
        return false;
    const auto time = timeOfDay(*date, hour, minute, second);
    if (!time)
        return false;
    // Right after a move quickHour_ is -1; the next sample comes back here, finds the date kept,
    // and re-enables the shortcut.
    const bool dateKept = !rolls && date->sameDate(runningDate_);
    quickHour_ = dateKept && hourRegular_ ? hour : -1;
    runningDate_ = *date;
    if (hour == 23 && minute == 59)
        dayRollState_ = 0;
    else if (rolls)
        dayRollState_ = 1;
    t = *time;
    return true;
}

} // namespace dormivo
