/*
 * Decides whether a place can be removed by asking three tables for articles that still name it;
 * one hit anywhere is enough to refuse.
 */
#include "timetable/requetes/RequetesLieu.h"

#include "domain/eleves/Eleve.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/Responsable.h"

namespace orv {

TRequetesLieu::TRequetesLieu(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve)
{
}

bool TRequetesLieu::EstSupprimable(uint32_t ANumeroLieu) const
{
    // The chain stops at the first non-empty list, and it reads no article of the place itself.
    return FXiEleve->NumerosArticlesDeLieuNaissanceNumero(ANumeroLieu).empty() &&
           FXiEleve->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty() &&
           FXiResponsable->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty() &&
           FXiRessource->NumerosArticlesDeVilleAdresseNumero(ANumeroLieu).empty();
}

} // namespace orv
