#pragma once
// TFicheListeCursusModules<TGenre>: the one list screen of the curriculum records, the cursus list
// and the module list being its two kinds (TGenre, a traits class: TGenreListeCursus in
// EcrListeCursus.h, TGenreListeModules in EcrListeModule.h). One row per record the user may see,
// or the records grouped under the sub-families of a family of their kind. The user creates a
// record by typing its name in the creation row, changes its code, name, families, owner and
// visibility in place, deletes the selected records after confirmation, folds headings, sorts by a
// column and chooses the grouping family. Its selection is published in the kind's entry of
// InfosListes, and GenreListeCourante is the kind's list while the screen exists.
//
// In consultation (session access Consultation) the list has no creation row and no deletion;
// only the eye column changes, and folding, sorting and the grouping stay open.
//
// What a kind gives (the traits class): its types (world, row table, row, table context, column,
// column parameters, column enumeration), its list genre, the suffix of its widgets' object
// names, its columns, its texts, its general menu groups and what the two kinds read of the base
// differently (existence, the phantom's name, the extraction label). Both worlds are
// IMondeListeCursusModules (MondeListeCursusModules.h). The member definitions are in FicheListeCursusModulesCorps.h, included
// by the one source file of each kind, which instantiates the screen.
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;

// How a column of a kind is offered to in-place editing.
enum class TEditionColonneCursusModules : uint8_t
{
    Jamais,           // drawn only
    HorsConsultation, // edited while the session may modify
    Toujours          // the eye column: switched even in consultation
};

// A column of a kind's list: its genre, the key of its title cell's hint (null: none), its editing.
template <class TCol>
struct TColonneCursusModules
{
    TCol Genre;
    const char16_t* CleHint = nullptr;
    TEditionColonneCursusModules Edition = TEditionColonneCursusModules::Jamais;
};

template <class TGenre>
class TFicheListeCursusModules : public TImplFrameAffichageListe
{
public:
    using TMonde = typename TGenre::TMonde;
    using TTable = typename TGenre::TTable;
    using TCol = typename TGenre::TCol;

    TFicheListeCursusModules(QWidget* AProprietaire, TMonde& AMonde);
    ~TFicheListeCursusModules() override;

    // ---- IAffichageListeOV
    TSXSkinListe* Liste() override { return FListe; }
    void InitialiserListe() override;
    void MettreAJourColonnes() override;
    void MettreAJourLignes() override;
    TypeGenreListe GenreListe() override { return TGenre::Genre; }
    void RetaillerAffichage(const TypeInfoRetaillage* AInfo, QRect& ARect) override;
    TEMPLATE_ENSEMBLE<uint32_t> GetSelection() override;
    void SetSelection(const TEMPLATE_ENSEMBLE<uint32_t>& ASelection) override;
    void SupprimerSelection() override { ListeSurSuppression(); }
    void ActualiserListe() override { ActualiserElements(true); }
    void DesactiverListe() override {}
    void CreerDefautPopupListe() override;
    std::vector<uint32_t> GetSelectionTriee() override;
    void ToutSelectionner() override;

    // All rows again from the world's settings; with AGererSelection, the selection published.
    void ActualiserElements(bool AGererSelection);
    void MettreAJourLignesDe(const std::vector<uint32_t>& ANumeros, bool AActualiserSelection);
    // Selects on the list the table's selection; with AGererSelection, publishes it.
    void MettreAJourSelection(bool AGererSelection);

    // ---- what the list's events run (public so that tests reach them)
    void ListeSurSelection();
    bool ListeSurRequeteSelection(int32_t ARow);
    bool ListeSurRequeteModification(int32_t ACol, int32_t ARow);
    bool ListeSurRequeteCreation();
    void ListeSurSuppression();
    void ListeSurTrierColonnes();
    // A left button released over a cell (ADoubleClic: the release ends a double click): the
    // family column's title opens the family pop-up, a heading folds or unfolds.
    void ListeMouseUp(int32_t ACol, int32_t ARow, bool ADoubleClic);
    void BoutonCumulClick();
    void CBOrdonnerRubriquesChange();
    void BtnFamilleClick();

    TTable* TableAffichage() const { return FTableAffichage.get(); }
    // The column shown at that place (from 0); null where none is.
    typename TGenre::TColonne* ColonneAffichee(int32_t ACol) const;
    TSXFlatBoutonImage* BoutonCumul() const { return FBtnCumul; }
    TSXbsSkinComboBox* ComboRubriques() const { return FCBOrdonnerRubriques; }
    QLabel* Titre() const { return FTitre; }
    bool SurAffichageCumulRubriques() const { return FSurAffichageCumulRubriques; }

protected:
    TMonde& Monde() const { return FMonde; }
    // The table's context, null before the first set-up.
    const typename TGenre::TContexte* ContexteTable() const { return FContexteTable.get(); }

private:
    void InitialiserColonnes();
    void AjouterColonne(const TColonneCursusModules<TCol>& AColonne, bool AConsultation);
    void RemplirComboRubriques();
    void EvaluerBoutonCumul();
    void PublierSelection();
    void AfficherInfos();
    void MontrerElements(const std::vector<uint32_t>& ANumeros);
    bool TerminerSaisie();
    int32_t RangDeLigne(int32_t ARow) const;
    bool EstRubrique(int32_t ARow) const;
    IPtr<IAffichageListeOV> GardeVie();

    TMonde& FMonde;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXbsSkinComboBox* FCBOrdonnerRubriques = nullptr;
    TSXSkinListe* FListe = nullptr;
    QWidget* FPanelBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnFamille = nullptr;
    TSXFlatBoutonImage* FBtnCumul = nullptr;
    bool FSurAffichageCumulRubriques = false;
    bool FSurRafraichissement = false;
    // The table asked that the last hint show even when its text fits.
    bool FHintToujours = false;
    Possede<typename TGenre::TContexte> FContexteTable;
    Possede<TTable> FTableAffichage;
};

} // namespace orv
