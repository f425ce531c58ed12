#pragma once
// TFichelisteMatiere: the subject list, primary list of the subjects tab's displays "LISTE" and
// "CONTRAINTES". One row per subject the user may see, or the subjects grouped under the
// sub-families of a subject family. The user creates a subject by typing its name (and its code
// when the code is mandatory) on the creation row, changes its cells in place, deletes the
// selected subjects after confirmation, folds headings, sorts by a column and chooses the
// grouping family. Its selection is published in the GL_Matiere entry of SelectionsDesListes
// (each subject once, whatever the headings it shows under), which the constraints display
// beside it follows; GenreListeCourante is GL_Matiere while it exists.
//
//   TFichelisteMatiere::Enregistrer(registre, [&]() -> IMondeListeMatieres* { return monde.get(); });
//
// In consultation (session access Consultation) the list has no creation row and no deletion;
// only the eye column changes, and folding, sorting and the grouping stay open.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/listes/matieres/ColonnesMatieres.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeMatiere;
class TRegistreClassesCadres;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeMatieres;
struct TContexteAffichageListeMatiere;

class TFichelisteMatiere : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFichelisteMatiere";
    using TFournisseurMonde = std::function<IMondeListeMatieres*()>;

    TFichelisteMatiere(QWidget* AProprietaire, IMondeListeMatieres& AMonde);
    ~TFichelisteMatiere() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeMatieres; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Matiere; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeMatieresSurSuppression(); }
    void ActualiserListe() override { ActualiserListeMatieres(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    void ActualiserListeMatieres(bool AGererSelection);
    void MettreAJourLignesDe(const std::vector<uint32_t>& AMatieres, bool AActualiserSelection);
    // Selects on the list the table's selection; with AGererSelection, publishes it.
    void MettreAJourSelection(bool AGererSelection);

    // ---- what the list's events run (public so that tests reach them)
    void ListeMatieresSurSelection();
    bool ListeMatieresSurRequeteSelection(int32_t ARow);
    bool ListeMatieresSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeMatieresSurRequeteCreation();
    void ListeMatieresSurSuppression();
    void ListeMatieresSurTrierColonnes();
    // A left button released over a cell (ADoubleClic: the release ends a double click): the
    // family column's title opens the family pop-up, a heading folds or unfolds.
    void ListeMatieresMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic);
    void BoutonCumulClick();
    void CBOrdonnerRubriquesChange();
    void BtnFamilleClick();

    TAffichageListeMatiere* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    TSXbsSkinComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }
    QLabel* Titre() const { return FTitre; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }
    // The counter of the list: the visible extracted subjects over the visible ones.
    QString TexteCompteur();

private:
    void CreerColonnes();
    void AjouterColonne(TypeColonneMatiere AGenre, int32_t ALargeur, const QString& AHint, bool AEditable);
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    void PublierSelection();
    void AfficherInfos();
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    int32_t LignesFixes() const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeMatieres& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBOrdonnerRubriques = nullptr;
    TSXSkinListe* FListeMatieres = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FSurRafraichissement = false;
    // The table asked that the last hint show even when its text fits.
    bool FHintToujours = false;
    Possede<TContexteAffichageListeMatiere> FContexteTable;
    Possede<TAffichageListeMatiere> FTableAffichage;
};

// Deletes the subjects of the shared GL_Matiere selection after confirmation, then brings the
// rows of the list that shows them up to date; the menus' deletion of the selection. Whether
// the user confirmed.
bool SupprimerMatieresSelectionnees();

} // namespace orv
