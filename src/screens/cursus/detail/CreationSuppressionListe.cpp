/*
 * Switches a list between consultation and editing by setting its options, fixed rows, callbacks
 * and invitation together, so it can be called again on the same list when the access changes.
 */
#include "screens/cursus/detail/CreationSuppressionListe.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

#include <utility>

namespace orv {

void PreparerCreationSuppressionListe(TSXSkinListe& AListe, bool AConsultation, std::function<void()> ASuppression,
                                      std::function<QString(int32_t ARow)> AFantome, const QString& AInvitation)
{
    TOzMStringList* grille = AListe.Liste();
    TOzMOptions options = AvecMultiSelec | AvecModification;
    if (!AConsultation)
        options |= AvecCreation | AvecSuppression;
    grille->SetOzMOptions(options);
    // With two fixed rows when editing, three rows leave at least one ordinary row below them.
    if (AListe.RowCount() <= 2)
        AListe.SetRowCount(3);
    AListe.SetFixedRows(AConsultation ? 1 : 2);
    // Callbacks and texts from an earlier editing setup are cleared here, and the arguments go
    // unused.
    if (AConsultation) {
        AListe.SurSuppression = nullptr;
        AListe.SurAccederInfoFantome = nullptr;
        grille->LibelleCreationCourt.clear();
        grille->LibelleCreationLong.clear();
        return;
    }
    // Called without a test, so outside consultation neither function may be empty.
    AListe.SurSuppression = [suppression = std::move(ASuppression)](TSXSkinListe*) { suppression(); };
    AListe.SurAccederInfoFantome = [fantome = std::move(AFantome)](TSXSkinListe*, int32_t, int32_t ARow) {
        return fantome(ARow);
    };
    grille->LibelleCreationCourt = AInvitation;
    grille->LibelleCreationLong = AInvitation;
}

} // namespace orv
