#pragma once
// TFicheListeModules: the module list, primary list of the module display ("MODULES" of the
// modules and cursus tab). One row per module the user may see, or the modules grouped under the
// sub-families of a module family. The user creates a module by typing its name in the creation
// row, changes its code, name, families, owner and visibility in place, deletes the selected
// modules after confirmation, folds headings, sorts by a column and chooses the grouping family.
// Its selection is published in the GL_Module entry of InfosListes (each module once, whatever
// the headings it shows under; the module detail and the menus read it), and GenreListeCourante
// is GL_Module while it exists.
//
//   TFicheListeModules::Enregistrer(registre, [&]() -> IMondeListeModules* { return monde.get(); });
//
// In consultation (session access Consultation) the list has no creation row and no deletion;
// only the eye column changes, and folding, sorting and the grouping stay open.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/modules/ColonnesModules.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeModule;
class TRegistreClassesCadres;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeModules;
struct TContexteAffichageListeModule;

class TFicheListeModules : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeModules";
    using TFournisseurMonde = std::function<IMondeListeModules*()>;

    TFicheListeModules(QWidget* AProprietaire, IMondeListeModules& AMonde);
    ~TFicheListeModules() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeModules; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Module; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeModulesSurSuppression(); }
    void ActualiserListe() override { ActualiserListeModules(true); }
    // 0 the modules of the base, 1 those the user may see, 2 the extracted ones among them.
    uint32_t NombreModulesSelonExtraction(int32_t AGenre);
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    void ActualiserListeModules(bool AGererSelection);
    void MettreAJourLignesDe(const std::vector<uint32_t>& AModules, bool AActualiserSelection);
    // Selects on the list the table's selection; with AGererSelection, publishes it.
    void MettreAJourSelection(bool AGererSelection);

    // ---- what the list's events run (public so that tests reach them)
    void ListeModulesSurSelection();
    bool ListeModulesSurRequeteSelection(int32_t ARow);
    bool ListeModulesSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeModulesSurRequeteCreation();
    void ListeModulesSurSuppression();
    void ListeModulesSurTrierColonnes();
    // A left button released over a cell (ADoubleClic: the release ends a double click): the
    // family column's title opens the family pop-up, a heading folds or unfolds.
    void ListeModulesMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic);
    void BoutonCumulClick();
    void CBOrdonnerRubriquesChange();
    void BtnFamilleClick();

    TAffichageListeModule* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    TSXbsSkinComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }
    QLabel* Titre() const { return FTitre; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }

private:
    void InitialiserColonnes();
    void AjouterColonne(TypeColonneModule AGenre, const QString& AHint, bool AEditable);
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    void PublierSelection();
    void AfficherInfos();
    std::vector<uint32_t> ModulesSelonExtraction(int32_t AGenre);
    void MontrerModules(const std::vector<uint32_t>& AModules);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeModules& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBOrdonnerRubriques = nullptr;
    TSXSkinListe* FListeModules = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FSurRafraichissement = false;
    // The table asked that the last hint show even when its text fits.
    bool FHintToujours = false;
    Possede<TContexteAffichageListeModule> FContexteTable;
    Possede<TAffichageListeModule> FTableAffichage;
};

// Deletes the modules of the shared GL_Module selection after confirmation (modules in a cursus
// and vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection. Whether the user confirmed.
bool SupprimerModulesSelectionnes(const std::function<void()>& AActualiser);

} // namespace orv
