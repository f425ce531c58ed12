/*
 * Answers the choices by running the form modally and turning its result into an optional. An
 * empty optional means cancelled or no form, while a validated choice gives a vector. The form is
 * looked up again for each call and its pointer is not kept.
 */
#include "screens/selection/SelectionRessourcesDialogue.h"

#include "controls/socle/TypesBoiteMessage.h"
#include "screens/selection/ChoixFicheSelection.h"
#include "screens/selection/FicheSelection.h"
#include "screens/selection/OuvertureDialogueFiche.h"

#include <QRect>
#include <QWidget>

namespace orv {

// Call this before the choice it should affect; with no form at that moment the text is dropped.
void TSelectionRessourcesDialogue::DefinirRechercheInitiale(const QString& ATexte)
{
    if (TFicheSelection* f = Dialogue())
        f->DefinirRechercheInitiale(ATexte);
}

std::optional<std::vector<TypeSelection>>
TSelectionRessourcesDialogue::ChoisirRessources(const TParametresOuvertureFiche& AParametres)
{
    TFicheSelection* f = Dialogue();
    if (f == nullptr || OuvrirSelectionPourFiche(*f, AParametres) != mrOk)
        return std::nullopt;
    std::vector<TypeSelection> lignes = f->LignesChoisies();
    f->Fenetre()->hide();
    return lignes;
}

std::optional<std::vector<uint32_t>> TSelectionRessourcesDialogue::ChoisirMatieres(bool APlusieurs, QWidget* AControle)
{
    TFicheSelection* f = Dialogue();
    if (f == nullptr)
        return std::nullopt;
    const QRect rect = AControle != nullptr ? QRect(AControle->mapToGlobal(QPoint(0, 0)), AControle->size()) : QRect();
    std::vector<uint32_t> choisies;
    uint32_t seule = 0;
    // The choice answers subject numbers: each subject stands for its own rank.
    const int32_t r = ChoisirMatieresDansFicheSelection(*f, APlusieurs, APlusieurs ? &choisies : nullptr, rect, &seule,
                                                        [](uint32_t AMatiere) { return AMatiere; });
    // Hidden before the result is tested, so validation and cancellation both close it.
    f->Fenetre()->hide();
    if (r != mrOk)
        return std::nullopt;
    // A validated single choice of subject 7 gives {7}; 0 gives an empty vector, which stays
    // distinct from a cancel.
    if (!APlusieurs)
        return seule != 0 ? std::vector<uint32_t>{seule} : std::vector<uint32_t>{};
    return choisies;
}

} // namespace orv
