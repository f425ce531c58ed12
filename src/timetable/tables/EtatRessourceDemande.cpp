/*
 * One list of names serves both the type description and the conversion to text, so the two cannot
 * differ.
 */
#include "timetable/tables/EtatRessourceDemande.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

namespace {
const QStringList& NomsEtatsRessourceDemande()
{
    // The position of a name is its enumeration value, so the order must follow the enumeration.
    static const QStringList noms{QStringLiteral("erd_InitialLibre"), QStringLiteral("erd_InitialProblemes"),
                                  QStringLiteral("erd_Affectes")};
    return noms;
}
} // namespace

const TTypeInfo* TypeInfoEtatRessourceDemande()
{
    static const TTypeInfo ti =
        TTypeInfo::Enumeration(QStringLiteral("TypeEtatRessourceDemande"), NomsEtatsRessourceDemande(), 1);
    return &ti;
}

QString EtatRessourceDemandeEnChaine(TypeEtatRessourceDemande AValeur)
{
    // The underlying type is unsigned, so only the upper bound needs a test: 3 gives an empty
    // string.
    const auto rang = qsizetype(AValeur);
    return rang < NomsEtatsRessourceDemande().size() ? NomsEtatsRessourceDemande().at(rang) : QString();
}

} // namespace orv
