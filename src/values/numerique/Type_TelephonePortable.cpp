#include "values/numerique/Type_TelephonePortable.h"

#include "core/outils/Chaines.h"
#include "values/numerique/internal/Blancs.h"

#include <cstddef>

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

// Described as every stored record is: the record's stored size (two strings of the stored
// layouts, 4 bytes each) and each field with its type's descriptor size.
const TTypeInfo* TypeInfoTelephonePortable()
{
    static const TTypeInfo ti = [] {
        const int32_t tailleChaine = TypeInfoString()->Taille;
        TTypeInfo t;
        t.Kind = TTypeKind::tkRecord;
        t.Nom = QStringLiteral("TypeTelephonePortable");
        t.Taille = 8;
        t.Champs.push_back({QStringLiteral("Indicatif"), TypeInfoString(),
                            int32_t(offsetof(TypeTelephonePortable, Indicatif)), tailleChaine});
        t.Champs.push_back({QStringLiteral("Numero"), TypeInfoString(),
                            int32_t(offsetof(TypeTelephonePortable, Numero)), tailleChaine});
        return t;
    }();
    return &ti;
}

const TTypeInfo* TypeTelephonePortable::TypeInfo()
{
    return TypeInfoTelephonePortable();
}

} // namespace orv
