/*
 * Decides whether a country can be removed by asking four tables in turn for articles that still
 * name it, the first hit being enough to refuse.
 */
#include "timetable/requetes/RequetesPays.h"

#include "domain/eleves/Eleve.h"
#include "domain/referentiel/Lieu.h"
#include "domain/ressources/Ressource.h"
#include "timetable/tables/Responsable.h"

namespace orv {

TRequetesPays::TRequetesPays(TXiRessource* AXiRessource,
    TXiResponsable* AXiResponsable,
    TXiEleve* AXiEleve,
    TXiLieu* AXiLieu)
    : FXiRessource(AXiRessource),
      FXiResponsable(AXiResponsable),
      FXiEleve(AXiEleve),
      FXiLieu(AXiLieu)
{
}

bool TRequetesPays::EstSupprimable(uint32_t ANumeroPays) const
{
    // Students are searched twice because nationality and address are separate fields. Places
    // count as well: a country that no person uses is kept while a place still belongs to it.
    return FXiEleve->NumerosArticlesDeNationaliteNaissanceNumero(ANumeroPays).empty() &&
           FXiEleve->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
           FXiResponsable->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
           FXiRessource->NumerosArticlesDePaysAdresseNumero(ANumeroPays).empty() &&
           FXiLieu->NumerosArticlesDePaysNumero(ANumeroPays).empty();
}

} // namespace orv
