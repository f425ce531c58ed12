#pragma once
// The lock-failure manager of the single-workstation edition: every failure ends the locking (no
// later mode of the list is tried, so a failed read-write attempt is not followed by the
// read-only one) with the cause's text; only the copy written by a save-as shows it. A failure
// of the exclusive read-only mode as the last one ends with an exception that carries no text.

#include "app/base/GestionnaireResultatVerrouillageFichier.h"

namespace orv {

class TGestionnaireResultatVerrouillageFichierRiredivod : public TGestionnaireResultatVerrouillageFichier
{
public:
    using TGestionnaireResultatVerrouillageFichier::TGestionnaireResultatVerrouillageFichier;

    void GestionEchecVerrouillage(TNetBase* ANetBase, TypeModeOuvertureFichier AMode,
                                  TypeModeOuvertureFichier AModeSuivant,
                                  const std::vector<TNetFichier*>& AFichiersEnEchec) override;
};

} // namespace orv
