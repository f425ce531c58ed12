#include "app/mondes/demandes/EtatMenusDemandes.h"

#include "domain/referentiel/CopieUtilisateur.h"
#include "domain/reservations/DemandeReservation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesDemandeReservation.h"

namespace orv {

TEtatMenusDemandes EtatMenusDemandes(const TBaseXiOV& ABase, const std::vector<uint32_t>& ASelection)
{
    TEtatMenusDemandes e;
    TRequetesDemandeReservation* requetes = ABase.RequetesDemandeReservation();
    if (!requetes)
        return e;
    std::vector<uint32_t> demandes;
    for (const uint32_t n : ASelection)
        if (ABase.XiDemandeReservation()->Existe(n))
            demandes.push_back(n);
    const uint32_t copie = ABase.XiCopieUtilisateur()->GetCopieUtilisateurDUtilisateurConnecte();
    e.UneDemandeSelectionnee = demandes.size() == 1;
    e.DemandesModifiables = !requetes->FiltreEstModifiablePar(demandes, copie).empty();
    e.SalleAffectable = e.DemandesModifiables && requetes->IlExisteAuMoinsSalleAffectable(demandes);
    e.DemandesAnnulables =
        !demandes.empty() && requetes->EstModifiablePar(TypeModeModificationDemande::mmd_Demandeur, demandes, copie, 0);
    return e;
}

} // namespace orv
