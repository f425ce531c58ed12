#include "values/numerique/ComparaisonTexte.h"

#include <QChar>
#include <QCollator>
#include <QLocale>

namespace orv::numerique {

namespace {

const QLocale& LocaleProgramme()
{
    static const QLocale locale(QLocale::French, QLocale::France);
    return locale;
}

const QCollator& CollateurSansCasse()
{
    static const QCollator collateur = [] {
        QCollator c(LocaleProgramme());
        c.setCaseSensitivity(Qt::CaseInsensitive);
        c.setIgnorePunctuation(false);
        c.setNumericMode(false);
        // The collator sets itself up at its first comparison: do it here, once, rather than
        // in whichever thread compares first.
        (void)c.compare(QStringView(u"a"), QStringView(u"b"));
        return c;
    }();
    return collateur;
}

int Signe(int n) { return n < 0 ? -1 : (n > 0 ? 1 : 0); }

// The collator keeps accents significant even without case: drop the combining marks of the
// canonical decomposition instead.
QString SansAccents(QStringView ATexte)
{
    const QString decompose = ATexte.toString().normalized(QString::NormalizationForm_D);
    QString resultat;
    resultat.reserve(decompose.size());
    for (QChar c : decompose)
        if (c.category() != QChar::Mark_NonSpacing)
            resultat += c;
    return resultat;
}

} // namespace

int ComparerSansCasse(QStringView A, QStringView B)
{
    return Signe(CollateurSansCasse().compare(A, B));
}

int ComparerSansCasseNiAccents(QStringView A, QStringView B)
{
    return Signe(CollateurSansCasse().compare(SansAccents(A), SansAccents(B)));
}

QString EnMajuscules(const QString& ATexte)
{
    return LocaleProgramme().toUpper(ATexte);
}

} // namespace orv::numerique
