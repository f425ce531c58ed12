#include "values/temps/DomaineCompagnons.h"

#include "values/temps/OctetsLE.h"

namespace orv {

int TComparerDomaine::ComparerDomaines(const TypeDomaine& A, const TypeDomaine& B)
{
    const int64_t difference = int64_t(A.Masquee()) - int64_t(B.Masquee());
    return difference < 0 ? -1 : difference > 0 ? 1 : 0;
}

int TComparerDomaine::ComparerDomainesCompat(const TypeDomaine& A, const TypeDomaine& B)
{
    const uint64_t difference = A.Masquee() ^ B.Masquee();
    if (!difference)
        return 0;
    const uint64_t premiere = difference & (~difference + 1);
    return (A.FValeur & premiere) ? -1 : 1;
}

void TSerializerDomaine::Ecrire(QByteArray& ATampon, const TypeDomaine& ADomaine)
{
    temps_detail::EcrireU64LE(ATampon, ADomaine.FValeur);
}

bool TSerializerDomaine::Lire(const QByteArray& ATampon, qsizetype& APosition, TypeDomaine& ADomaine)
{
    uint64_t v;
    if (!temps_detail::LireU64LE(ATampon, APosition, v))
        return false;
    ADomaine.FValeur = v;
    return true;
}

QString TStringReprDomaine::ToStringRepr(const TypeDomaine& ADomaine)
{
    QString texte;
    for (uint32_t semaine : ADomaine.EnTableau()) {
        if (!texte.isEmpty())
            texte += QLatin1Char(',');
        texte += QString::number(semaine);
    }
    return QLatin1Char('[') + texte + QLatin1Char(']');
}

} // namespace orv
