/*
 * Builds the absence-entry tab from a fixed table of three displays. The constructor hands the
 * whole table to the base class, with no set of keys to choose from, then binds the tab's own
 * name.
 */
#include "display/principal/onglets/OngletAbsenceEleve.h"

#include "display/principal/onglets/Messages.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;

const std::vector<TDescriptionAffichage>& TableAbsenceEleve()
{
    // Built on the first call and shared by later tabs. Each row is L::Autre and names its own
    // list class. FEUILLEAPPEL leaves the mail-merge column at its default.
    static const std::vector<TDescriptionAffichage> table{
        {"GRILLEABSENCES", "AffichageSaisieParEleve", L::Autre, "TFicheListeEtudiants",
         "TFicheAffichageGrilleAbsence", Onglets_RS_SaisieAbsencesParMois, Onglets_RS_SaisieAbsencesParMois, {},
         P::SansOptions},
        {"FEUILLEAPPEL", "AffichageFeuilleDAppel", L::Autre, "TFrameSelecteurPromotionsProfesseurs",
         "TFicheAffichageFeuilleAppel", Onglets_RS_FeuilleAppel, Onglets_RS_AfficherFeuilleAppel, {}},
        {"ABSENCEELEVE", "AffichageListe", L::Autre, "TFicheListeAbsenceEleve", "TFicheAffichageNulle",
         Onglets_RS_ListeDesAbsences, Onglets_RS_AfficherListeAbsences, {}, P::SansOptions},
    };
    return table;
}

} // namespace

TOngletAbsenceEleve::TOngletAbsenceEleve(TOnglets* ACollection, const QString& AID,
                                         const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    // The key repeats that of the first row; rename both together.
    ConstruireTous(TableAbsenceEleve(), QStringLiteral("GRILLEABSENCES"));
    LierOnglet({Onglets_RS_SaisieDesAbsences});
}

} // namespace orv
