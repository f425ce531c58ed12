/*
 * Builds the parents' tab from a table of one display. Unlike the neighbouring tabs it does not
 * call LierOnglet, so the constructor sets the name and the activation query itself.
 */
#include "display/principal/onglets/OngletAbsenceParents.h"

#include "display/principal/onglets/ActivationHorsSaisie.h"
#include "display/principal/onglets/Messages.h"
#include "runtime/traduction/ResourceString.h"

namespace orv {

namespace {

using L = TypeListeAffichage;
using P = TypePublipostage;

const std::vector<TDescriptionAffichage>& TableAbsenceParents()
{
    static const std::vector<TDescriptionAffichage> table{
        {"PARENTS", "AffichageListe", L::Autre, "TFicheListeParents", "TFicheAffichageNulle",
         Onglets_RS_ListeDesParents, Onglets_RS_AfficherListeParents, {}, P::SansOptions},
    };
    return table;
}

} // namespace

TOngletAbsenceParents::TOngletAbsenceParents(TOnglets* ACollection, const QString& AID,
                                             const IMondeArbrePrincipal& AContexte)
    : TOngletPrincipal(ACollection, AID, AContexte, QString())
{
    // No update handler: the name stays in the language of the construction.
    Nom = LoadResString(Onglets_RS_Parents);
    // Makes a click that ends an in-place input leave this tab inactive, since
    // ActivationHorsSaisie then sets AActivate to false.
    OnQueryActivate = &ActivationHorsSaisie;
    // PARENTS must stay equal to the key of the table's single row.
    ConstruireTous(TableAbsenceParents(), QStringLiteral("PARENTS"));
}

} // namespace orv
