/*
 * Finds a row's title through the open base's display queries, and answers an empty title for an
 * invalid resource or when the query object it needs is absent.
 */
#include "screens/planning/plannings/NomsRessourcesPlanning.h"

#include "timetable/base/BaseXiOV.h"
#include "timetable/visu/RequetesVisuEleve.h"
#include "timetable/visu/RequetesVisuRessources.h"

namespace orv {

QString TNomsRessourcesPlanning::NomRessource(const TypeRessourceEx& ARessource) const
{
    if (ARessource.EstInvalide())
        return {};
    // A student's number is not a resource number.
    if (ARessource.Genre == TypeGenreRessourceEx::EleveEx)
        return FBase.RequetesVisuEleve() ? FBase.RequetesVisuEleve()->StrNom(ARessource.Numero) : QString();
    return FBase.RequetesVisuRessources() ? FBase.RequetesVisuRessources()->StrNomRessource(ARessource.Numero) : QString();
}

} // namespace orv
