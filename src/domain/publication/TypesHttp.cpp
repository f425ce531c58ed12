/*
 * Gives the kinds of settings their text identifiers, describes that enumeration as type
 * information and maps resources to tabs. Both naming functions share one static list whose
 * positions must follow the enumeration.
 */
#include "domain/publication/TypesHttp.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

namespace {
// The identifiers of the kinds that have a name, in enumeration order.
const QStringList& NomsTypesHttpVariable()
{
    static const QStringList noms = {
        QStringLiteral("TypeHttpCategorie"),  QStringLiteral("TypeHttpCardinal"),
        QStringLiteral("TypeHttpBoolean"),    QStringLiteral("TypeHttpString"),
        QStringLiteral("TypeHttpColor"),      QStringLiteral("TypeHttpAlignment"),
        QStringLiteral("TypeHttpFontStyles"), QStringLiteral("TypeHttpDateTime"),
        QStringLiteral("TypeHttpDomaine"),    QStringLiteral("TypeHttpTraduction"),
        QStringLiteral("TypeHttpNote"),       QStringLiteral("TypeHttpChampsDeBits"),
        QStringLiteral("TypeHttpLongNote"),   QStringLiteral("TypeHttpDouble"),
        QStringLiteral("TypeHttpArrondi"),    QStringLiteral("TypeHttpEnsemble")};
    return noms;
}
} // namespace

QString NomTypeHttpVariable(TypeHttpVariable AType)
{
    // The rank is the position in a list of sixteen names: TypeHttpEnsemble, 15, is found, while
    // TypeHttpIP, 16, fails the bound and gives an empty text.
    const auto rang = qsizetype(AType);
    return rang < NomsTypesHttpVariable().size() ? NomsTypesHttpVariable()[rang] : QString();
}

const TTypeInfo* TypeInfoHttpVariable()
{
    // The two names added here take ranks 16 and 17, so the type information covers the whole
    // enumeration.
    static const TTypeInfo ti = TTypeInfo::Enumeration(
        QStringLiteral("TypeHttpVariable"),
        NomsTypesHttpVariable() + QStringList{QStringLiteral("TypeHttpIP"), QStringLiteral("TypeHttpUrl")});
    return &ti;
}

TypeHttpOngletInternet OngletDeRessourceInternet(TypeHttpRessourceInternet ARessource)
{
    switch (ARessource) {
    case TypeHttpRessourceInternet::RessourceInternetDiplomes:
        return TypeHttpOngletInternet::OngletInternetDiplomes;
    case TypeHttpRessourceInternet::RessourceInternetEtudiants:
        return TypeHttpOngletInternet::OngletInternetEtudiants;
    case TypeHttpRessourceInternet::RessourceInternetSalles:
        return TypeHttpOngletInternet::OngletInternetSalles;
    // A kind added to the enumeration without a case of its own lands here.
    default:
        return TypeHttpOngletInternet::OngletInternetEnseignants;
    }
}

} // namespace orv
