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
// A kind (TGenre) is TGenreListeCursusModules over its row table's kind and world, with its list
// genre and catalogue list: the members it declares (its texts, columns, general menu groups and
// what the two kinds read of the base differently: the phantom's name, the service's creation and
// changes, the extraction label) are defined for the kind in its screen's source file
// (EcrListeCursus.cpp, EcrListeModule.cpp). Both worlds are
// IMondeListeCursusModules (MondeListeCursusModules.h). The member definitions are in FicheListeCursusModulesCorps.h, included
// by the one source file of each kind, which instantiates the screen.
// Threads: the user-interface thread only.
//
// The cursus list:
// The cursus list of the modules tab (display "CURSUS") shows the user's extracted cursus, grouped
// or not under the sub-families of a cursus family. Decisions:
//
// - **The cursus table** (`TAffichageListeCursus`) is handed a `TContexteAffichageListeCursus`: the
//   `TContexteCursus`, the families (ident to family, sub-families of a cursus, names, the family
//   column's text), the connected user's cursus visibility, whether an owner (group) copy is still a
//   user of the users base, and the user's unfolded cursus headings;
//   `TGenreTableCursus::CompleterContexte` fills what is left empty from the open base. A column
//   newly shown is computed in every row (`CalculerNouvellesColonnesPartout`).
//
// - **The screen is handed its world** (`IMondeListeCursus`): session access and rights, the user's
//   sort column, grouping and grouping family, the cursus families, the catalogue, the boxes, the
//   in-place text input, the dialogs of the cells, the visibility switch, the refresh and the
//   confirmed deletion. The program's answer is `TMondeListeCursusProgramme` (`app/mondes/cursus`),
//   made by its family (`CreerEcransListeCursus`) while a base is open; start-up registers the frame
//   class `TFicheListeCursus`. The session access is read at every set-up: in consultation the list
//   has one fixed row, no creation, no deletion, and only the eye column changes.
//
// - **An input that goes on line after line** keeps the table's frozen order until the list ends its
//   input (`SurTerminerEdition` ends the edit mode), not only until the last cell's procedure.
//
// - **Deletion**: the list's delete key acts while the cursus display, with its detail frame beside
//   the list, is current (`DetailExiste`: the world answers by the current display); the menus' deletion of the
//   selection (`IEcransSuppressionSelection::SupprimerCursus`) calls `SupprimerCursusSelectionnes`,
//   the confirmed deletion of the shared GL_Cursus selection
//   (`rules/ressources/SuppressionCursus.h`).
//
// - **The cells' dialogs are the program's**: the family column opens the family chooser over the
//   published selection (`ChoisirSousFamilles`), the owner column the owner dialog
//   (`ChoisirProprietaire`), the key button the list customisation dialog
//   (`PersonnaliserColonnes`).
//
// - The screen tour asks for `TFicheListeCursus` and turns the modules and cursus on in its copy
//   (`--modules-cursus`), which the reference base has off.
//
// - **Build cost**: `AffichageListeRubriques.h` is header-only over `AffichageLignes.h`; the cursus
//   headers include no Qt Widgets but the frame's base (`EcrListeCursus.h`) and the column base.
//
// - **One screen over two kinds**: the cursus list and the module list are one class template,
//   `TFicheListeCursusModules<TGenre>` (`screens/cursus/listes/FicheListeCursusModules.h`), with one
//   column template (`TInfoColonneOVListeCursusModules<TGenre>`) and one world interface
//   (`IMondeListeCursusModules<TCol, TContexteTable, AFamilles>`). A kind is a traits class
//   (`TGenreListeCursus` in `EcrListeCursus.h`, `TGenreListeModules` in `EcrListeModule.h`): its
//   types, list genre, widgets' object-name suffix, columns (genre, hint key, when editable), texts,
//   general menu groups (cursus `{4}`, modules `{1, 3, 9, 34, 40}`), whether the duration is
//   centred, and what the two read of the base differently (existence, the phantom's name, the
//   extraction label, the service's creation and changes). `TFicheListeCursus` and
//   `TFicheListeModules` are the two final classes under the registry's names; in the program,
//   `TMondeListeCursusModulesProgramme<TProgramme>` (`app/mondes/cursus`) answers what both worlds
//   answer alike (rights, sort column, families, catalogue, unfolded headings), each kind's world
//   (`TProgrammeListeCursus`, `TProgrammeListeModules`) adding its filter, visibility, dialogs,
//   detail and deletion. The members are in `…Corps.h` headers that each kind's source file includes
//   and instantiates once. Where the two copies differed for no reason the shared code keeps: the
//   table's "always show" hint (an owner who left the users base) on both lists; the column's
//   reported key (Return once the service took the value, none when it refused it or nothing was
//   typed). The composition's size class stays the cursus list's: only the cursus world
//   answers catalogue widths by size class (`LargeurCatalogueColonne`).

#include "core/objet/IPtr.h"
#include "display/cadres/ImplFrameAffichageListe.h"
#include "platform/rtl/Possede.h"
#include "platform/rtl/StatutOu.h"

#include <QList>
#include <QString>

#include <cstdint>
#include <vector>

class QLabel;
class QWidget;

namespace orv {

class TBaseXiOV;
class TBoutonOeil;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TSXSkinListe;
enum class TypeEnumereListe : uint8_t;

template <class TGenre>
class TAffichageListeCursusModules;
template <class TGenre>
class TInfoColonneOVListeCursusModules;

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

// What a kind's list screen shows in its own way.
struct TFaitsListeCursusModules
{
    // The suffix of its widgets' object names ("ListeCursus").
    const char* SuffixeObjets = nullptr;
    const char16_t* CleTitre = nullptr;
    const char16_t* CleTitreParCumul = nullptr;
    const char16_t* CleCreation = nullptr;
    // The duration column centred (else right-aligned).
    bool DureeCentree = false;
};

// A kind of the curriculum list screen: its row table's kind (TGenreTable), world, list genre and
// catalogue list; its row table and column are the curriculum table and column over the kind.
// The kind's screen source file defines the members declared here for its kind.
template <class TGenreTable, class TMondeGenre, TypeGenreListe AGenre, TypeEnumereListe AEnumereListe>
struct TGenreListeCursusModules : TGenreTable
{
    using TMonde = TMondeGenre;
    using TTable = TAffichageListeCursusModules<TGenreTable>;
    using TColonne = TInfoColonneOVListeCursusModules<TGenreListeCursusModules>;
    using TCol = typename TGenreTable::TCol;
    using TContexte = typename TGenreTable::TContexte;

    static constexpr TypeGenreListe Genre = AGenre;
    static constexpr TypeEnumereListe EnumereListe = AEnumereListe;
    // The longest code and name the in-place input takes.
    static constexpr int32_t LongueurMaxCode = 20;
    static constexpr int32_t LongueurMaxLibelle = 50;
    // The red of the name of a record that brings nothing (0x00BBGGRR).
    static constexpr int32_t CouleurVide = 0x000000FF;

    static const TFaitsListeCursusModules& Faits();
    static const std::vector<TColonneCursusModules<TCol>>& Colonnes();
    static QList<uint32_t> GroupesMenuGeneral();
    static QString NomSelonParametres(TMonde& AMonde, uint32_t ANumero);
    // The service's creation and changes; false when it refused (it told why).
    static TStatutOu<uint32_t> Creer(TBaseXiOV& ABase, const QString& ALibelle);
    static bool ModifierCode(TBaseXiOV& ABase, uint32_t ANumero, const QString& ACode);
    static bool ModifierLibelle(TBaseXiOV& ABase, uint32_t ANumero, const QString& ALibelle);
    // The extraction label: the extracted records over the usable ones.
    static QString TexteExtraction(TMonde& AMonde, const TContexte* AContexte);

    static bool Existe(TMonde& AMonde, uint32_t ANumero)
    {
        return TGenreTable::Existe(AMonde.Cursus().Base, ANumero);
    }
    // The record made or changed joins the user's extraction.
    static void MarquerExtrait(TMonde& AMonde, uint32_t ANumero)
    {
        AMonde.Cursus().Parametres.MarquerExtrait(TGenreTable::EnsembleExtraits(), ANumero, true);
    }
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
    // The eye of the user's data filter (none when the host makes none).
    TBoutonOeil* BoutonOeil() const { return FBoutonOeil.get(); }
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
    Possede<TBoutonOeil> FBoutonOeil;
    bool FSurAffichageCumulRubriques = false;
    bool FSurRafraichissement = false;
    // The table asked that the last hint show even when its text fits.
    bool FHintToujours = false;
    Possede<typename TGenre::TContexte> FContexteTable;
    Possede<TTable> FTableAffichage;
};

} // namespace orv
