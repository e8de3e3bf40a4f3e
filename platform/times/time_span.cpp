#include "platform/times/time_span.h"

#include <QHash>
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {

constexpr double kSecond = 1;
constexpr double kMinute = 60 * kSecond;
constexpr double kHour = 60 * kMinute;
// More figures than a span of less than a day needs, and few enough to add up in a double.
constexpr qsizetype kMostFigures = 6;
// What a number of more figures counts: as many seconds make more than a day.
constexpr double kTooMany = 1'000'000;

// `text` as the word list holds it: case folded; without accents, harakat, hamza, tatweel and
// direction marks; ta marbuta as the heh it is read as, and Persian yeh and keheh as the Arabic
// letters; the Arabic decimal point as a dot.
QString SpanFolded(const QString& text) {
    QString folded;
    for (const QChar c : text.toCaseFolded().normalized(QString::NormalizationForm_D)) {
        switch (c.unicode()) {
            case u'\u0640':  // tatweel
                break;
            case u'\u0629':  // ta marbuta
            case u'\u06D5':  // the Persian ae, what is left of heh with yeh above: «دقیقۀ»
                folded += u'\u0647';
                break;
            case u'\u0649':  // alef maqsura
            case u'\u06CC':  // Persian yeh
                folded += u'\u064A';
                break;
            case u'\u06A9':  // keheh
                folded += u'\u0643';
                break;
            case u'\u066B':  // Arabic decimal separator
                folded += u'.';
                break;
            default:
                if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Other_Format) {
                    folded += c;
                }
        }
    }
    return folded;
}

struct SpanToken {
    enum class Kind { Number, Word, Plus, Colon };
    Kind kind;
    double number = 0;
    qsizetype figures = 0;  // of a number's whole part
    bool whole = true;      // no decimals
    QString word;
};

bool IsFigure(QChar c) {
    return c >= u'0' && c <= u'9';
}

bool IsFigureAt(const QString& text, qsizetype i) {
    return i >= 0 && i < text.size() && IsFigure(text[i]);
}

// The vulgar fractions, alone ("½ hour") or after a whole number ("1½ hours").
std::optional<double> VulgarFraction(QChar c) {
    switch (c.unicode()) {
        case u'\u00BD':
            return 0.5;
        case u'\u00BC':
            return 0.25;
        case u'\u00BE':
            return 0.75;
        default:
            return std::nullopt;
    }
}

// A number in figures from `i` on: "10", "1.5", "1,5", ".5", "1,000" (a group of three after a
// comma is of thousands), "3/4" (a fraction of two, three or four), "۱/۵" (the slash that Persian
// writes for a decimal point), "1½". Sets `end` past it.
SpanToken NumberToken(const QString& text, qsizetype i, qsizetype& end) {
    QString figures;
    end = i;
    while (IsFigureAt(text, end)) {
        figures += text[end++];
    }
    while (end + 4 <= text.size() && text[end] == u',' && IsFigureAt(text, end + 1) &&
           IsFigureAt(text, end + 2) && IsFigureAt(text, end + 3) && !IsFigureAt(text, end + 4)) {
        figures += text.mid(end + 1, 3);
        end += 4;
    }
    SpanToken token{SpanToken::Kind::Number, 0, figures.size(), true, {}};
    QString decimals;
    const bool slash = end < text.size() && text[end] == u'/';
    if (end < text.size() && (text[end] == u'.' || text[end] == u',' || slash) &&
        IsFigureAt(text, end + 1)) {
        ++end;
        while (IsFigureAt(text, end)) {
            decimals += text[end++];
        }
        token.whole = false;
    }
    // Leading zeros say nothing of how long a span is.
    const qsizetype zeros = std::find_if(figures.cbegin(), figures.cend(),
                                         [](QChar figure) { return figure != u'0'; }) -
                            figures.cbegin();
    if (figures.size() - zeros > kMostFigures) {
        token.number = kTooMany;
        return token;
    }
    const double wholePart = figures.toDouble();  // none before the point: 0
    const double denominator = decimals.toDouble();
    if (slash && (denominator == 2 || denominator == 3 || denominator == 4) &&
        wholePart < denominator) {
        token.number = wholePart / denominator;
    } else {
        token.number = wholePart + (QStringLiteral("0.") + decimals).toDouble();
    }
    if (end < text.size() && token.whole) {
        if (const std::optional<double> fraction = VulgarFraction(text[end])) {
            token.number += *fraction;
            token.whole = false;
            ++end;
        }
    }
    return token;
}

// A minus sign before a number: a span of the past, which no reminder has.
bool IsMinusBeforeNumber(const QString& text, qsizetype i) {
    return (text[i] == u'-' || text[i] == u'\u2212') &&
           (IsFigureAt(text, i + 1) ||
            (i + 2 < text.size() && text[i + 1] == u'.' && IsFigure(text[i + 2])));
}

// What may stand between the words and numbers of a span: blanks, commas, dots, hyphens and
// apostrophes ("min.", "demi-heure", "quart d'heure").
bool IsSpanSeparator(QChar c) {
    static const QString kSeparators = QStringLiteral(",.-'\u2019\u060C");
    return c.isSpace() || kSeparators.contains(c);
}

// The numbers, words and signs of a folded text, or nothing when it holds another sign or a number
// too long for a span.
std::optional<std::vector<SpanToken>> SpanTokens(const QString& text) {
    std::vector<SpanToken> tokens;
    for (qsizetype i = 0; i < text.size();) {
        const QChar c = text[i];
        qsizetype end = i + 1;
        const bool pointFirst = (c == u'.' || c == u',') && IsFigureAt(text, i + 1) &&
                                (i == 0 || text[i - 1].isSpace());
        if (IsFigure(c) || pointFirst) {
            tokens.push_back(NumberToken(text, i, end));
        } else if (const std::optional<double> fraction = VulgarFraction(c)) {
            tokens.push_back({SpanToken::Kind::Number, *fraction, 0, false, {}});
        } else if (IsMinusBeforeNumber(text, i)) {
            return std::nullopt;
        } else if (c.isLetter()) {
            while (end < text.size() && text[end].isLetter()) {
                ++end;
            }
            tokens.push_back({SpanToken::Kind::Word, 0, 0, true, text.mid(i, end - i)});
        } else if (c == u'+') {
            tokens.push_back({SpanToken::Kind::Plus, 0, 0, true, {}});
        } else if (c == u':') {
            tokens.push_back({SpanToken::Kind::Colon, 0, 0, true, {}});
        } else if (!IsSpanSeparator(c)) {
            return std::nullopt;
        }
        i = end;
    }
    return tokens;
}

// What a word does in a span.
enum class Role {
    Unit,      // value: its seconds
    Number,    // value: the number
    Fraction,  // value: the part of its unit
    And,       // joins the next part, added
    Less,      // joins the next part, taken away
    Of,        // between a fraction and its unit: "quarter of an hour", "quart d'heure"
    Ezafe,     // the Persian «ی» that joins a unit to the word after it
};

// Where the word for hour stands when it names a time of day.
enum class ClockHour {
    None,
    Before,  // before the hour: «ساعت ۱۰», «الساعة ١٠ ونص»
    After,   // after the hour, as French writes a time: "14 heures 30"
};

struct SpanWord {
    Role role;
    double value = 0;
    // A unit in the dual («ساعتين»): two of it, and no number before it.
    bool dual = false;
    // A unit that says the text is a span; "h" also joins the hours and minutes of a time of day.
    bool marksSpan = true;
    // "a", "an", "un", "une": also an article after a fraction, "half an hour".
    bool article = false;
    // A unit that names no amount without a number before it: a plural, "in minutes", or a short
    // unit, "m", «د».
    bool needsNumber = false;
    // «واحد», «واحدة» after a unit: that unit's one, «ساعة واحدة».
    bool oneAfterUnit = false;
    // A Persian one, which comes after the tens, never before: «بیست و پنج», «پنج و سی دقیقه».
    bool afterTens = false;
    ClockHour clockHour = ClockHour::None;
};

// The words of a span, as people write them; folded before they are looked up.
struct SpanWordGroup {
    SpanWord meaning;
    std::vector<QStringView> words;
};

const QHash<QString, SpanWord>& SpanWords() {
    static const QHash<QString, SpanWord> kWords = [] {
        const std::vector<SpanWordGroup> groups{
            {{Role::Unit, kSecond}, {u"ثانية", u"second", u"sec", u"seconde"}},
            {{.role = Role::Unit, .value = kSecond, .needsNumber = true},
             {u"ثواني", u"ثوان", u"seconds", u"secs", u"secondes", u"s"}},
            {{.role = Role::Unit, .value = kSecond, .dual = true}, {u"ثانيتين", u"ثانيتان"}},
            {{Role::Unit, kMinute}, {u"دقيقة", u"minute", u"min", u"mn"}},
            {{.role = Role::Unit, .value = kMinute, .needsNumber = true},
             {u"دقائق", u"minutes", u"mins", u"m", u"د", u"دق", u"دقه"}},
            {{.role = Role::Unit, .value = kMinute, .dual = true}, {u"دقيقتين", u"دقيقتان"}},
            {{.role = Role::Unit, .value = kHour, .clockHour = ClockHour::Before},
             {u"ساعة", u"ساعت"}},
            {{Role::Unit, kHour}, {u"hour", u"hr"}},
            {{.role = Role::Unit, .value = kHour, .clockHour = ClockHour::After}, {u"heure"}},
            {{.role = Role::Unit, .value = kHour, .needsNumber = true},
             {u"ساعات", u"hours", u"hrs", u"س"}},
            {{.role = Role::Unit,
              .value = kHour,
              .needsNumber = true,
              .clockHour = ClockHour::After},
             {u"heures"}},
            {{.role = Role::Unit, .value = kHour, .dual = true}, {u"ساعتين", u"ساعتان"}},
            {{.role = Role::Unit, .value = kHour, .marksSpan = false, .needsNumber = true}, {u"h"}},
            {{.role = Role::Number, .value = 1, .article = true}, {u"a", u"an", u"un", u"une"}},
            {{.role = Role::Number, .value = 1, .oneAfterUnit = true},
             {u"واحد", u"واحدة", u"وحدة"}},
            {{Role::Number, 1}, {u"one", u"احد", u"إحدى"}},
            {{Role::Number, 2},
             {u"اثنين", u"اثنان", u"اثنتين", u"اثنا", u"اثنتا", u"two", u"deux"}},
            {{Role::Number, 3}, {u"ثلاث", u"ثلاثة", u"تلات", u"تلاتة", u"three", u"trois"}},
            {{Role::Number, 4}, {u"أربع", u"أربعة", u"four", u"quatre"}},
            {{Role::Number, 5}, {u"خمس", u"خمسة", u"five", u"cinq"}},
            {{Role::Number, 6}, {u"ست", u"ستة", u"six"}},
            {{Role::Number, 7}, {u"سبع", u"سبعة", u"seven", u"sept"}},
            {{Role::Number, 8}, {u"ثمان", u"ثماني", u"ثمانية", u"eight", u"huit"}},
            {{Role::Number, 9}, {u"تسع", u"تسعة", u"nine", u"neuf"}},
            {{.role = Role::Number, .value = 1, .afterTens = true}, {u"یک", u"یه"}},
            {{.role = Role::Number, .value = 2, .afterTens = true}, {u"دو"}},
            {{.role = Role::Number, .value = 3, .afterTens = true}, {u"سه"}},
            {{.role = Role::Number, .value = 4, .afterTens = true}, {u"چهار"}},
            {{.role = Role::Number, .value = 5, .afterTens = true}, {u"پنج"}},
            {{.role = Role::Number, .value = 6, .afterTens = true}, {u"شش"}},
            {{.role = Role::Number, .value = 7, .afterTens = true}, {u"هفت"}},
            {{.role = Role::Number, .value = 8, .afterTens = true}, {u"هشت"}},
            {{.role = Role::Number, .value = 9, .afterTens = true}, {u"نه"}},
            {{Role::Number, 10}, {u"عشر", u"عشرة", u"ده", u"ten", u"dix"}},
            {{Role::Number, 11}, {u"احدعشر", u"eleven", u"onze"}},
            {{Role::Number, 12}, {u"اتناشر", u"twelve", u"douze"}},
            {{Role::Number, 13}, {u"thirteen", u"treize"}},
            {{Role::Number, 14}, {u"fourteen", u"quatorze"}},
            {{Role::Number, 15}, {u"پانزده", u"fifteen", u"quinze"}},
            {{Role::Number, 16}, {u"sixteen", u"seize"}},
            {{Role::Number, 17}, {u"seventeen"}},
            {{Role::Number, 18}, {u"eighteen"}},
            {{Role::Number, 19}, {u"nineteen"}},
            {{Role::Number, 20}, {u"عشرين", u"عشرون", u"بیست", u"twenty", u"vingt"}},
            {{Role::Number, 30}, {u"ثلاثين", u"ثلاثون", u"تلاتين", u"سی", u"thirty", u"trente"}},
            {{Role::Number, 40}, {u"أربعين", u"أربعون", u"چهل", u"forty", u"quarante"}},
            {{Role::Number, 50}, {u"خمسين", u"خمسون", u"پنجاه", u"fifty", u"cinquante"}},
            {{Role::Number, 60}, {u"ستين", u"ستون", u"شصت", u"sixty", u"soixante"}},
            {{Role::Fraction, 0.5}, {u"نصف", u"نص", u"نیم", u"half", u"demi", u"demie"}},
            {{Role::Fraction, 0.25}, {u"ربع", u"quarter", u"quarters", u"quart", u"quarts"}},
            {{Role::Fraction, 1.0 / 3}, {u"ثلث", u"تلت"}},
            {{Role::And}, {u"و", u"and", u"et"}},
            {{Role::Less}, {u"إلا", u"moins"}},
            {{Role::Of}, {u"of", u"d", u"de", u"le"}},
            {{Role::Ezafe}, {u"ی"}},
        };
        QHash<QString, SpanWord> folded;
        for (const SpanWordGroup& group : groups) {
            for (const QStringView word : group.words) {
                folded.insert(SpanFolded(word.toString()), group.meaning);
            }
        }
        return folded;
    }();
    return kWords;
}

const SpanWord* SpanWordOf(const SpanToken& token) {
    if (token.kind != SpanToken::Kind::Word) {
        return nullptr;
    }
    const auto found = SpanWords().constFind(token.word);
    return found != SpanWords().cend() ? &*found : nullptr;
}

// The tokens of a folded text, with «و» written onto the word after it taken apart: «ونصف».
std::optional<std::vector<SpanToken>> SpanWordsApart(const QString& text) {
    std::optional<std::vector<SpanToken>> tokens = SpanTokens(text);
    if (!tokens) {
        return std::nullopt;
    }
    static const QString kAnd = QStringLiteral("\u0648");
    for (auto token = tokens->begin(); token != tokens->end(); ++token) {
        if (token->kind == SpanToken::Kind::Word && token->word.size() > 1 &&
            token->word.startsWith(kAnd) && SpanWordOf(*token) == nullptr) {
            SpanToken rest = *token;
            rest.word.remove(0, 1);
            token->word = kAnd;
            token = tokens->insert(token + 1, rest);
        }
    }
    return tokens;
}

// A span's phrases before and after its amount, in the tokens of their folded text.
std::vector<std::vector<SpanToken>> PhraseTokens(std::initializer_list<QString> phrases) {
    std::vector<std::vector<SpanToken>> tokens;
    for (const QString& phrase : phrases) {
        tokens.push_back(SpanTokens(SpanFolded(phrase)).value());
    }
    // The longest first: «بعد از» before «بعد».
    std::stable_sort(tokens.begin(), tokens.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return tokens;
}

bool SameWords(const SpanToken* at, const std::vector<SpanToken>& phrase) {
    for (const SpanToken& word : phrase) {
        if (at->kind != SpanToken::Kind::Word || at->word != word.word) {
            return false;
        }
        ++at;
    }
    return true;
}

// The tokens of the first of `phrases` that stands at the start (or the end) of [begin, end).
qsizetype PhraseLength(const std::vector<std::vector<SpanToken>>& phrases, const SpanToken* begin,
                       const SpanToken* end, bool atEnd) {
    for (const auto& phrase : phrases) {
        const auto length = static_cast<qsizetype>(phrase.size());
        if (end - begin >= length && SameWords(atEnd ? end - length : begin, phrase)) {
            return length;
        }
    }
    return 0;
}

// One part of an amount: "10 minutes", «ربع ساعة», «ونصف».
struct SpanPart {
    double count = 1;
    bool counted = false;
    double fraction = 1;
    bool fractional = false;
    double unit = 0;  // its seconds; none written: 0
    int sign = 1;
};

bool IsTens(double number) {
    return number >= 20 && std::fmod(number, 10) == 0;
}

// The amount of a span, read part after part from its tokens.
class SpanReading {
public:
    // `firstUnit`: the unit of a first part written without one, «ساعت» having come before it.
    SpanReading(const SpanToken* begin, const SpanToken* end, double firstUnit = 0)
        : at_(begin), end_(end), firstUnit_(firstUnit) {}

    // Whether a unit read says that the text is a span.
    bool Marked() const { return marked_; }

    // The parts of an amount, each with its unit, or nothing when [begin, end) is none.
    std::optional<std::vector<SpanPart>> Parts() {
        std::vector<SpanPart> parts;
        int sign = 1;
        bool joined = false;
        while (at_ != end_) {
            if (const SpanWord* joint = WordAt(Role::And, Role::Less)) {
                if (parts.empty() || joined) {
                    return std::nullopt;
                }
                sign = joint->role == Role::Less ? -1 : 1;
                joined = true;
                ++at_;
                SkipOf();  // "moins le quart"
                continue;
            }
            std::optional<SpanPart> part = Part();
            if (!part) {
                return std::nullopt;
            }
            part->sign = sign;
            parts.push_back(*part);
            sign = 1;
            joined = false;
        }
        if (parts.empty() || joined) {
            return std::nullopt;
        }
        if (firstUnit_ != 0) {
            if (parts.front().unit != 0) {
                return std::nullopt;
            }
            parts.front().unit = firstUnit_;
        }
        if (!UnitsGiven(parts)) {
            return std::nullopt;
        }
        return parts;
    }

private:
    // The word at the reading, when it has one of `roles`.
    template <class... Roles>
    const SpanWord* WordAt(Roles... roles) const {
        if (at_ == end_) {
            return nullptr;
        }
        const SpanWord* word = SpanWordOf(*at_);
        return word != nullptr && ((word->role == roles) || ...) ? word : nullptr;
    }

    // Whether a number starts at the reading.
    bool NumberAt() const {
        return at_ != end_ && (at_->kind == SpanToken::Kind::Number || WordAt(Role::Number));
    }

    // Whether the number at the reading has a unit after it.
    bool UnitAfterNumber() const {
        SpanReading after = *this;
        after.Number();
        return after.WordAt(Role::Unit) != nullptr;
    }

    // Passes the words between a fraction and its unit: "half an hour", "quart d'heure".
    void SkipOf() {
        for (const SpanWord* between = WordAt(Role::Of, Role::Number);
             between != nullptr && (between->role == Role::Of || between->article);
             between = WordAt(Role::Of, Role::Number)) {
            ++at_;
        }
    }

    // A number in figures, or in words: "twenty five", "dix-sept", «خمسة عشر», «خمسة وعشرين»,
    // «بیست و پنج».
    std::optional<double> Number() {
        if (at_ != end_ && at_->kind == SpanToken::Kind::Number) {
            return (at_++)->number;
        }
        const SpanWord* word = WordAt(Role::Number);
        if (word == nullptr) {
            return std::nullopt;
        }
        double number = word->value;
        ++at_;
        // Of two numbers, tens or ten and the ones, or the ones and ten.
        const auto adds = [number, word](const SpanWord* next) {
            return next != nullptr && next->role == Role::Number && !next->article &&
                   ((next->value < 10 && (IsTens(number) || number == 10)) ||
                    (number < 10 && !word->afterTens &&
                     (next->value == 10 || IsTens(next->value))));
        };
        if (const SpanWord* next = WordAt(Role::Number); adds(next)) {
            number += next->value;
            ++at_;
        } else if (WordAt(Role::And) != nullptr && at_ + 1 != end_ && adds(SpanWordOf(at_[1]))) {
            number += SpanWordOf(at_[1])->value;
            at_ += 2;
        }
        return number;
    }

    // A number, a fraction and a unit, of which one at least.
    std::optional<SpanPart> Part() {
        SpanPart part;
        if (const std::optional<double> number = Number()) {
            part.count = *number;
            part.counted = true;
            if (part.count < 1) {
                SkipOf();  // "dans 1/4 d'heure"
            }
        }
        if (const SpanWord* fraction = WordAt(Role::Fraction)) {
            part.fraction = fraction->value;
            part.fractional = true;
            ++at_;
            SkipOf();
        }
        if (const SpanWord* unit = WordAt(Role::Unit)) {
            const bool alone = !part.counted && !part.fractional;
            if (unit->dual) {
                if (part.counted) {
                    return std::nullopt;
                }
                part.count = 2;
            } else if (alone && unit->needsNumber) {
                return std::nullopt;
            }
            part.unit = unit->value;
            marked_ = marked_ || unit->marksSpan;
            ++at_;
            if (WordAt(Role::Ezafe) != nullptr) {
                ++at_;
            }
            if (const SpanWord* one = WordAt(Role::Number); alone && one && one->oneAfterUnit) {
                ++at_;
            } else if (alone && !unit->dual && NumberAt() && !UnitAfterNumber()) {
                // «ساعة ١٠» names ten o'clock: neither an hour and ten minutes, nor a span;
                // «ساعة ٢٠ دقيقة» is an hour and twenty minutes.
                return std::nullopt;
            }
        } else if (!part.counted && !part.fractional) {
            return std::nullopt;
        }
        return part;
    }

    // Gives each part without a unit the unit it means: a half or a quarter the one before it, or
    // an hour; a number after another part the next smaller unit ("1 hour 30"), and before a
    // fraction with a unit, that unit ("one and a half hours"). False when one means none.
    static bool UnitsGiven(std::vector<SpanPart>& parts) {
        for (std::size_t i = 0; i < parts.size(); ++i) {
            SpanPart& part = parts[i];
            if (part.unit != 0) {
                continue;
            }
            if (i > 0) {
                const double before = parts[i - 1].unit;
                part.unit = part.fractional ? before : before / 60;
            } else if (part.fractional) {
                part.unit = kHour;
            } else if (parts.size() > 1 && parts[1].fractional && parts[1].unit != 0) {
                part.unit = parts[1].unit;
            }
            if (part.unit < kSecond) {
                return false;
            }
        }
        return true;
    }

    const SpanToken* at_;
    const SpanToken* end_;
    double firstUnit_;
    bool marked_ = false;
};

// "+10": minutes; "+1:30": hours and minutes.
std::optional<double> SignedSpan(const SpanToken* begin, const SpanToken* end) {
    const auto isWhole = [](const SpanToken& token) {
        return token.kind == SpanToken::Kind::Number && token.whole;
    };
    if (end - begin == 1 && isWhole(begin[0])) {
        return begin[0].number * kMinute;
    }
    if (end - begin == 3 && isWhole(begin[0]) && begin[1].kind == SpanToken::Kind::Colon &&
        isWhole(begin[2]) && begin[2].figures == 2 && begin[2].number < 60) {
        return begin[0].number * kHour + begin[2].number * kMinute;
    }
    return std::nullopt;
}

double SecondsOf(const std::vector<SpanPart>& parts) {
    double seconds = 0;
    for (const SpanPart& part : parts) {
        seconds += part.sign * part.count * part.fraction * part.unit;
    }
    return seconds;
}

// Whether `token` is the word for hour that comes before a clock's hour: «ساعت», «ساعة», and
// with the article, «الساعة», which says that it is a time of day.
enum class HourBefore { None, Bare, WithArticle };

HourBefore HourBeforeOf(const SpanToken& token) {
    static const QString kArticle = QStringLiteral("\u0627\u0644");
    const auto isHour = [](const SpanWord* word) {
        return word != nullptr && word->clockHour == ClockHour::Before;
    };
    if (isHour(SpanWordOf(token))) {
        return HourBefore::Bare;
    }
    if (token.kind == SpanToken::Kind::Word && token.word.startsWith(kArticle)) {
        SpanToken bare = token;
        bare.word.remove(0, kArticle.size());
        if (isHour(SpanWordOf(bare))) {
            return HourBefore::WithArticle;
        }
    }
    return HourBefore::None;
}

// The parts of a clock time written with the word for hour: «ساعت ۱۰ و نیم», or the French
// "14 heures 30" with a number first.
std::optional<std::vector<SpanPart>> ClockParts(const SpanToken* begin, const SpanToken* end) {
    if (const HourBefore hour = HourBeforeOf(*begin); hour != HourBefore::None) {
        ++begin;
        // «ساعة واحدة» is one hour; «الساعة واحدة», one o'clock.
        const SpanWord* one = begin != end ? SpanWordOf(*begin) : nullptr;
        if (hour == HourBefore::Bare && one != nullptr && one->oneAfterUnit) {
            return std::nullopt;
        }
        return SpanReading(begin, end, kHour).Parts();
    }
    const SpanToken* unit = std::find_if(begin, end, [](const SpanToken& token) {
        const SpanWord* word = SpanWordOf(token);
        return word != nullptr && word->role == Role::Unit;
    });
    const SpanWord* first = SpanWordOf(*begin);
    if (unit == begin || unit == end || SpanWordOf(*unit)->clockHour != ClockHour::After ||
        (first != nullptr && first->article)) {
        return std::nullopt;
    }
    return SpanReading(begin, end).Parts();
}

}  // namespace

std::optional<HourNamed> ClockTimeNamed(const QString& text) {
    const std::optional<std::vector<SpanToken>> tokens = SpanWordsApart(SpanFolded(text));
    if (!tokens || tokens->empty()) {
        return std::nullopt;
    }
    const std::optional<std::vector<SpanPart>> parts =
        ClockParts(tokens->data(), tokens->data() + tokens->size());
    if (!parts) {
        return std::nullopt;
    }
    const SpanPart& hour = parts->front();
    if (!hour.counted || hour.fractional || hour.unit != kHour || hour.count > 23 ||
        hour.count != std::floor(hour.count)) {
        return std::nullopt;
    }
    const double rest = SecondsOf(*parts) - hour.count * kHour;
    if (std::abs(rest) >= kHour) {
        return std::nullopt;
    }
    return HourNamed{static_cast<int>(hour.count), static_cast<int>(std::lround(rest))};
}

std::optional<std::int64_t> SpanNamed(const QString& text) {
    static const auto kBefore =
        PhraseTokens({QStringLiteral("بعد"), QStringLiteral("كمان"), QStringLiteral("خلال"),
                      QStringLiteral("بعد از"), QStringLiteral("in"), QStringLiteral("within"),
                      QStringLiteral("after"), QStringLiteral("dans"), QStringLiteral("d'ici")});
    static const auto kAfter = PhraseTokens(
        {QStringLiteral("دیگر"), QStringLiteral("دیگه"), QStringLiteral("بعد"),
         QStringLiteral("من الآن"), QStringLiteral("later"), QStringLiteral("from now"),
         QStringLiteral("time"), QStringLiteral("'s time"), QStringLiteral("plus tard")});

    const std::optional<std::vector<SpanToken>> tokens = SpanWordsApart(SpanFolded(text));
    if (!tokens || tokens->empty()) {
        return std::nullopt;
    }
    const SpanToken* begin = tokens->data();
    const SpanToken* end = begin + tokens->size();
    const bool signedSpan = begin->kind == SpanToken::Kind::Plus;
    if (signedSpan) {
        if (const std::optional<double> seconds = SignedSpan(begin + 1, end)) {
            return std::llround(*seconds);
        }
        ++begin;
    }
    const qsizetype before = signedSpan ? 0 : PhraseLength(kBefore, begin, end, false);
    const qsizetype after = PhraseLength(kAfter, begin + before, end, true);
    SpanReading reading(begin + before, end - after);
    const std::optional<std::vector<SpanPart>> parts = reading.Parts();
    if (!parts || !(signedSpan || before + after > 0 || reading.Marked())) {
        return std::nullopt;
    }
    const double seconds = SecondsOf(*parts);
    // «ساعة إلا ساعتين» takes away more than there is.
    if (seconds < 0) {
        return std::nullopt;
    }
    return std::llround(seconds);
}
