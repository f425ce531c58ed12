#include "values/numerique/Type_TelephonePortable.h"

#include "core/outils/Chaines.h"

namespace orv {

namespace {

// Every character of code 32 or below goes, not only what Unicode calls white space.
QStringView SansBlancsAuxBords(QStringView ATexte)
{
    qsizetype debut = 0;
    qsizetype fin = ATexte.size();
    while (debut < fin && ATexte[debut].unicode() <= 32)
        ++debut;
    while (fin > debut && ATexte[fin - 1].unicode() <= 32)
        --fin;
    return ATexte.sliced(debut, fin - debut);
}

} // namespace

QString IndicatifSansPlus(const QString& ATexte)
{
    if (ATexte.startsWith(u'+'))
        return ATexte.mid(1);
    return ATexte;
}

TypeTelephonePortable TelephonePortableDepuisNet(const TypeNetTelephonePortable& ANet)
{
    return TypeTelephonePortable{IndicatifSansPlus(ANet.Indicatif), ANet.Numero};
}

bool TextesDifferents(const QString& ATexte1, const QString& ATexte2)
{
    return ComparerTexteSansCasseNiAccents(SansBlancsAuxBords(ATexte1).toString(), SansBlancsAuxBords(ATexte2).toString()) != 0;
}

} // namespace orv
