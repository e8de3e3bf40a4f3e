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
        if (IsFigure(c)) {
            while (end < text.size() && IsFigure(text[end])) {
                ++end;
            }
            const qsizetype figures = end - i;
            const bool decimals = end + 1 < text.size() &&
                                  (text[end] == u'.' || text[end] == u',') &&
                                  IsFigure(text[end + 1]);
            if (decimals) {
                end += 2;
                while (end < text.size() && IsFigure(text[end])) {
                    ++end;
                }
            }
            if (figures > kMostFigures) {
                return std::nullopt;
            }
            const QString number = text.mid(i, end - i).replace(u',', u'.');
            tokens.push_back({SpanToken::Kind::Number, number.toDouble(), figures, !decimals, {}});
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
};

// The words of a span, as people write them; folded before they are looked up.
struct SpanWordGroup {
    SpanWord meaning;
    std::vector<QStringView> words;
};

const QHash<QString, SpanWord>& SpanWords() {
    static const QHash<QString, SpanWord> kWords = [] {
        const std::vector<SpanWordGroup> groups{
            {{Role::Unit, kSecond},
             {u"ثانية", u"ثواني", u"ثوان", u"second", u"seconds", u"sec", u"secs", u"seconde",
              u"secondes"}},
            {{.role = Role::Unit, .value = kSecond, .dual = true}, {u"ثانيتين", u"ثانيتان"}},
            {{Role::Unit, kMinute},
             {u"دقيقة", u"دقائق", u"minute", u"minutes", u"min", u"mins", u"mn"}},
            {{.role = Role::Unit, .value = kMinute, .dual = true}, {u"دقيقتين", u"دقيقتان"}},
            {{Role::Unit, kHour},
             {u"ساعة", u"ساعات", u"ساعت", u"hour", u"hours", u"hr", u"hrs", u"heure", u"heures"}},
            {{.role = Role::Unit, .value = kHour, .dual = true}, {u"ساعتين", u"ساعتان"}},
            {{.role = Role::Unit, .value = kHour, .marksSpan = false}, {u"h"}},
            {{.role = Role::Number, .value = 1, .article = true}, {u"a", u"an", u"un", u"une"}},
            {{Role::Number, 1}, {u"واحد", u"واحدة", u"یک", u"one"}},
            {{Role::Number, 2}, {u"اثنين", u"اثنان", u"اثنتين", u"دو", u"two", u"deux"}},
            {{Role::Number, 3}, {u"ثلاث", u"ثلاثة", u"سه", u"three", u"trois"}},
            {{Role::Number, 4}, {u"أربع", u"أربعة", u"چهار", u"four", u"quatre"}},
            {{Role::Number, 5}, {u"خمس", u"خمسة", u"پنج", u"five", u"cinq"}},
            {{Role::Number, 6}, {u"ست", u"ستة", u"شش", u"six"}},
            {{Role::Number, 7}, {u"سبع", u"سبعة", u"هفت", u"seven", u"sept"}},
            {{Role::Number, 8}, {u"ثمان", u"ثماني", u"ثمانية", u"هشت", u"eight", u"huit"}},
            {{Role::Number, 9}, {u"تسع", u"تسعة", u"نه", u"nine", u"neuf"}},
            {{Role::Number, 10}, {u"عشر", u"عشرة", u"ده", u"ten", u"dix"}},
            {{Role::Number, 15}, {u"پانزده", u"fifteen", u"quinze"}},
            {{Role::Number, 20}, {u"عشرين", u"بیست", u"twenty", u"vingt"}},
            {{Role::Number, 30}, {u"ثلاثين", u"سی", u"thirty", u"trente"}},
            {{Role::Number, 40}, {u"أربعين", u"چهل", u"forty", u"quarante"}},
            {{Role::Number, 50}, {u"خمسين", u"پنجاه", u"fifty", u"cinquante"}},
            {{Role::Fraction, 0.5}, {u"نصف", u"نص", u"نیم", u"half", u"demi", u"demie"}},
            {{Role::Fraction, 0.25}, {u"ربع", u"quarter", u"quarters", u"quart", u"quarts"}},
            {{Role::Fraction, 1.0 / 3}, {u"ثلث"}},
            {{Role::And}, {u"و", u"and", u"et"}},
            {{Role::Less}, {u"إلا"}},
            {{Role::Of}, {u"of", u"d", u"de"}},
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
    SpanReading(const SpanToken* begin, const SpanToken* end) : at_(begin), end_(end) {}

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
        if (parts.empty() || joined || !UnitsGiven(parts)) {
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

    // A number in figures, or in words: "twenty five", «خمسة وعشرين».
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
        if (const SpanWord* ones = WordAt(Role::Number);
            ones != nullptr && IsTens(number) && ones->value < 10) {
            number += ones->value;
            ++at_;
        } else if (WordAt(Role::And) != nullptr && number < 10 && at_ + 1 != end_) {
            if (const SpanWord* tens = SpanWordOf(at_[1]);
                tens != nullptr && tens->role == Role::Number && IsTens(tens->value)) {
                number += tens->value;
                at_ += 2;
            }
        }
        return number;
    }

    // A number, a fraction and a unit, of which one at least.
    std::optional<SpanPart> Part() {
        SpanPart part;
        if (const std::optional<double> number = Number()) {
            part.count = *number;
            part.counted = true;
        }
        if (const SpanWord* fraction = WordAt(Role::Fraction)) {
            part.fraction = fraction->value;
            part.fractional = true;
            ++at_;
            // "half an hour", "quarter of an hour", "quart d'heure".
            for (const SpanWord* between = WordAt(Role::Of, Role::Number);
                 between != nullptr && (between->role == Role::Of || between->article);
                 between = WordAt(Role::Of, Role::Number)) {
                ++at_;
            }
        }
        if (const SpanWord* unit = WordAt(Role::Unit)) {
            if (unit->dual) {
                if (part.counted) {
                    return std::nullopt;
                }
                part.count = 2;
            }
            part.unit = unit->value;
            marked_ = marked_ || unit->marksSpan;
            ++at_;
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

}  // namespace

std::optional<std::int64_t> SpanNamed(const QString& text) {
    static const auto kBefore =
        PhraseTokens({QStringLiteral("بعد"), QStringLiteral("كمان"), QStringLiteral("خلال"),
                      QStringLiteral("بعد از"), QStringLiteral("in"), QStringLiteral("within"),
                      QStringLiteral("dans"), QStringLiteral("d'ici")});
    static const auto kAfter =
        PhraseTokens({QStringLiteral("دیگر"), QStringLiteral("دیگه"), QStringLiteral("من الآن"),
                      QStringLiteral("later"), QStringLiteral("from now")});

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
    double seconds = 0;
    for (const SpanPart& part : *parts) {
        seconds += part.sign * part.count * part.fraction * part.unit;
    }
    // «ساعة إلا ساعتين» takes away more than there is.
    if (seconds < 0) {
        return std::nullopt;
    }
    return std::llround(seconds);
}
