#pragma once
// TFicheParametresListeTypes: the course types page of the settings window. It lists every
// course type of the base by name (colour, name, duration, compulsory presence), creates them
// from its creation row, edits each cell in place, and gives the selection a duration or a
// presence (the pencil over the duration column, the context menu) or deletes it. Every change
// is written at once through the course-type service, and the main window's display is shown
// again when it shows course types.
//
// In consultation mode the list has no creation row and nothing can be changed.
// The page reads and writes through its world (handed in, not owned), which outlives it.
//
// Course types:
// - `screens/parametres/typologies` holds the four course-type list columns
//   (`AjouterColonnesTypologieCours`, their edits reaching the screen through
//   `TContexteColonnesTypologies`), the course types page (`TFicheParametresListeTypes`, AUT.TYPE),
//   the small editor of course types, weightings, civilities and establishment kinds
//   (`TFicheEdition`) that the selection dialog's "Nouveau" opens through
//   `TEditeursSelectionTypologies` (the shared selection dialog being under it, the editor chooses
//   its durations from a drop-down menu of the same durations), the compulsory-presence dialog
//   (`SaisirAppelObligatoire`), the weekly tracking options dialog and the frame of the tabs'
//   PRESENCE display, which owns the life of the presence week editors. The screens reach the
//   program through `IMondeTypologies` (consultation mode, colour dialog, duration chooser, the main
//   window's display shown again); `app/mondes/typologies` answers it and makes their family
//   (`CreerEcransTypologies`, one `TEcransPermanents` whose presence display asks nothing of the
//   world: `TEcranSansMonde`).

#include "display/cadres/ImplFrameAffichageParametre.h"
#include "presentation/typologies/TypologiesCours.h"
#include "screens/parametres/typologies/ColonnesTypologieCours.h"
#include "screens/parametres/typologies/LignesNumerotees.h"

#include <cstdint>
#include <vector>

class QAction;

namespace orv {

class IMondeTypologies;
class TRegistreClassesCadres;
class TSXFlatBoutonImage;
class TSXSkinListe;
class TSXSkinPanelTitre;

class TFicheParametresListeTypes : public TImplFrameAffichageParametre
{
public:
    static constexpr const char* NomClasse = "TFicheParametresListeTypes";

    TFicheParametresListeTypes(QWidget* AProprietaire, IMondeTypologies& AMonde);
    ~TFicheParametresListeTypes() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, IMondeTypologies& AMonde);

    // The list again from the table: its rows, the selection's type, the pencil, and the main
    // window's display when it shows course types.
    void Actualiser() override;
    // The selection changed: the table on the first selected type, the pencil enabled with a
    // selection outside consultation mode.
    void GererSelectionTypes();
    // The duration chooser, then that duration for every selected type.
    void BtnCrayonDureeClick();
    // The presence dialog for the selected types.
    void ModifierPresenceSelection();
    // The selected types deleted after confirmation; the types that remain stay selected.
    void ListeTypesSurSuppression();
    // The context menu's entries made ready for an opening (emptied when an in-place input was
    // running and had to be ended).
    void PreparerMenuContextuel();

    // The type shown on a data row (from 1), 0 when none.
    uint32_t TypologieDeLigneDonnees(uint32_t ALigne) const { return NumeroDeLigneDonnees(FTypes, ALigne); }
    TNumerosTypologie TypologiesSelectionnees() const { return NumerosSelectionnes(*FListeTypes, FTypes); }
    bool EnConsultation() const { return FConsultation; }

    TSXSkinPanelTitre* PanelTitre() const { return FPanelTitre; }
    TSXSkinListe* ListeTypes() const { return FListeTypes; }
    TSXFlatBoutonImage* BtnCrayonDuree() const { return FBtnCrayonDuree; }
    QAction* ActionToutSelectionner() const { return FActionToutSelectionner; }
    QAction* ActionModifier() const { return FActionModifier; }
    QAction* ActionDuree() const { return FActionDuree; }
    QAction* ActionPresence() const { return FActionPresence; }
    QAction* ActionSupprimer() const { return FActionSupprimer; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override;
    // The list lays itself out once shown: the pencil follows its duration title then.
    void showEvent(QShowEvent* AEvent) override;

private:
    int32_t LignesFixes() const;
    uint32_t TypologieDeLigne(int32_t ARow) const { return NumeroDeLigne(*FListeTypes, FTypes, ARow); }
    void ConstruireMenuContextuel();
    void Disposer();
    void RafraichirListe(bool AAvecAffichage);
    void ReselectionnerTypes(const TNumerosTypologie& ATypes);

    IMondeTypologies& FMonde;
    bool FConsultation = false;
    TContexteColonnesTypologies FContexteColonnes;
    std::vector<uint32_t> FTypes;
    TSXSkinPanelTitre* FPanelTitre = nullptr;
    TSXSkinListe* FListeTypes = nullptr;
    QWidget* FPanelCrayonDuree = nullptr;
    TSXFlatBoutonImage* FBtnCrayonDuree = nullptr;
    QAction* FActionToutSelectionner = nullptr;
    QAction* FActionModifier = nullptr;
    QAction* FActionDuree = nullptr;
    QAction* FActionPresence = nullptr;
    QAction* FActionSupprimer = nullptr;
};

} // namespace orv
