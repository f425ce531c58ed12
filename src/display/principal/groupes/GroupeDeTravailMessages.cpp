/*
 * Builds the letters and SMS work group in its constructor. Three tabs for people share one set of
 * archive displays, and a fourth holds the templates. Visibility by rights is settled later, at
 * the update.
 */
#include "display/principal/groupes/GroupeDeTravailMessages.h"

#include "display/principal/groupes/JeuxCouleursGroupe.h"
#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/OngletCourriers.h"
#include "display/principal/onglets/OngletEtudiants.h"
#include "display/principal/onglets/OngletParents.h"
#include "display/principal/onglets/OngletProfesseurs.h"

namespace orv {

TGroupeDeTravailMessages::TGroupeDeTravailMessages(TGroupesDeTravail* AParent, const QString& AID,
                                                   const IMondeArbrePrincipal& AContexte)
    : TGroupeDeTravailOV(AParent, AID)
{
    AppliquerJeuCouleursDefaut(*this, "Azur");
    OnUpdate = MiseAJourTextes({"SupGroupeDeTravailCourriersSMSTitre", "SupGroupeDeTravailCourriers"});
    // Refuses to activate the group while an in-place input is open, and cancels that input.
    OnQueryActivate = &ActivationHorsSaisie;

    TOnglets& onglets = Onglets();
    const TEnsembleCles archives = EnsembleCles({"ARCHIVELETTRETYPE", "ARCHIVESMSTYPE"});
    CreerOnglet<TOngletProfesseurs>(onglets, archives, "PROFESSEURS", AContexte);
    CreerOnglet<TOngletEtudiants>(onglets, archives, "ETUDIANTS", AContexte);
    CreerOnglet<TOngletParents>(onglets, archives, "PARENTS", AContexte);
    // Takes no key set: the class itself builds LETTRETYPE and SMSTYPE.
    CreerOnglet<TOngletCourriers>(onglets, QStringLiteral("COURRIERS"), AContexte);
}

} // namespace orv
