// The time box: any text read as a time of day and as a span of time from now, by the clock of any
// locale Qt knows, at any second the clock may show. A read that takes too long is libFuzzer's
// timeout.

#include <QList>
#include <QLocale>
#include <QString>
#include <cstdlib>
#include <map>

#include "fuzz/support/fuzz_input.h"
#include "platform/times/clock_format.h"
#include "reminder/reminder_engine.h"

namespace {


const ClockFormat& ClockOfAnyLocale(FuzzInput& input) {
    static const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    static std::map<std::size_t, ClockFormat> clocks;
    const std::size_t index = input.TakeIndex(locales.size());
    return clocks.try_emplace(index, locales.at(index)).first->second;
}

// A text is a time of day, a span, or neither; a span that the start button takes names a moment
// ahead within the day.
void CheckReading(const ClockFormat& clock, const QString& text, std::optional<int> clockSecond) {
    const std::optional<int> second = clock.Read(text, clockSecond);
    const std::optional<std::int64_t> span = clock.ReadSpan(text);
    if (second && span) {
        abort();
    }
    if (second && (*second < 0 || *second >= kSecondsPerDay)) {
        abort();
    }
    if (span && *span < 0) {
        abort();
    }
    if (span && CheckArmingForSpan(u"m", *span) == ArmOutcome::Accepted &&
        (*span <= 0 || *span >= kSecondsPerDay)) {
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const ClockFormat& clock = ClockOfAnyLocale(input);
    // One value more than the day's seconds: the clock before its first refresh.
    const auto shown = static_cast<int>(input.Take<std::uint32_t>() % (kSecondsPerDay + 1));
    const std::optional<int> clockSecond =
        shown < kSecondsPerDay ? std::optional(shown) : std::nullopt;
    const std::string_view typed = input.TakeRest();
    CheckReading(clock, QString::fromUtf8(typed.data(), static_cast<qsizetype>(typed.size())),
                 clockSecond);

    // What the clock shows, as it writes it and as a person would type it, reads back as itself.
    const int second = clockSecond.value_or(0);
    const QString text = clock.Text(second);
    const QString shortText = clock.ShortText(second);
    CheckReading(clock, text, clockSecond);
    CheckReading(clock, shortText, clockSecond);
    if (clock.Read(text, clockSecond) != second ||
        clock.Read(shortText, clockSecond) != second - second % 60) {
        abort();
    }
    return 0;
}
