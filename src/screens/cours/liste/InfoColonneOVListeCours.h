#pragma once
// TInfoColonneOVListeCours: one column of the course lists (the course list screen and the
// unplaced-courses screen). It knows which course value it shows, reads its rows from the
// course display table, draws its title and cells, and applies the user's in-place edits
// through the course operations and the small course dialogs.
//
//   auto col = FairePossede<TInfoColonneOVListeCours>(TParametresColonneListeCours{
//       table, liste, monde, panelFamille, TypeColonneCours::ColCoursDuree, infos, 42, hint, false, true});
//   liste.AjouterColonne(std::move(col));
//
// A parent row shows a value its children may share (head-count, weighting, duration, type,
// memo) only when they all have it, and a child row leaves it empty then, so that a shared value
// shows once. Edits refuse protected courses and, for some columns, child or parent rows.
// Threads: the user-interface thread only.

#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "presentation/colonnes/ColonnesCours.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeCours;
class TCanevas;
class TSXSkinListe;
struct IMondeListeCours;
struct TypeAffichageListeCours;

// The colours of the course cells, 0x00BBGGRR, with their defaults.
struct TCouleursListeCours
{
    int32_t EtatEnEchec = 0x000000C0;
    int32_t EtatAPoser = 0x00C08000;
    int32_t EtatNonPlacable = 0x00808080;
    int32_t EtatAutre = 0x00000000;
    int32_t HorsPeriode = 0x00A0A0A0;
    int32_t Fond = 0x00FFFFFF;
    int32_t TexteRegroupement = 0x00FFFFFF;
    int32_t TropPetite = 0x000000FF;
    // The compactability of a parent block in the duration column.
    int32_t NonEvaluable = 0x005913EA;
    int32_t NonCompactable = 0x001094F7;
    int32_t Compactable = 0x00E8B753;
    // Pixels: the text margins, the child indent, where the last child's band stops.
    int MargeGauche = 3;
    int MargeHaut = 2;
    int RetraitFils = 10;
    int RetraitDernierFils = 7;
    int RetraitRegroupement = 2;
};

// The subject box of a parent's subject cell: its size and its top below the list's.
struct TTailleChoixMatiereListeCours
{
    int Largeur = 200;
    int Hauteur = 500;
    int Haut = 50;
};

struct TParametresColonneListeCours
{
    TAffichageListeCours& Table;
    TSXSkinListe& Liste;
    IMondeListeCours& Monde;
    // The family button panel shown in the title of the family column (may be null).
    QWidget* PanelBtnFamille = nullptr;
    TypeColonneCours Genre = TypeColonneCours::ColCoursBidon;
    // The column's catalogue entry (titles, widths).
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    // A list working on a selection (the unplaced courses): every column editable, no existence
    // check of the row's course.
    bool EstSurSelection = false;
    bool Editable = false;
};

// What a text cell shows for the row: the shared values only once (on the parent when every
// child has them, else on each child); empty for the columns drawn as pictures.
QString TexteCelluleListeCours(const TypeAffichageListeCours& ALigne, TypeColonneCours AColonne);
// The grouping name is drawn in white on its colour: not on a child, only when there is a name
// and the list's first sort is the grouping.
bool RegroupementEnCouleur(const TypeAffichageListeCours& ALigne, TypeColonneCours APremierTri);

class TInfoColonneOVListeCours : public TInfoColonneOVClientGraphique
{
public:
    explicit TInfoColonneOVListeCours(const TParametresColonneListeCours& AParametres);

    TypeColonneCours Genre() const { return FGenre; }
    bool EstSurSelection() const { return FEstSurSelection; }
    const TypeInfosColonne& InfosColonne() const { return FInfosColonne; }
    // Protection and child refusals show an alert.
    bool AvecMessages = true;
    TCouleursListeCours Couleurs;
    TTailleChoixMatiereListeCours TailleChoixMatiere;

    // The rows of these courses brought up to date (selection kept), the line count following.
    void ActualiserLignes(const std::vector<uint32_t>& ANumerosCours, bool ARecalculerRegroupement);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The drawing of a data cell on a given canvas (the list's while it paints).
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);

private:
    bool LigneDuRang(int32_t ARow, TypeAffichageListeCours& ALigne);
    // Fills the cell in the row's colours (italic for a parent) and answers where its text goes.
    QRect PreparerCelluleCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeCours& ALigne,
                               uint32_t AFormat);
    void DessinerTexteCours(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeCours& ALigne,
                            const QString& ATexte, uint32_t AFormat);
    int32_t CouleurEtat(const TypeAffichageListeCours& ALigne) const;
    // Refusals: true when the edit may go on.
    bool VerifierNonProtege(const TypeAffichageListeCours& ALigne);
    bool VerifierNonFils(const TypeAffichageListeCours& ALigne);
    bool VerifierNonPere(const TypeAffichageListeCours& ALigne);
    // The column's own edit; true when the edit continues to the next line.
    bool EditerColonne(const TypeAffichageListeCours& ALigne, int32_t ACol, int32_t ARow);
    void EditerRegroupement(const TypeAffichageListeCours& ALigne);
    QRect RectangleChoixMatiere() const;
    // The name of the family the family column shows (its title).
    QString NomFamilleAffichee() const;
    std::vector<uint32_t> SelectionSansFils() const;
    std::vector<uint32_t> SelectionAvecFils() const;

    TypeInfosColonne FInfosColonne;
    TypeColonneCours FGenre;
    TAffichageListeCours& FTableAffichage;
    TSXSkinListe& FListeCours;
    IMondeListeCours& FMonde;
    bool FEstSurSelection;
    QWidget* FPanelBtnFamille;
};

} // namespace orv
