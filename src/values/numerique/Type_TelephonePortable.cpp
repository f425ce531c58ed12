#include "values/numerique/Type_TelephonePortable.h"

#include "core/outils/Chaines.h"
#include "values/numerique/Blancs.h"

namespace orv {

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
    return ComparerTexteSansCasseNiAccents(numerique::SansBlancsAuxBords(ATexte1).toString(),
                                           numerique::SansBlancsAuxBords(ATexte2).toString()) != 0;
}

} // namespace orv
