/*
 * Builds the summaries work group in its constructor: colours, text update, activation check, then
 * five tabs in bar order. The tab classes also serve other work groups, so the key set passed here
 * decides which of their displays this group gets. Rights and base switches act later, when the
 * tree is updated.
 */
#include "display/principal/groupes/GroupeDeTravailEtatsRecapitulatifs.h"

#include "display/principal/groupes/JeuxCouleursGroupe.h"
#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/OngletClasses.h"
#include "display/principal/onglets/OngletEtudiants.h"
#include "display/principal/onglets/OngletMatieres.h"
#include "display/principal/onglets/OngletProfesseurs.h"
#include "display/principal/onglets/OngletSalles.h"

namespace orv {

TGroupeDeTravailEtatsRecapitulatifs::TGroupeDeTravailEtatsRecapitulatifs(TGroupesDeTravail* AParent,
                                                                         const QString& AID,
                                                                         const IMondeArbrePrincipal& AContexte)
    : TGroupeDeTravailOV(AParent, AID)
{
    AppliquerJeuCouleursDefaut(*this, "Chocolat");
    // The first key gives Nom, the second the shorter NomCourt; both are read again at each
    // update.
    OnUpdate = MiseAJourTextes({"SupGroupeDeTravailEtatsRecapitulatifsTitre", "SupGroupeDeTravailRecapitulatifsTitre"});
    OnQueryActivate = &ActivationHorsSaisie;

    TOnglets& onglets = Onglets();
    CreerOnglet<TOngletMatieres>(onglets, EnsembleCles({"SERVICE"}), "MATIERES", AContexte);
    // The CFA displays are built even on a base without CFA; the update then hides them and leaves
    // the five others visible.
    CreerOnglet<TOngletProfesseurs>(onglets,
                                    EnsembleCles({"COURSRESSOURCE", "SERVICE", "DEBUTCOURS", "OCCUPATION", "PRESENCE",
                                                  "CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFAECARTST3",
                                                  "CFARECAPANNUEL"}),
                                    "PROFESSEURS", AContexte);
    CreerOnglet<TOngletClasses>(onglets,
                                EnsembleCles({"COURSRESSOURCE", "SERVICE", "DEBUTCOURS", "OCCUPATION", "PRESENCE"}),
                                "CLASSES", AContexte);
    CreerOnglet<TOngletEtudiants>(onglets, EnsembleCles({"COURSRESSOURCE", "PRESENCE"}), "ETUDIANTS", AContexte);
    CreerOnglet<TOngletSalles>(onglets, EnsembleCles({"OCCUPATION", "SERVICE"}), "SALLES", AContexte);
}

} // namespace orv
