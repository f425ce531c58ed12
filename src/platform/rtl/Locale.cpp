#include "platform/rtl/Locale.h"

#include <QCollator>

#include <unicode/ucol.h>

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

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

// The ICU collator behind the French QCollator without case, opened with the settings QCollator
// gives it (normalisation, secondary strength for a collation without case, no numeric
// ordering, punctuation not ignored), so that its keys order texts as CompareTextFr compares
// them. One per thread, like the QCollators.
class TCollateurCles
{
public:
    TCollateurCles()
    {
        UErrorCode erreur = U_ZERO_ERROR;
        QString nom = LocaleFrancaise().bcp47Name();
        nom.replace(QLatin1Char('-'), QLatin1Char('_'));
        FCollateur = ucol_open(nom.toLatin1().constData(), &erreur);
        if (U_FAILURE(erreur)) {
            FCollateur = nullptr;
            return;
        }
        ucol_setAttribute(FCollateur, UCOL_NORMALIZATION_MODE, UCOL_ON, &erreur);
        ucol_setAttribute(FCollateur, UCOL_STRENGTH, UCOL_SECONDARY, &erreur);
        ucol_setAttribute(FCollateur, UCOL_NUMERIC_COLLATION, UCOL_OFF, &erreur);
        ucol_setAttribute(FCollateur, UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &erreur);
        if (U_FAILURE(erreur)) {
            ucol_close(FCollateur);
            FCollateur = nullptr;
        }
    }
    ~TCollateurCles()
    {
        if (FCollateur)
            ucol_close(FCollateur);
    }
    TCollateurCles(const TCollateurCles&) = delete;
    TCollateurCles& operator=(const TCollateurCles&) = delete;

    const UCollator* Collateur() const { return FCollateur; }

private:
    UCollator* FCollateur = nullptr;
};

int Signe(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

} // namespace

int CompareTextFr(const QString& a, const QString& b)
{
    return Signe(Collateur(false).compare(a, b));
}

int32_t CleCollationFr(QStringView ATexte, uint8_t* ACle, int32_t ACapacite)
{
    // The collator puts the empty text first, before the texts that collation ignores entirely
    // (control characters, zero-width spaces), whose ICU key is the bare level separators
    // (0x01 ... 0x00): the empty text gets the lowest key of all, a lone zero byte.
    if (ATexte.isEmpty()) {
        if (ACapacite > 0)
            ACle[0] = 0;
        return 1;
    }
    thread_local const TCollateurCles collateur;
    if (!collateur.Collateur())
        return 0;
    // ICU leaves its buffer undefined when the key does not fit: the whole key is made, on the
    // stack for the usual short texts, and its start copied.
    const auto* texte = reinterpret_cast<const UChar*>(ATexte.utf16());
    const auto taille = static_cast<int32_t>(ATexte.size());
    uint8_t tampon[128];
    int32_t longueur = ucol_getSortKey(collateur.Collateur(), texte, taille, tampon, int32_t(sizeof tampon));
    const uint8_t* cle = tampon;
    std::vector<uint8_t> grand;
    if (longueur > int32_t(sizeof tampon)) {
        grand.resize(size_t(longueur));
        longueur = ucol_getSortKey(collateur.Collateur(), texte, taille, grand.data(), longueur);
        cle = grand.data();
    }
    if (longueur <= 0)
        throw std::bad_alloc();
    if (ACapacite > 0)
        std::memcpy(ACle, cle, size_t(std::min(ACapacite, longueur)));
    return longueur;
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
