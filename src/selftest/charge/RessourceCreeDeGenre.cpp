/*
 * Checks a created resource against the requested kind, and lists the resources of one kind,
 * through the base's resource service.
 */
#include "selftest/charge/RessourceCreeDeGenre.h"

#include "core/serialisation/Resultat.h"
#include "data/services/ServicesBase.h"
#include "domain/enums/Enumerations.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

uint32_t IdentRessourceCreeDeGenre(TBaseXiOV& ABase, uint32_t ANumero, TypeGenreRessource AGenre, QString& ANom)
{
    TypeRessource ressource;
    // Number 0 is refused without a lookup; Genre is read only after TryGet succeeded.
    if (ANumero == 0 || !ABase.XiRessource()->TryGet(ANumero, ressource) || ressource.Genre != AGenre) {
        IPtr<IResultat> refus(CreerPartage<TResultatBaseContexteIncorrect>());
        refus->DeclencherException();
    }
    // After a refusal ANom keeps the caller's value.
    ANom = ressource.Nom;
    return ressource.Ident;
}

std::vector<uint32_t> RessourcesNonVidesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    return ABase.XiRessource()->NumerosArticlesDeGenre(AGenre, false, false);
}

} // namespace orv
