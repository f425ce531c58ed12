#pragma once
// The load test that places automatically the courses the course creation test made, under
// exclusive mode where the program switches to it: the created courses become exactly the
// extracted ones and the automatic placement runs over all weeks with the test as its progress,
// which the window's stop button interrupts; the courses extracted before are extracted again
// afterwards. It is made switched off.
// Threads: the user-interface thread only.

#include "selftest/charge/TestsChargeModeExclusif.h"
#include "solver/placement/InterfacesCalculateur.h"

#include <vector>

namespace orv {

struct TypeDomaine;

// The calculation over the created courses, its verdict from LancerCalcul.
class TTestDeChargeLancerCalculSimpleExclusif : public TTestDeChargeEnExclusif,
                                                public virtual IProgressionCalculCours,
                                                public virtual IProgressionSolutionneur
{
public:
    ORV_INTERFACES(TTestDeChargeEnExclusif, IProgressionCalculCours, IProgressionSolutionneur, IInterruptible)
    using TTestDeChargeEnExclusif::TTestDeChargeEnExclusif;
    QString GetDescriptif() override { return QStringLiteral("Placement auto des cours crées"); }
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
    virtual TypeCptrTestDeCharge LancerCalcul() = 0;

    // The placement stops once the user asked the window to stop.
    bool Interruption() override { return DemandeArretTesteur(); }
    void AttendrePasSuivant(bool, int32_t) override {}
    void SetEnEtat(TypeEtatProgressionCalcul, bool) override {}
    void AfficherEtatCalcul() override {}
    void SetValeur(uint32_t) override {}
    void Progresser(int32_t) override {}
    void IndiquerPasse(uint32_t, uint32_t) override {}
    void AfficherEtat(uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) override {}
    // The open base's work session is marked modified.
    void EtatModifie() override;
};

// What the edition's calculation does with the created courses: extract exactly them, then
// place the extraction. The program's own marks the courses' families in the open base and runs
// the automatic placement, which tidies only those courses; tests hand in their own.
struct TEnvironnementCalculCharge
{
    // Makes ACours exactly the extracted courses; the courses extracted before, which the run
    // extracts again once the placement is over.
    std::function<std::vector<uint32_t>(const std::vector<uint32_t>& ACours)> DefinirCoursExtraits;
    // ACours: the courses extracted, which the run may tidy afterwards.
    std::function<void(const IPtr<IProgressionCalculCours>& AProgression, const TypeDomaine& ADomaine,
                       const std::vector<uint32_t>& ACours)>
        LancerPlacement;
};

TEnvironnementCalculCharge EnvironnementCalculChargeProgramme();

class TTestDeChargeLancerCalculSimpleExclusifOV : public TTestDeChargeLancerCalculSimpleExclusif
{
public:
    TTestDeChargeLancerCalculSimpleExclusifOV(
        ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire,
        TEnvironnementModeExclusif AEnvironnement = EnvironnementModeExclusifApplication(),
        TEnvironnementCalculCharge ACalcul = EnvironnementCalculChargeProgramme());
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeLancerCalculSimpleExclusifOV"); }
    // The created courses still in the table (an identity no longer there is left out, not taken
    // as course 0), extracted and placed; a failure of the placement raises. The planner's own
    // extraction is given back afterwards, whatever the placement gave.
    TypeCptrTestDeCharge LancerCalcul() override;

private:
    TEnvironnementCalculCharge FCalcul;
};

} // namespace orv
