#pragma once
// The whole-base verifier of the timetable base: one table verifier for each verified table
// (VerificateursTablesOV.h), checked while the user is idle once the base's data are read, or
// on demand through the test service.
//
//   Possede<TVerificateurBaseOV> v = Creer<TVerificateurBaseOV>(base, TypeOptionsVerification{OV_AvecMessage});
//   IPtr<IErreur> e = v->Verifier(options.get());
//
// TVerificateurBaseCP holds the verifiers of the message tables (sent letters, letter types,
// sent SMS), which every base of the product family has; TVerificateurBaseOV adds the others and
// the rules on the recipients and targets of sent letters and SMS.
// Threads: the user-interface thread.

#include "data/verification/VerificateurBase.h"

namespace orv {

class TVerificateurBaseCP : public TVerificateurBase
{
public:
    using TVerificateurBase::TVerificateurBase;

protected:
    void DeclarerVerificateursTables() override;
    void ApresDeclarationVerificateurs() override;
};

class TVerificateurBaseOV : public TVerificateurBaseCP
{
public:
    using TVerificateurBaseCP::TVerificateurBaseCP;

    // The tabs' publication of a base written by an older version, corrected on its own table;
    // what it reports is added to AErreur under "RÉSUMÉ CORRECTIONS".
    static void VerifierPublicationOnglet(TBaseXi* ABaseXi, IPtr<IErreur>& AErreur);

protected:
    void DeclarerVerificateursTables() override;
    void ApresDeclarationVerificateurs() override;
};

} // namespace orv
