#pragma once
// TFicheAffichageCoursDeRessource: the "COURSRESSOURCE" display of the teachers, classes,
// students and groups tabs. For the resources selected in the tab's list it shows their courses
// lesson by lesson (chronological order: each resource's total, then its lessons by date), or
// cumulated in a five-level tree (resource, course type or subject family, subject, other
// resources, lessons) with the hours done, weighted, and for teachers and classes the hours the
// quota or the curriculum expects and the gap. The level buttons choose the depth shown, a click
// on a row shows or hides the rows below it, the two day boxes bound the period, the
// configuration button opens the settings dialog, and the courses of the selected rows go to the
// course sheet.
//
//   TFicheAffichageCoursDeRessource::Enregistrer(registre, [&]() -> TMondeCoursDeRessource* { return monde.get(); });
//
// The rows come from the courses-of-resource table (ICoursDeRessource), which the screen builds
// on each refresh and frees when it is left; tests hand in a fake table.
// Threads: the user-interface thread only.
//
// The courses of a resource and the course starts:
// The "COURSRESSOURCE" display (`TFicheAffichageCoursDeRessource`) is handed a
// `TMondeCoursDeRessource`: the user's settings, the courses-of-resource table as
// `ICoursDeRessource` (built on each refresh, freed when the display is left; tests hand in a fake
// of rows), the state that outlives the screen (`TEtatCoursDeRessource`: the cumulation level and
// the period's two days, kept by the program for its whole run), and hooks for the list's
// selection, the title's names, a lesson's place text, a class's curriculum and the course sheet.
// The screen only rewrites a row's shown flag (`ICoursDeRessource::DefinirExtrait`) when a level
// button or a click folds the tree; the chronological order sorts the rows itself (resource, level,
// date, place, course). A lesson's row shows its state's picture; the level-1 column a course type
// after its colour's swatch, 20 pixels in; the subject column the subject's name and colour mark as
// the user labels subjects (the table answers the row's subject), with the subject information's
// picture on a lesson that offers it; the gap of a class whose curriculum is not met the program's
// "ATTENTION" picture (drawn by `scripts/images-cellules`). The column widths come from
// `LargeursCoursDeRessource` for the screen-size class the world hands in (`ClasseEcran`; the
// program's world answers the class the display composition noted at its last layout), raised to
// 1152 × 864 when smaller, the list then scrolling both ways; a layout at another class sets the
// columns again. Its settings dialog (`TFicheParamCoursDeRessource`) writes each choice at once.
// The "DEBUTCOURS" display (`TFicheAffichageDebutCours`, handed a `TMondeDebutCours`) reads the
// base directly through `TAffichageDebutCours`: one line per (promotion, subject), found by its key
// in a map and sorted by the subject's sort value; a line's week ruler is made the first time its
// cell is drawn and hidden on scroll, so a long list makes rulers only for the rows shown, and
// printing fills the same table without rulers.

#include "data/sql/Couleur.h"
#include "display/cadres/ImplFrameAffichageClientGraphique.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Possede.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QPoint>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <vector>

class QLabel;

namespace orv {

class ICoursDeRessource;
class TBaseXiOV;
class TParametresUtilisateur;
class TRegistreClassesCadres;
class TSXbsSkinButton;
class TSXbsSkinComboBox;
class TSXFlatBoutonImage;
class TBoiteMatierePerso;
class TSXSkinBoiteDeDialogue;
class TSXSkinListe;
struct TypeAffichageCoursDeRessource;
enum class TypeGenreListe : uint8_t;
enum class TypeGenreResolution : uint8_t;

// What outlives the screen while the program runs (a new screen starts from it, the printed
// report reads it): the cumulation level chosen and the period's two days.
struct TEtatCoursDeRessource
{
    uint32_t NiveauCumul = 0;
    TDateTime DateDebut;
    TDateTime DateFin;
};

// What the courses-of-a-resource screen is handed.
struct TMondeCoursDeRessource
{
    TBaseXiOV& Base;
    TParametresUtilisateur& Parametres;
    ICoursDeRessource& Table;
    TEtatCoursDeRessource& Etat;
    // The kind of the tab's primary list and the identifier of the current tab ("PROFESSEURS"…).
    std::function<TypeGenreListe()> GenreListe;
    std::function<QString()> Onglet;
    // The resources (students in the students list) of the items selected in that list.
    std::function<std::vector<uint32_t>()> Selection;
    // The title's prefix for the selection: the count text of several items, or the name of one
    // (for a collapsed class with parts, followed by its parts' mention). Empty: no prefix.
    std::function<QString(const std::vector<uint32_t>& ASelection)> PrefixeTitre;
    // The text of a lesson's place ("lun. 07/09 08h00"), and whether the row's date is a public
    // holiday. Empty: no place text.
    std::function<QString(const TypeAffichageCoursDeRessource& ALigne)> TextePlace;
    std::function<bool(const TypeAffichageCoursDeRessource& ALigne)> EstFerie;
    // Whether the class of a level-0 row has a curriculum (the row then shows the anomaly picture
    // when the curriculum is not met exactly).
    std::function<bool(const TypeAffichageCoursDeRessource& ALigne)> ClasseAvecCursus;
    // The course sheet: loaded with these courses (hidden when none), hidden.
    std::function<void(const std::vector<uint32_t>& ACours)> ChargerFiche;
    std::function<void()> MasquerFiche;
    // The courses the course sheet holds once loaded (a course may bring its family); empty: the
    // courses it was loaded with. Every shown row of them is selected.
    std::function<std::vector<uint32_t>()> CoursDeLaFiche;
    // The display is entered or left: the menus' state follows.
    std::function<void(bool AActif)> EtatMenus;
    // Whether a lesson's course shows personal subjects of its classes in the subject
    // information box; empty: the base's own answer.
    std::function<bool(uint32_t ACours)> CoursAvecMatierePerso;
    // Opens the settings dialog (modal); empty: the dialog over the user's settings.
    std::function<void(TypeGenreListe AGenre, const QString& ATitre)> OuvrirParametres;
    // The screen-size class of the current layout, asked at each definition of the columns and
    // at each layout; empty: 1152 × 864.
    std::function<TypeGenreResolution()> ClasseEcran;
};

class TFicheAffichageCoursDeRessource : public TImplFrameAffichageClientGraphique
{
public:
    static constexpr const char* NomClasse = "TFicheAffichageCoursDeRessource";
    using TFournisseurMonde = std::function<TMondeCoursDeRessource*()>;

    TFicheAffichageCoursDeRessource(QWidget* AProprietaire, TMondeCoursDeRessource& AMonde);
    ~TFicheAffichageCoursDeRessource() override;

    static void Enregistrer(TRegistreClassesCadres& ARegistre, TFournisseurMonde AMonde);
    // What the screen was handed (its table, which the course-summary export reads).
    TMondeCoursDeRessource& Monde() const { return FMonde; }

    // ---- what the controls run (public so that the tests reach them)
    // Rebuilds the table and the rows; the columns are defined again when asked.
    void Recalculer(bool AAvecChangementsParametres);
    // Level button n (1 to 5): rows of level n − 1 and above shown.
    void ClicNiveau(int ANiveau);
    // The edit of a row (a click on it): shows or hides the rows below it.
    void DeplierOuReplier(int32_t ARang);
    // The courses of the selected rows go to the course sheet.
    void ChargerFicheDeLaSelection();
    void ChangerDateDebut();
    void ChangerDateFin();
    void OuvrirParametres();
    // The swap button: the other-resources column before the subject column, or back.
    void InverserColonnes();
    // A press on the subject cell of a lesson whose classes use personal subjects opens their
    // box at the mouse (after 10 ms) until the button is released. AX, AY: in the list's
    // client coordinates.
    void PresserCellule(int32_t AX, int32_t AY);
    void RelacherCellule();
    // The course of the cell at that point when it offers the subject information, else 0.
    uint32_t CoursMatierePersoSousPoint(int32_t AX, int32_t AY) const;
    TSXSkinBoiteDeDialogue* BoiteInfosMatierePerso() const;
    // The subject families by rank; choosing one makes it the user's current subject family and
    // redisplays (the level-1 rows group by its sub-families).
    std::vector<QString> FamillesDuMenu() const;
    void ChoisirFamille(uint32_t ARang);
    void OuvrirMenuFamille();
    // The level-1 column's title: the course type, or the user's current subject family.
    QString TexteTitreColonneDeploiement() const;
    TSXFlatBoutonImage* BtnPopup() const { return FBtnPopup; }
    bool BoiteEnPreparation() const;

    // ---- what the drawing and the tests read
    bool Chronologique() const;
    // The screen-size class the columns' widths are taken at: the world's, raised to 1152 × 864
    // when smaller (the list then scrolls both ways).
    TypeGenreResolution ClasseLargeurs() const;
    bool Cumul() const { return !Chronologique(); }
    TypeGenreListe Genre() const;
    // The curriculum columns are defined (teachers, or classes by course type, when chosen).
    bool AvecColonnesCursus() const;
    // The subject and other-resources columns may be swapped: the cumulated tree by course
    // types, unless the curriculum columns of a class list are chosen.
    bool InversionPossible() const;
    // The other-resources column stands before the subject column (the table's tree order).
    bool AutresRessourcesDAbord() const;
    // The line number of the table shown at that list rank (from 1), 0 for none.
    uint32_t LigneDeRang(int32_t ARang) const;
    bool LireRang(int32_t ARang, TypeAffichageCoursDeRessource& ALigne) const;
    int32_t NombreRangs() const { return int32_t(FLignes.size()); }
    // The text of a cell (AHint: as its hint reads it).
    QString TexteCellule(const QString& AColonne, int32_t ARang, bool AHint = false) const;
    // The hint of a cell AWidth pixels wide: empty when the cell shows its text whole (the
    // mention outside the hours count always shows).
    QString HintCellule(const QString& AColonne, int32_t ARang, int32_t ALargeur) const;
    // The subject of the row at that rank (0 when the table names none) and the label fields its
    // name is drawn with; the colour of its course type.
    uint32_t NumeroMatiereDeRang(int32_t ARang) const;
    TypeParametresAffichage ChampsLibellesMatieres() const;
    TColor CouleurTypeDeRang(int32_t ARang) const;
    // The level-1 rows group by subject families (else by course types).
    bool ParFamilles() const;
    // A lesson whose classes use personal subjects offers their box on its subject cell (not in
    // a class list).
    bool OffreInfosMatierePerso(const TypeAffichageCoursDeRessource& ALigne) const;
    // The text dragged with the selected rows from this list row: only a lesson's.
    QString TexteFantome(int32_t ARow) const;
    // The class's level-0 row whose curriculum is not met exactly: the anomaly picture stands in
    // its gap cell.
    bool AnomalieCursus(const TypeAffichageCoursDeRessource& ALigne) const;
    // A lesson on a public holiday: its place in red.
    bool EstFerieLigne(const TypeAffichageCoursDeRessource& ALigne) const;
    QString Titre() const;
    // The title cut from its end so as to end 18 pixels before LabelDu.
    QString TitreAffiche() const;

    TSXSkinListe* ListeCoursRessource() const { return FListe; }
    TSXbsSkinComboBox* ComboDateDebut() const { return FComboDateDebut; }
    TSXbsSkinComboBox* ComboDateFin() const { return FComboDateFin; }
    QLabel* LabelMessageAucuneSelection() const { return FLabelMessageAucuneSelection; }
    QLabel* LabelMessageConstructionInterrompue() const { return FLabelMessageConstructionInterrompue; }
    QWidget* TitreCoursRessource() const { return FPanelTitre; }
    QLabel* LabelDu() const { return FLabelDu; }
    TSXFlatBoutonImage* BtnInverser() const { return FBtnInverser; }
    bool ConstructionReussie() const { return FConstructionReussie; }
    const std::set<uint32_t>& CoursSelectionnes() const { return FCoursSelectionnes; }

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void DefinirColonnes();
    void RemplirDates();
    void CompterLignes();
    void MettreAJourTitre();
    void MettreAJourHintsNiveaux();
    void Disposer();
    void Reselectionner();
    void SelectionnerLignesDeLaFiche();
    void PlacerBoutonInverser();
    void PlacerBoutonPopup();

    TMondeCoursDeRessource& FMonde;
    QWidget* FPanelCoursRessource = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FLabelTitre = nullptr;
    QLabel* FLabelDu = nullptr;
    QLabel* FLabelAu = nullptr;
    TSXbsSkinComboBox* FComboDateDebut = nullptr;
    TSXbsSkinComboBox* FComboDateFin = nullptr;
    TSXbsSkinButton* FBtnParametres = nullptr;
    TSXFlatBoutonImage* FBtnInverser = nullptr;
    TSXFlatBoutonImage* FBtnPopup = nullptr;
    TSXSkinListe* FListe = nullptr;
    QLabel* FLabelMessageAucuneSelection = nullptr;
    QLabel* FLabelMessageConstructionInterrompue = nullptr;
    bool FConstructionReussie = false;
    bool FEntre = false;
    // The world's screen-size class the columns were last defined at (a layout at another class
    // defines them again); TypeGenreResolution's ordinal, -1 before the first definition.
    int32_t FClasseColonnes = -1;
    std::vector<uint32_t> FAnciennesDonnees;
    bool FAncienChronologique = false;
    std::set<uint32_t> FCoursSelectionnes;
    // The table's line numbers in list order.
    std::vector<uint32_t> FLignes;
    Possede<TBoiteMatierePerso> FBoiteMatiere;
};

} // namespace orv
