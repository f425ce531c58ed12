#include "services/modeles/ImplServiceTypologieCours.h"

#include "services/base/OperationsService.h"
#include "services/base/ResultatsBaseOV.h"
#include "services/cours/OperationCours.h"

#include "data/services/ServicesBase.h"
#include "domain/matieres/TypologieCours.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesTypologieCours.h"

namespace orv {

namespace {

// A name another type holds (case ignored, as the table's name index compares) is refused as a
// duplicate before the table is written, so that the screen can tell "already in the list": the
// table's own refusal names its index only when it writes through the stored base. AType: the
// type renamed, 0 for a new one.
void RefuserNomTenu(TXiTypologieCours* ATypes, const QString& ANom, uint32_t AType)
{
    const uint32_t detenteur = ATypes->NumeroArticleDeNom(ANom);
    if (detenteur != 0 && detenteur != AType)
        IPtr<IResultat>(CreerPartage<TResultatBaseCleDejaTenue>())->DeclencherException();
}

} // namespace

void TServiceTypologieCours::DefinirProxies()
{
    EnregistrerServiceLocal(IServiceTypologieCours::IID);
}

TXiTypologieCours* TServiceTypologieCours::Types() const
{
    return FBaseXiOV->XiTypologieCours();
}

void TServiceTypologieCours::Creer(const QString& ANom, uint32_t& ANumero)
{
    ExecuterDansTransaction(*this, true, [&] {
        if (ANom.isEmpty())
            IPtr<IResultat>(CreerPartage<TResultatBaseContexteIncorrect>())->DeclencherException();
        RefuserNomTenu(Types(), ANom, 0);
        TypeTypologieCours t;
        Types()->InitialiserArticle(t);
        t.Nom = ANom;
        ANumero = Types()->CreerCS(t);
    });
}

// The table refuses a change of a type named "Aucun" (any case), so the name and the call rule
// ask it; the colour and the duration are plain values of every type, "Aucun" included.
void TServiceTypologieCours::ModifierNom(uint32_t ANumeroTypologieCours, const QString& ANom)
{
    ModifierArticleSiDifferent(
        *this, Types(), ANumeroTypologieCours, [&](TypeTypologieCours& t) { return Changer(t.Nom, ANom); },
        [&](const TypeTypologieCours&) { RefuserNomTenu(Types(), ANom, ANumeroTypologieCours); }, false);
}

void TServiceTypologieCours::ModifierAppelObligatoire(uint32_t ANumeroTypologieCours,
                                                      TypeAppelObligTypologieCours AAppelObligatoire)
{
    ModifierArticleSiDifferent(
        *this, Types(), ANumeroTypologieCours,
        [&](TypeTypologieCours& t) { return Changer(t.AppelObligatoire, AAppelObligatoire); },
        [](const TypeTypologieCours&) {}, false);
}

void TServiceTypologieCours::ModifierDuree(uint32_t ANumeroTypologieCours, int32_t ADuree)
{
    TypeTypologieCours t = Types()->Get(ANumeroTypologieCours);
    if (Changer(t.Duree, ADuree))
        Types()->ModifierCS(ANumeroTypologieCours, t);
}

void TServiceTypologieCours::ModifierCouleur(uint32_t ANumeroTypologieCours, int32_t ACouleur)
{
    TypeTypologieCours t = Types()->Get(ANumeroTypologieCours);
    if (Changer(t.Couleur, TColor(ACouleur)))
        Types()->ModifierCS(ANumeroTypologieCours, t);
}

IPtr<IResultat> TServiceTypologieCours::ModifierAppelObligatoireTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                                        TypeAppelObligTypologieCours AAppelObligatoire,
                                                                        TypeOptionOperationTableau AOption)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Types(), Types(),
                                ATableauTypologieCours, nullptr, TypeGenreOperationTableau::Modification, AOption,
                                [&](uint32_t n) {
                                    ModifierAppelObligatoire(n, AAppelObligatoire);
                                    return n;
                                });
}

void TServiceTypologieCours::Supprimer(uint32_t ANumeroTypologieCours)
{
    VerifierSupprimable(Types(), ANumeroTypologieCours);
    if (!FBaseXiOV->RequetesTypologieCours()->EstSupprimable(ANumeroTypologieCours))
        IPtr<IResultat>(CreerPartage<TResultatBaseAnnulationElementAffecteAAutreElement>())->DeclencherException();
    Types()->DetruireCS(ANumeroTypologieCours);
}

IPtr<IResultat> TServiceTypologieCours::SupprimerTableau(const std::vector<uint32_t>& ATableauTypologieCours,
                                                         TypeOptionOperationTableau AOption)
{
    return ExecuterTableauCours(*this, TypeOperationUtilisateur::TO_OperationNulle, Types(), Types(),
                                ATableauTypologieCours, nullptr, TypeGenreOperationTableau::Suppression, AOption,
                                [&](uint32_t n) {
                                    Supprimer(n);
                                    return n;
                                });
}

} // namespace orv
