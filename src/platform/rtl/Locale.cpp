#include "platform/rtl/Locale.h"

#include <QCollator>

namespace orv {

const QLocale& LocaleFrancaise()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

namespace {

// A collator prepares itself lazily on first use, which is not safe to share between threads:
// one per thread.
const QCollator& Collateur(bool sensibleCasse)
{
    thread_local const QCollator insensible = [] {
        QCollator c(LocaleFrancaise());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    thread_local const QCollator sensible = [] {
        QCollator c(LocaleFrancaise());
        c.setCaseSensitivity(Qt::CaseSensitive);
        c.setNumericMode(false);
        c.setIgnorePunctuation(false);
        return c;
    }();
    return sensibleCasse ? sensible : insensible;
}

int Signe(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

int CompareTextFr(const QString& a, const QString& b)
{
    return Signe(Collateur(false).compare(a, b));
}

int AnsiCompareText(const QString& a, const QString& b)
{
    return CompareTextFr(a, b);
}

int AnsiCompareStr(const QString& a, const QString& b)
{
    return Signe(Collateur(true).compare(a, b));
}

bool AnsiSameText(const QString& a, const QString& b)
{
    return CompareTextFr(a, b) == 0;
}

QString AnsiUpperCase(const QString& s)
{
    return LocaleFrancaise().toUpper(s);
}

QString AnsiLowerCase(const QString& s)
{
    return LocaleFrancaise().toLower(s);
}

bool SameText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int CompareText(const QString& a, const QString& b)
{
    return Signe(QString::compare(a, b, Qt::CaseInsensitive));
}

} // namespace orv
