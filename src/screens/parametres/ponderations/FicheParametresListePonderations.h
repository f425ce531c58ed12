#pragma once
// TFicheParametresListePonderations: the settings page that lists the base's weightings in value
// order, each as its reduced fraction and its decimal value lined up on their separators. The
// user creates a weighting from the creation row and changes one by a click, both through the
// weighting entry dialog; he deletes the selection after confirmation. In consultation the list
// has no creation row, no editing and a disabled menu.
//
//   TFicheParametresListePonderations::Enregistrer(registre, [&]() -> IMondeListePonderations* { return monde; });
//
// Threads: the user-interface thread only.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageParametre.h"

#include "controls/listes/TypesListe.h"

#include <cstdint>
#include <vector>

class QAction;

namespace orv {

class TSXSkinListe;
class TSXInfoColonneClientGraphique;
class TSXSkinPanelTitre;
struct IMondeListePonderations;

class TFicheParametresListePonderations : public TImplFrameAffichageParametre,
                                          public TEcranSurMonde<TFicheParametresListePonderations, IMondeListePonderations>
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListePonderations";

    TFicheParametresListePonderations(QWidget* AProprietaire, IMondeListePonderations& AMonde);
    ~TFicheParametresListePonderations() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.

    void Actualiser() override { ActualiserListe(2); }
    // The row count follows the table, then the selection is shown again.
    void ActualiserListe(int32_t AModeAffichage);
    void ToutSelectionner();
    // The list's deletion and the menu's: the selected weightings after confirmation.
    void ListePonderationsSurSuppression();
    // Enables the menu's commands as they stand (run before the menu pops up).
    void PreparerMenuPonderations();

    // The weighting of a list row (0 for a fixed row or past the end).
    uint32_t NumeroDeLigne(int32_t ARow) const;
    std::vector<uint32_t> PonderationsSelectionnees() const;

    TSXSkinListe* ListePonderations() const { return FListePonderations; }
    QAction* ActionToutSelectionner() const { return FActionToutSelectionner; }
    QAction* ActionSupprimer() const { return FActionSupprimer; }

protected:
    void resizeEvent(QResizeEvent* AEvenement) override;

private:
    void DefinirColonne();
    void CreerMenu();
    void EditerLigne(int32_t ARow, bool& AContinuer);
    void DessinerLigne(int32_t ARow, QRect& ARect, uint8_t AEtat);
    void DessinerTitre(int32_t ARow, QRect& ARect);

    IMondeListePonderations& FMonde;
    bool FConsultation = false;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXSkinListe* FListePonderations = nullptr;
    TSXInfoColonneClientGraphique* FColonne = nullptr; // owned by the list
    QAction* FActionToutSelectionner = nullptr;
    QAction* FActionSupprimer = nullptr;
};

} // namespace orv
