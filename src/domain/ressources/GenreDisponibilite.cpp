/*
 * Gives the two kinds their text form, once for direct conversion and once as a type description;
 * both must keep the same spellings.
 */
#include "domain/ressources/GenreDisponibilite.h"

#include "core/serialisation/TypeInfo.h"

namespace orv {

void EnTexte(TypeGenreDisponibilite AValeur, QString& ATexte)
{
    switch (AValeur) {
    case TypeGenreDisponibilite::GRVoeu:
        ATexte = QStringLiteral("GRVoeu");
        break;
    case TypeGenreDisponibilite::GRDisponibilite:
        ATexte = QStringLiteral("GRDisponibilite");
        break;
    }
}

const TTypeInfo* TypeInfoGenreDisponibilite()
{
    // The names follow the enumerator order: GRVoeu is 0, GRDisponibilite is 1.
    static const TTypeInfo ti = TTypeInfo::Enumeration(QStringLiteral("TypeGenreDisponibilite"),
                                                       {QStringLiteral("GRVoeu"), QStringLiteral("GRDisponibilite")});
    return &ti;
}

} // namespace orv
