/*
 * Builds the absences work group entirely in its constructor: colours, the update that also
 * decides visibility, the activation check, then four tabs. The context is read again at every
 * update, so a change of base or rights shows without rebuilding the tree.
 */
#include "display/principal/groupes/GroupeDeTravailAbsences.h"

#include "display/principal/groupes/JeuxCouleursGroupe.h"
#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/MondeArbrePrincipal.h"
#include "display/principal/onglets/OngletAbsenceEleve.h"
#include "display/principal/onglets/OngletAbsenceParents.h"
#include "display/principal/onglets/OngletEtudiants.h"
#include "display/principal/onglets/OngletGestionAppels.h"

namespace orv {

TGroupeDeTravailAbsences::TGroupeDeTravailAbsences(TGroupesDeTravail* AParent, const QString& AID,
                                                   const IMondeArbrePrincipal& AContexte)
    : TGroupeDeTravailOV(AParent, AID)
{
    AppliquerJeuCouleursDefaut(*this, "Violette");
    // The right is asked only on a base that manages students.
    OnUpdate = MiseAJourTextes({"SupGroupeDeTravailAbsencesTitre"}, [&AContexte] {
        // The reference is kept in OnUpdate beyond the constructor, hence the lifetime asked of
        // AContexte.
        return AContexte.GestionParEleves() && AContexte.Droit(TypeDroitArbre::AutoriserAccesAbsences);
    });
    OnQueryActivate = &ActivationHorsSaisie;

    TOnglets& onglets = Onglets();
    CreerOnglet<TOngletAbsenceEleve>(onglets, QStringLiteral("ABSENCEELEVE"), AContexte);
    // The set only selects displays; their order comes from TOngletEtudiants, not from this list.
    CreerOnglet<TOngletEtudiants>(onglets,
                                  EnsembleCles({"IDENTITE", "RELEVEABSENCES", "GRILLEABSENCES", "COURSMANQUES"}),
                                  "ETUDIANTS", AContexte);
    CreerOnglet<TOngletAbsenceParents>(onglets, QStringLiteral("PARENTS"), AContexte);
    CreerOnglet<TOngletGestionAppels>(onglets, QStringLiteral("GESTIONAPPELS"), AContexte);
}

} // namespace orv
