/*
 * Builds the templates tab from a fixed table of two displays, one for letters and one for SMS,
 * both handed to the base class without a key set.
 */
#include "display/principal/onglets/OngletCourriers.h"

namespace orv {

namespace {

using L = TypeListeAffichage;

// Both rows are L::Autre with a list class of their own, so letters and SMS do not share a list.
const std::vector<TDescriptionAffichage>& TableCourriers()
{
    static const std::vector<TDescriptionAffichage> table{
        {"LETTRETYPE", "AffichageLettreType", L::Autre, "TFicheListeCourriers", "TFicheAffichageCourrier",
         "SupOngletCourriersLettres", "SupOngletCourriersAfficherLesLettresTypes", {}},
        {"SMSTYPE", "AffichageSMSType", L::Autre, "TFicheListeSMS", "TFicheAffichageSMS", "SupOngletCourriersSMS",
         "SupOngletCourriersAfficherLesSMSTypes", {}},
    };
    return table;
}

} // namespace

TOngletCourriers::TOngletCourriers(TOnglets* ACollection, const QString& AID, const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    LierOnglet({"SupConstModelesTypes"});
    // LETTRETYPE repeats the first row's key.
    ConstruireTous(TableCourriers(), QStringLiteral("LETTRETYPE"));
}

} // namespace orv
