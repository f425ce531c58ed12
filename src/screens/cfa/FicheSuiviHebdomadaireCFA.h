#pragma once
// TFicheSuiviHebdomadaireCFA: the weekly apprenticeship follow-up, display "CFASUIVIHEBDO" of the
// teachers tab beside the apprenticeship teacher list. For the selected teachers it shows one row
// per week (the week, its contribution, the hours of each category, the derived T2, totals,
// weekly overtime and, with a monthly quota, the complementary hours month by month) and under
// it up to three totals rows (realised to date, selected weeks, whole year), scrolled in step.
// The contribution of a week is typed in place, that of the selected weeks through the
// contribution dialog (the main menu's "Apport hebdomadaire"); a click on a T1, T2, T3, A1 or A2
// cell opens that week's courses; the title's button opens the settings.
//
//   TFicheSuiviHebdomadaireCFA::Enregistrer(registre, [&]() -> IMondeSuiviHebdomadaireCFA* { return monde.get(); });
//   if (auto* f = SuiviHebdomadaireCFACourant(); f && f->Actif()) f->AffecterApportSemainesSelectionnees();
//
// The screen keeps no record of itself: the program finds the follow-up the user is on among the
// displays (SuiviHebdomadaireCFACourant.h), so that two follow-ups over two worlds never meet.
// Threads: the user-interface thread only.
//
// The apprenticeship-centre teacher lists:
// The teachers' apprenticeship displays ("CFABASESTATUTAIRE", "CFASUIVIHEBDO", "CFARECAPANNUEL" and
// "CFAECARTST3", offered in apprenticeship-centre mode with `EnseignantsOccConsult`) have two
// primary lists over the teacher row table (`TAffichageListeProfesseur`). Decisions:
//
// - **One frame, two lists.** `TCadreListeProfesseursCFA` holds what both share: the title panel and
//   its configuration button, the skinned list, the teacher selection of every teacher list (the
//   `GL_Professeur` entry of `SelectionsDesListes`, by resource relations, so that the selection
//   follows the user from one teacher display to another), deletion, sorting, resized widths kept in
//   the catalogue, and the in-place edits. `TFicheListeProfesseursCFA` (statutory base, weekly
//   follow-up's names, annual recap with `TFicheParamRecapitulatifAnnuelCFA` and the base menu) and
//   `TFicheListeEcartsT3ProfesseursCFA` (realised and remaining hours, with
//   `TFicheParamSupervisionEcartsT3CFA`) define their columns, cells, titles and widths.
//
// - **Columns as values.** `ColonnesProfesseursCFA` and `ColonnesEcartsT3CFA` say which columns a
//   display defines, what a cell shows (text, red, non-editable colour, alignment) and how the title
//   rows group the columns (identity columns over both rows; the base, the year's figures, the
//   realised and the remaining hours as groups); the screens and their tests share them. The lists
//   keep their own column order under the catalogue (whose ranks are the general teacher list's), so
//   that the groups stay contiguous; the catalogue still gives visibility and widths.
//
// - **A figure belongs to its row.** Every cell asks the world for its row's teacher's figures
//   (`FiguresProfesseur`: `ChargerEntreesControleCFA` then `CalculerControleCFA`, a value); nothing
//   is kept between cells, so the order of painting, a print or an export never reads another
//   teacher's figures. The cost is one computation per figure cell painted (measured by
//   `bench/ListeProfesseursCFA_bench.cpp`, per page).
//
// - **Refusals are told.** The edits (`SaisirCelluleCFA`) take the value over the cell, refuse a
//   protected teacher's contribution with its message and send nothing out of bounds (months 1 to
//   12); the program's world calls the teacher service itself rather than its wrapper, so that a
//   refusal shows the service's own text in the single message box, and the row then reads the
//   stored value again. A negative remaining volume of the supervision shows its minus sign in red.
//
// - The program registers both frame classes at start-up (`CreerEcransListesProfesseursCFA`,
//   `CreerEcransSuiviHebdomadaireCFA`); the screen tour visits them with `--cfa`.
//
// - **Widgets over title cells are placed with the columns**, never while the list paints: the base
//   menu's picture button of the recap follows its title cell when the columns take their widths,
//   the list scrolls or its viewport changes size (`ColonnesPlacees`), so that a picture of the
//   frame taken in one pass (`QWidget::grab`, the tour, the reference pictures) shows it in its
//   cell.
//
// - **A teacher made on the creation row** goes through the teacher service with the user's default
//   contribution; the service sets a new teacher's annual contribution only outside
//   apprenticeship-centre mode, so in these lists a new teacher starts from the table's initial
//   record and his contribution is typed in the statutory base.

#include "display/cadres/EnregistrementEcranMonde.h"
#include "display/cadres/ImplFrameAffichageFixe.h"
#include "platform/rtl/Possede.h"
#include "screens/cfa/SuiviHebdomadaireCFA.h"

#include <cstdint>
#include <memory>
#include <vector>

class QLabel;

namespace orv {

class TCanevas;
class TInfoColonneSuiviHebdomadaireCFA;
class TSXFlatBoutonImage;
class TSXSkinListe;
struct TypeInfosCelluleListe;
enum class TypeToucheDeValidation : uint8_t;

class TFicheSuiviHebdomadaireCFA : public TImplFrameAffichageFixe, public TEcranSurMonde<TFicheSuiviHebdomadaireCFA, IMondeSuiviHebdomadaireCFA>
{
public:
    static constexpr const char* NomClasse = "TFicheSuiviHebdomadaireCFA";

    TFicheSuiviHebdomadaireCFA(QWidget* AProprietaire, IMondeSuiviHebdomadaireCFA& AMonde);
    ~TFicheSuiviHebdomadaireCFA() override;

    // ---- what the menus and the program ask
    // Between entering and leaving the display.
    bool Actif() const { return FActif; }
    bool LignesSelectionnees() const;
    // The selected rows (from 1), ascending.
    std::vector<uint32_t> RangsSelectionnes() const;
    // The menu's "Apport hebdomadaire": the dialog, the selected weeks of every selected teacher,
    // then the rows again.
    void AffecterApportSemainesSelectionnees();

    // ---- what the controls run (public so that the tests reach them)
    // The rows, the title and the totals rows again, then the layout.
    void InitialiserLignesSuivi();
    void ListeSurSelection();
    void BtnParamClick();
    // A click on a cell of the week list (grid coordinates): the course detail of its column.
    void CliquerCellule(int32_t ACol, int32_t ARow);
    // The in-place edit of the contribution of that grid row.
    void EditerApport(int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche, bool& AContinuer);
    // The week list scrolled: the HCM column again whole (its month blocks span rows).
    void InvaliderColonneHCM();
    // The hint of a cell of the week list (grid coordinates).
    QString HintCellule(int32_t ACol, int32_t ARow) const;

    TSuiviHebdomadaireCFA& Suivi() const { return *FSuivi; }
    TSXSkinListe* ListeSemaines() const { return FListeSemaines; }
    TSXSkinListe* ListeTotaux() const { return FListeTotaux; }
    QLabel* MessageAucuneSelection() const { return FMessage; }
    QWidget* PanelTitre() const { return FPanelTitre; }
    QWidget* PanelFenetre() const { return FPanelFenetre; }
    QLabel* Titre() const { return FTitre; }
    TSXFlatBoutonImage* BoutonParametres() const { return FBtnParam; }
    // The colour of the realised weeks (0x00BBGGRR).
    int32_t CouleurRealise() const { return FCouleurRealise; }
    int32_t NiveauLargeur() const { return FNiveauLargeur; }

    TDimensionsSuiviCFA Dimensions;

protected:
    void GetTailleNecessaire(const TypeInfoRetaillage& AInfo, QPoint& ATaille, bool& AAffichageFixe) override;
    void RedimensionnerCadre(const TypeInfoRetaillage& AInfo, QPoint ATailleNecessaire, TRectangle ARect) override;
    void Entrer() override;
    void Sortir() override;
    void ActualiserCadre(bool AActualiserListeSecondaire) override;

private:
    void ConstruireColonnes();
    void AppliquerLargeurs();
    void Disposer() override;
    void DisposerFenetre();
    int32_t LargeurListes() const;
    uint32_t SemaineDeRow(int32_t ARow) const;
    void Dessiner(TInfoColonneSuiviHebdomadaireCFA& AColonne, TCanevas& ACanevas, TypeInfosCelluleListe& ACellule,
                  bool ATitre, bool ATotaux);
    void DessinerTitre(TypeColonneSuiviCFA AGenre, TCanevas& ACanevas, const QRect& ARect);
    void DessinerBlocMois(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, uint32_t ASemaine);

    Possede<TSuiviHebdomadaireCFA> FSuivi;
    QWidget* FPanelSuivi = nullptr;
    QLabel* FMessage = nullptr;
    QWidget* FPanelFenetre = nullptr;
    TSXSkinListe* FListeSemaines = nullptr;
    TSXSkinListe* FListeTotaux = nullptr;
    QWidget* FPanelTitre = nullptr;
    QLabel* FTitre = nullptr;
    TSXFlatBoutonImage* FBtnParam = nullptr;
    int32_t FCouleurRealise = 0;
    int32_t FNiveauLargeur = 4;
    bool FActif = false;
};

} // namespace orv
