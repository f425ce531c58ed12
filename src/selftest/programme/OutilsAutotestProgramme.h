#pragma once
// TOutilsAutotestProgramme: the self-test floor's answer to what the program asks of it
// (IOutilsTestsProgramme, app/gestionmenus): the developer options window "Options dynamiques"
// with its "Exemple" button, and the serialisation identity check with its report opened by the
// desktop's viewer. The program's main registers it among the start-up's extensions:
//
//   environnement.Extensions.push_back(ExtensionOutilsAutotest());
//
// Threads: the user-interface thread only.

#include "app/demarrage/EnvironnementDemarrage.h"
#include "app/gestionmenus/OutilsTestsProgramme.h"
#include "core/objet/ObjetInterfacable.h"
#include "selftest/identite/VerificateurIdentiteSerialiserDeserialiser.h"

namespace orv {

// The report beside the program, opened by the desktop's viewer of text files.
TEnvironnementIdentite EnvironnementIdentiteProgramme();

class TOutilsAutotestProgramme : public TObjetInterfacable, public virtual IOutilsTestsProgramme
{
public:
    explicit TOutilsAutotestProgramme(TEnvironnementIdentite AIdentite = EnvironnementIdentiteProgramme());
    ORV_INTERFACES(TObjetInterfacable, IOutilsTestsProgramme)

    void OuvrirOptionsDynamiques(std::vector<Possede<TOptionsWrapper>> AWrappers) override;
    void VerifierIdentiteSerialiserDeserialiser(TNetBase& ANetBase) override;

private:
    TEnvironnementIdentite FIdentite;
};

// The start-up's extension that registers it (AIdentite: where the report goes and how it is opened).
TExtensionDemarrage ExtensionOutilsAutotest(TEnvironnementIdentite AIdentite = EnvironnementIdentiteProgramme());

} // namespace orv
