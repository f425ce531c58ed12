/*
 * Fills a filter combo and maps a row index back to recipient kinds; both functions rely on the
 * same row order, so change them together.
 */
#include "screens/messagerie/modeles/FiltreGenresMessage.h"

#include "controls/saisie/SXbsSkinComboBox.h"

namespace orv {

void RemplirFiltreGenres(TSXbsSkinComboBox& ACombo, const QString& ATous, bool AGestionParEleves, int32_t AGarde)
{
    using G = TypeGenreIndividuMessage;
    ACombo.blockSignals(true);
    ACombo.clear();
    ACombo.addItem(ATous);
    ACombo.addItem(TexteAffichage(G::GIM_Enseignant));
    if (AGestionParEleves) {
        ACombo.addItem(TexteAffichage(G::GIM_Etudiant));
        ACombo.addItem(TexteAffichage(G::GIM_Parent));
    }
    // With two rows, a stored 3 is out of range and index 1, teachers, is selected; a negative
    // value also takes the last row.
    ACombo.setCurrentIndex(AGarde >= 0 && AGarde < ACombo.count() ? AGarde : ACombo.count() - 1);
    ACombo.blockSignals(false);
}

TypeGenresIndividuMessage GenresDuFiltre(int32_t ALigne)
{
    using G = TypeGenreIndividuMessage;
    switch (ALigne) {
    case 1:
        return {G::GIM_Enseignant};
    case 2:
        return {G::GIM_Etudiant};
    case 3:
        return {G::GIM_Parent};
    default:
        return {};
    }
}

} // namespace orv
