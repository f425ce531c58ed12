#pragma once
// TFicheListeCursus: the cursus list, primary list of the cursus display. One row per cursus of
// the user's extraction, or the cursus grouped under the sub-families of a cursus family. The
// user creates a cursus by typing its name in the creation row, changes its code, name,
// sub-families, owner and visibility in place, deletes the selected cursus after confirmation,
// folds headings, sorts by a column and chooses the grouping family. Its selection is published
// in the GL_Cursus entry of InfosListes (the cursus detail and the menus read it), and
// GenreListeCourante is GL_Cursus while it exists.
//
//   TFicheListeCursus::Enregistrer(registre, [&]() -> IMondeListeCursus* { return monde.get(); });
//
// In consultation (session access Consultation) the list has no creation row and no deletion;
// only the eye column changes, and folding, sorting and the grouping stay open.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "screens/cursus/ColonnesCursus.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TAffichageListeCursus;
class TRegistreClassesCadres;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct IMondeListeCursus;
struct TContexteAffichageListeCursus;

class TFicheListeCursus : public TImplFrameAffichageListe
{
public:
    static constexpr const char* NomClasse = "TFicheListeCursus";
    using TFournisseurMonde = std::function<IMondeListeCursus*()>;

    TFicheListeCursus(QWidget* AProprietaire, IMondeListeCursus& AMonde);
    ~TFicheListeCursus() override;

    // The factory under the class name: the world of the open base, the registry's placeholder
    // without one.
    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListeCursus; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TypeGenreListe::GL_Cursus; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeCursusSurSuppression(); }
    void ActualiserListe() override { ActualiserListeCursus(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    void ActualiserListeCursus(bool AGererSelection);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ACursus, bool AActualiserSelection);
    // Selects on the list the table's selection; with AGererSelection, publishes it.
    void MettreAJourSelection(bool AGererSelection);

    // ---- what the list's events run (public so that tests reach them)
    void ListeCursusSurSelection();
    bool ListeCursusSurRequeteSelection(int32_t ARow);
    bool ListeCursusSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeCursusSurRequeteCreation();
    void ListeCursusSurSuppression();
    void ListeCursusSurTrierColonnes();
    // A left button released over a cell (ADoubleClic: the release ends a double click): the
    // family column's title opens the family pop-up, a heading folds or unfolds.
    void ListeCursusMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic);
    void BoutonCumulClick();
    void CBOrdonnerRubriquesChange();
    void BtnFamilleClick();

    TAffichageListeCursus* TableAffichage() const { return FTableAffichage.get(); }
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    TSXbsSkinComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }
    QLabel* Titre() const { return FTitre; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }

private:
    void InitialiserColonnes();
    void AjouterColonne(TypeColonneCursus AGenre, const QString& AHint, bool AEditable);
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    void PublierSelection();
    void AfficherInfos();
    void MontrerCursus(const std::vector<uint32_t>& ACursus);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    IMondeListeCursus& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBOrdonnerRubriques = nullptr;
    TSXSkinListe* FListeCursus = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    std::vector<uint32_t> FTabFamilles;
    bool FSurAffichageCumulRubriques = false;
    bool FSurRafraichissement = false;
    Possede<TContexteAffichageListeCursus> FContexteTable;
    Possede<TAffichageListeCursus> FTableAffichage;
};

// Deletes the cursus of the shared GL_Cursus selection after confirmation (cursus in use and
// vanished ones are never sent to the service), then refreshes the current display
// (AActualiser, may be empty); the menus' deletion of the selection.
void SupprimerCursusSelectionnes(const std::function<void()>& AActualiser);

} // namespace orv
