/*
 * Creates and deletes course groupings straight in the base's tables, looking through the courses
 * before a deletion so that none is left pointing to a missing grouping.
 */
#include "services/calendrier/ImplServiceRegroupementCours.h"

#include "services/base/ResultatsBaseOV.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/RegroupementCours.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void TServiceRegroupementCours::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceRegroupementCours::IID);
}

void TServiceRegroupementCours::Creer(const QString& ANom, uint32_t& ANumeroCree)
{
    // Cleared first, so the caller reads 0 if the creation raises.
    ANumeroCree = 0;
    TXiRegroupementCours* table = FBaseXiOV->XiRegroupementCours();
    TypeRegroupementCours r;
    table->InitialiserArticle(r);
    r.Nom = TypeNomRegroupementCours(ANom.left(8));
    ANumeroCree = table->CreerCS(r);
}

void TServiceRegroupementCours::Supprimer(uint32_t ANumeroRegroupementCours)
{
    TXiRegroupementCours* table = FBaseXiOV->XiRegroupementCours();
    // Checked before the course search, which finds nothing for a number no course uses and would
    // let an unknown one through.
    TXi::VerifierReference(table, ANumeroRegroupementCours, false);
    if (!FBaseXiOV->XiCours()->NumerosArticlesDeRegroupementNumero(ANumeroRegroupementCours).empty())
        IPtr<IResultat>(CreerPartage<TResultatBaseElementAffecteAAutreElement>())->DeclencherException();
    table->DetruireCS(ANumeroRegroupementCours);
}

} // namespace orv
