/*
 * Stores the chosen kind of record, notes whether it changed, and passes it through a formatter as
 * one enumeration value.
 */
#include "business/voeux/ParametreVoeuxEtIndispo.h"

#include "core/serialisation/Formatter.h"

namespace orv {

void TParametreVoeuxEtIndispo::SetGenreAffectationDispo(TypeGenreDisponibilite AValeur)
{
    // Compare before storing; the "or" keeps an earlier mark when the same value is set again.
    FSontModifies = FSontModifies || AValeur != FGenreAffectationDispo;
    FGenreAffectationDispo = AValeur;
}

void TParametreVoeuxEtIndispo::Lire(IFormatter& AFormatter, uint32_t /*AVersion*/)
{
    TypeGenreDisponibilite valeur = FGenreAffectationDispo;
    AFormatter.PrmRead(&valeur, TypeInfoGenreDisponibilite());
    FGenreAffectationDispo = valeur;
}

void TParametreVoeuxEtIndispo::Ecrire(IFormatter& AFormatter) const
{
    const TypeGenreDisponibilite valeur = FGenreAffectationDispo;
    AFormatter.PrmWrite(&valeur, TypeInfoGenreDisponibilite());
}

} // namespace orv
