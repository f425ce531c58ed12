/*
 * Builds the plannings work group, the largest of the tree, in its constructor: colours, text
 * update, activation check, then nine tabs. Most tabs receive a set of keys naming the displays
 * wanted, and the tab class turns it into displays in its own order. The context is passed on to
 * the tabs, which consult it for rights and base switches at the updates.
 */
#include "display/principal/groupes/GroupeDeTravailPlannings.h"

#include "display/principal/groupes/JeuxCouleursGroupe.h"
#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/MondeArbrePrincipal.h"
#include "display/principal/onglets/OngletClasses.h"
#include "display/principal/onglets/OngletCours.h"
#include "display/principal/onglets/OngletDemande.h"
#include "display/principal/onglets/OngletEtudiants.h"
#include "display/principal/onglets/OngletGroupes.h"
#include "display/principal/onglets/OngletMatieres.h"
#include "display/principal/onglets/OngletModulesCursus.h"
#include "display/principal/onglets/OngletProfesseurs.h"
#include "display/principal/onglets/OngletSalles.h"

namespace orv {

TGroupeDeTravailPlannings::TGroupeDeTravailPlannings(TGroupesDeTravail* AParent, const QString& AID,
                                                     const IMondeArbrePrincipal& AContexte)
    : TGroupeDeTravailOV(AParent, AID)
{
    AppliquerJeuCouleursDefaut(*this, "Caramel");
    OnUpdate = MiseAJourTextes({"SupGroupeDeTravailPlanningsTitre"});
    OnQueryActivate = &ActivationHorsSaisie;

    TOnglets& onglets = Onglets();
    // The order of these calls is the order of the tabs in the bar; moving one moves its tab.
    CreerOnglet<TOngletMatieres>(onglets, EnsembleCles({"LISTE", "CONTRAINTES"}), "MATIERES", AContexte);
    // No key set here: the class builds MODULES and CURSUS itself, and the tab hides when the base
    // does not use them.
    CreerOnglet<TOngletModulesCursus>(onglets, QStringLiteral("MODULESCURSUS"), AContexte);
    CreerOnglet<TOngletProfesseurs>(onglets,
                           EnsembleCles({"LISTE", "IDENTITE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGHEBDONG",
                                         "PLANNINGRESSNG", "PROGRAMME", "COURSRESSOURCE", "CFABASESTATUTAIRE"}),
                           "PROFESSEURS", AContexte);
    CreerOnglet<TOngletClasses>(onglets,
                       EnsembleCles({"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGHEBDONG", "PLANNINGRESSNG",
                                     "APPMATIERE", "COMPOSANTE", "LISTEELEVES", "LIENS", "MATIEREPERSO",
                                     "COURSRESSOURCE", "INTERVENANT", "OCCUPATIONMATIERE"}),
                       "CLASSES", AContexte);
    CreerOnglet<TOngletEtudiants>(onglets, EnsembleCles({"LISTE", "IDENTITE", "COMPOSANTE", "GRILLEOZMNG", "COURSRESSOURCE"}),
                         "ETUDIANTS", AContexte);
    // The order inside the set has no effect: COMPOSANTE is named fifth here but comes second in
    // the tab, just after LISTE.
    CreerOnglet<TOngletGroupes>(onglets,
                       EnsembleCles({"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "COURSRESSOURCE", "COMPOSANTE",
                                     "LISTEELEVES"}),
                       "GROUPES", AContexte);
    CreerOnglet<TOngletSalles>(onglets,
                      EnsembleCles({"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGHEBDONG", "PLANNINGRESSNG",
                                    "GROUPESALLE", "RESERVATIONSALLE", "INTERVENANT"}),
                      "SALLES", AContexte);
    TEnsembleCles cours =
        EnsembleCles({"LISTE", "GRILLEINDISPONG", "GRILLEOZMNG", "PLANNINGGENERALNG", "RESERVATIONSALLE"});
    // Read once, while building: a later change of this switch shows only in a tree built anew.
    // The key is inserted last, yet TOngletCours places its display second, between LISTE and
    // GRILLEINDISPONG.
    if (AContexte.AncienneGrilleVisible())
        cours.insert(QStringLiteral("GRILLEINDISPO"));
    CreerOnglet<TOngletCours>(onglets, cours, "COURS", AContexte);
    CreerOnglet<TOngletDemande>(onglets, EnsembleCles({"LISTE", "RESERVATIONSALLE", "GRILLEOZMNG", "HISTORIQUE"}), "DEMANDE",
                       AContexte);
}

} // namespace orv
