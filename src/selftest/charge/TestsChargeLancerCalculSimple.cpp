/*
 * Runs the automatic placement on the courses made by the creation test and restores the previous
 * extraction around it. The test class resolves the recorded identities into course numbers, then
 * goes through two replaceable functions: one swaps the extracted set and returns the old one, the
 * other launches the placement. The swap comes first and its result must be kept, because it is
 * the only record of what to extract again.
 */
#include "selftest/charge/TestsChargeLancerCalculSimple.h"

#include "business/relations/RelationParenteCoursRegles.h"
#include "business/services/ServiceCours.h"
#include "data/base/NetBase.h"
#include "data/basexi/ListeNetBases.h"
#include "data/reseau/SessionDeTravail.h"
#include "domain/cours/Cours.h"
#include "runtime/application/ApplicationCommuneSarvex.h"
#include "screens/planning/calcul/PlacementAuto.h"
#include "selftest/charge/BaseTestsCharge.h"
#include "selftest/charge/OperationTableauCharge.h"
#include "timetable/base/BaseXiOV.h"
#include "values/temps/Domaine.h"

namespace orv {

bool TTestDeChargeLancerCalculSimpleExclusif::RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge)
{
    // A std::exception leaving the calculation becomes a Nok verdict there, with its message as a
    // detail line.
    return ExecuterAvecVerdict(ATypeRunExecTestDeCharge, [this] { return LancerCalcul(); });
}

void TTestDeChargeLancerCalculSimpleExclusif::EtatModifie()
{
    // Nothing is marked when the current net base is not a TNetBase or has no work session.
    if (auto* net = dynamic_cast<TNetBase*>(DonnerNetBaseCourante()))
        if (ISessionDeTravail* session = net->SessionDeTravail())
            session->DeclencherSessionModifiee();
}

TEnvironnementCalculCharge EnvironnementCalculChargeProgramme()
{
    TEnvironnementCalculCharge e;
    e.DefinirCoursExtraits = [](const std::vector<uint32_t>& ACours) {
        TXiCours* table = BaseTestsCharge().XiCours();
        std::vector<uint32_t> extraits;
        // The numbers are gathered before any flag changes, so the returned list is the state on
        // entry.
        for (auto it = table->Numeros(); it.Suivant();) {
            TypeCours c;
            if (table->TryGet(it.Courant(), c) && c.EstExtrait)
                extraits.push_back(it.Courant());
        }
        // Unmarking comes before marking because the two lists may share courses. With 3 and 5
        // extracted and 5 and 8 asked for, 3 and 5 are unmarked, 5 and 8 marked, and 3 and 5
        // returned; the reverse order would lose 5.
        for (uint32_t n : extraits)
            TRelationParenteCours::ModifierEstExtraitFamilleCours(BaseTestsCharge(), n, false, false);
        // The same function serves the restoration, when a course noted earlier may have left the
        // table; such a number is skipped.
        for (uint32_t n : ACours)
            if (table->Existe(n))
                TRelationParenteCours::ModifierEstExtraitFamilleCours(BaseTestsCharge(), n, true, false);
        return extraits;
    };
    e.LancerPlacement = [](const IPtr<IProgressionCalculCours>& AProgression, const TypeDomaine& ADomaine,
                           const std::vector<uint32_t>& ACours) {
        // The callback set below holds ACours by reference, so the list must live until the
        // placement has made its last call to it.
        TContextePlacementAuto contexte;
        // The run tidies only the parents among the test's courses: the planner's other courses
        // are not the test's to reshape.
        contexte.CompacterCoursPeres = [&ACours] {
            TBaseXiOV& base = BaseTestsCharge();
            TTableauNumeros peres;
            for (uint32_t n : ACours) {
                TypeCours c;
                if (base.XiCours()->TryGet(n, c) && c.ParenteCours == TypeParenteCours::CoursPere)
                    peres.push_back(n);
            }
            TTableauNumeros compactes;
            // The returned result is dropped, so what it reports does not reach the verdict.
            if (!peres.empty())
                (void)DonnerServiceCours(base.ListeProxies())->CompacterTableau(peres, compactes, KContinuerSiErreur);
        };
        // Under the exclusive mode the load test asked for, the run neither asks for it again nor
        // gives it back: leaving it is the next test's work.
        if (EnvironnementModeExclusifApplication().Info(TypeInfoModeExclusif::IME_ExclusifOn))
            contexte.ChangeModeExclusif = [](bool, const QString&) { return true; };
        LancerPlacementAutomatique(BaseTestsCharge(), AProgression, {}, ADomaine, contexte);
    };
    return e;
}

TTestDeChargeLancerCalculSimpleExclusifOV::TTestDeChargeLancerCalculSimpleExclusifOV(
    ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire, TEnvironnementModeExclusif AEnvironnement,
    TEnvironnementCalculCharge ACalcul)
    : TTestDeChargeLancerCalculSimpleExclusif(ATesteur, AGestionnaire, std::move(AEnvironnement)),
      FCalcul(std::move(ACalcul))
{
}

TypeCptrTestDeCharge TTestDeChargeLancerCalculSimpleExclusifOV::LancerCalcul()
{
    std::vector<uint32_t> cours;
    const TListeIdentsTraites idents = GetListeDesTraites(QStringLiteral("TTestDeChargeCreationCours"));
    if (!idents.isEmpty()) {
        TXiCours* table = BaseTestsCharge().XiCours();
        for (const uint32_t ident : idents)
            if (const uint32_t numero = table->IdentEnNumero(ident); numero != 0)
                cours.push_back(numero);
    }
    // With no recorded identity, cours is empty: the placement still starts, with every course
    // taken out of the extraction.
    const std::vector<uint32_t> avant = FCalcul.DefinirCoursExtraits(cours);
    try {
        FCalcul.LancerPlacement(IPtr<IProgressionCalculCours>(this), DomainePlein, cours);
    } catch (...) {
        // Clean-up only: the same exception goes on to the caller.
        (void)FCalcul.DefinirCoursExtraits(avant);
        throw;
    }
    (void)FCalcul.DefinirCoursExtraits(avant);
    return TypeCptrTestDeCharge::eCTDC_Ok;
}

} // namespace orv
