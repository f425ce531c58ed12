/*
 * Builds the call-management tab from a fixed table of two displays, handed to the base class
 * without a key set.
 */
#include "display/principal/onglets/OngletGestionAppels.h"

#include "display/principal/onglets/Messages.h"

namespace orv {

namespace {

using L = TypeListeAffichage;

const std::vector<TDescriptionAffichage>& TableGestionAppels()
{
    // GESTIONAPPELS has its own list and the frame TFicheAffichageNulle; APPELSNONFAITS is the
    // reverse, with no list and a frame of its own.
    static const std::vector<TDescriptionAffichage> table{
        {"GESTIONAPPELS", "AffichageAppelObligatoire", L::Autre, "TFicheListeCoursAppelOblig", "TFicheAffichageNulle",
         Onglets_RS_CoursPresenceObligatoire, Onglets_RS_CoursPresenceObligatoire, {}},
        {"APPELSNONFAITS", "AffichageAppelNonFaits", L::Aucune, nullptr, "TFicheAppelsNonFaits",
         Onglets_RS_AppelsNonFaits, Onglets_RS_AfficherAppelsNonFaits, {}},
    };
    return table;
}

} // namespace

TOngletGestionAppels::TOngletGestionAppels(TOnglets* ACollection, const QString& AID,
                                           const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    LierOnglet({Onglets_RS_GestionDesAppels});
    // GESTIONAPPELS repeats the first row's key, so the two must change together.
    ConstruireTous(TableGestionAppels(), QStringLiteral("GESTIONAPPELS"));
}

} // namespace orv
