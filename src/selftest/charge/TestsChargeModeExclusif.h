#pragma once
// The load tests that switch the open base to exclusive mode and back, between the modification
// and the suppression tests of a pass; the base of the tests that run in exclusive mode. They are
// made switched off: the user switches them on in the window. A change of mode that the program
// refuses is a failure; one that does not become effective within the wait, or that the user
// stops, is a warning.
// Threads: the user-interface thread only; the waits turn the event loop between polls.

#include "selftest/charge/EnvironnementModeExclusif.h"
#include "selftest/charge/TestDeCharge.h"

namespace orv {

// A test that runs in exclusive mode where the program switches to it, in the modification list
// otherwise.
class TTestDeChargeEnExclusif : public TTestDeCharge
{
public:
    TTestDeChargeEnExclusif(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire,
                            TEnvironnementModeExclusif AEnvironnement);
    TypeModeTestDeCharge GetMode() override;
    TypeGenreTestDeCharge GetGenre() override { return TypeGenreTestDeCharge::eGTDC_Autre; }

protected:
    // The test's run with its capture of message boxes: the verdict written and accepted when Ok
    // or Bof, an exception a failure with its line.
    bool ExecuterAvecVerdict(TypeRunExecTestDeCharge AType, const std::function<TypeCptrTestDeCharge()>& AExecution);
    // Polls until ASortir answers true, the user asks to stop, or the wait's time is over.
    void Attendre(const std::function<bool()>& ASortir);
    bool DemandeArretTesteur();

    TEnvironnementModeExclusif FEnvironnement;
};

class TTestDeChargePassageModeExclusif : public TTestDeChargeEnExclusif
{
public:
    TTestDeChargePassageModeExclusif(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire,
                                     TEnvironnementModeExclusif AEnvironnement = EnvironnementModeExclusifApplication());
    QString NomClasse() const override { return QStringLiteral("TTestDeChargePassageModeExclusif"); }
    // Asked before the change: this test runs in the modification list.
    TypeModeTestDeCharge GetMode() override { return TypeModeTestDeCharge::eMTDC_EnModification; }
    QString GetDescriptif() override { return QStringLiteral("Passage en mode exclusif"); }
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
};

class TTestDeChargeQuitterModeExclusif : public TTestDeChargeEnExclusif
{
public:
    TTestDeChargeQuitterModeExclusif(ITesteurDeCharge* ATesteur, IGestionnaireTestsCharge* AGestionnaire,
                                     TEnvironnementModeExclusif AEnvironnement = EnvironnementModeExclusifApplication());
    QString NomClasse() const override { return QStringLiteral("TTestDeChargeQuitterModeExclusif"); }
    QString GetDescriptif() override { return QStringLiteral("Quitter le mode exclusif"); }
    bool RunExec(TypeRunExecTestDeCharge ATypeRunExecTestDeCharge) override;
};

} // namespace orv
