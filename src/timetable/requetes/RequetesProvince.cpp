/*
 * Decides whether a province can be removed by looking for student, parent and resource addresses
 * that still name it.
 */
#include "timetable/requetes/RequetesProvince.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/Responsable.h"

namespace orv {

TRequetesProvince::TRequetesProvince(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve)
{
}

bool TRequetesProvince::EstSupprimable(uint32_t ANumeroProvince) const
{
    // The province itself is not read, so an unused number gives true whether or not such a
    // province exists.
    return FXiEleve->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty() &&
           FXiResponsable->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty() &&
           FXiRessource->NumerosArticlesDeProvinceAdresseNumero(ANumeroProvince).empty();
}

} // namespace orv
