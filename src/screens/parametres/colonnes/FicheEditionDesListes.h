#pragma once
// TFicheEditionDesListes: the modal dialog "Personnalisation des listes". A transfer control
// offers the allowed columns of one list kind of the column catalogue: available on the left,
// shown on the right in rank order, fixed columns (not removable) in red and kept in place. Below
// it, for the teachers' services, the two family boxes (subject or diploma families as duration
// columns), for the promotion list the partition box, then "Largeurs par défaut des colonnes",
// "Annuler" and "Fermer". Every change goes to the catalogue and the list at once inside one
// catalogue transaction: "Fermer" commits it, "Annuler" (or the title bar's cross) rolls it back
// and shows the list as before. Opened by OuvrirPersonnalisationDesListes
// (ContexteEditionDesListes.h).
//
// Threads: the user-interface thread only.
//
// The list-column dialog, the family columns and the list preferences:
// `TFicheEditionDesListes` ("Personnalisation des listes", `screens/parametres/colonnes`) edits one
// list kind of the column catalogue through the transfer control: every change goes to the
// catalogue and to the list at once inside one catalogue transaction, which "Fermer" commits and
// "Annuler" or the title bar's cross rolls back (the list then applies the catalogue again; the
// services display is built again from it). It is handed a `TContexteEditionDesListes`: the
// catalogue, the list kind, the list control as `IListeColonnesCatalogue` (none when the list is
// not on screen: only the catalogue changes), the services display's state, the user's settings it
// touches and what to refresh; `OuvrirPersonnalisationDesListesProgramme` (`app/mondes/colonnes`)
// fills it over the open base for the menu command and for the services display's key button,
// `OuvrirPersonnalisationDesListesSurListe` for a list screen's own key button (the course and
// cursus lists; the screen applies its columns again afterwards). Decisions:
//
// - **Ranks outside the services display** keep the shown order strict: two ranks in the wrong order
//   are exchanged, equal ranks push the lower column and those after it down by one.
//
// - **Sorts**: after a change of the shown set, each sort of the list whose column is no longer
//   shown goes back to the list's default column (`ReinitialiserTrisMasques`), whatever the
//   catalogue's cursor; a cancel puts the sorts back as they were (`RestaurerTris`), as it does
//   the columns they sort by.
//
// - **Default widths** are those of a catalogue built afresh, looked up by (kind, name).
//
// - **Family columns** (`TColonnesFamillesServices`): a family of the services' rubric columns
//   stands in the catalogue as one entry named after its first sub-family column, hidden until
//   shown; the services display hands its families to `AppliquerColonnesFamilles` after applying the
//   catalogue, which places the family's columns together at the entry's place and gives them its
//   visibility. The totals list, which lacks the key columns, takes the same order shifted by the
//   columns it lacks.

#include "controls/formes/SXSkinFormArrondie.h"
#include "presentation/cellules/InfoColonneOVClientGraphique.h"
#include "screens/parametres/colonnes/ContexteEditionDesListes.h"
#include "users/parametres/ParametresUtilisateurAffichageTri.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TSXbsSkinButton;
class TSXSkinCheckBox;
class TSXSkinTransfert;
class TFicheEditionDesListes;

// A drawn column of one of the dialog's two windows: "1"/"3" the short title, "2"/"4" the long
// one; the visibility columns show the eye; in the shown window a fixed column is red. The
// window's title spans both columns.
class TInfoColonneEditionDesListes : public TInfoColonneOVClientGraphique
{
public:
    TInfoColonneEditionDesListes(const QString& ANom, int32_t ALargeur, TFicheEditionDesListes& AFiche, bool AOrigine,
                                 bool ALibelleCourt, const QString& ATitre, const QString& ANomPartenaire);

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;

private:
    TFicheEditionDesListes& FFiche;
    bool FOrigine;
    bool FLibelleCourt;
    QString FTitre;
    // The other column of the window, which the title spans too.
    QString FNomPartenaire;
};

class TFicheEditionDesListes : public TSXSkinFormArrondie
{
public:
    explicit TFicheEditionDesListes(const TContexteEditionDesListes& AContexte, QWidget* AParent = nullptr);
    // Ends the catalogue transaction if the dialog did not (a cancel).
    ~TFicheEditionDesListes() override;

    // Shows the dialog modally until "Fermer" or "Annuler".
    void Executer();

    // Both windows filled again from the catalogue.
    void Remplir();
    // The transfer control's content changed: the catalogue and the list follow the windows.
    void ListeChange();
    // After an up or down move: the element now higher, then the one now lower.
    void ColonnesPermutees(uint32_t AHaut, uint32_t ABas);
    bool AutoriserBoutonHaut() const;
    bool AutoriserBoutonBas() const;
    // May this element change window?
    bool PassageAutorise(uint32_t AElement) const;
    void LargeursParDefautClick();
    // ATag 1: subject families, 2: diploma families.
    void CheckBoxFamilleClick(int ATag);
    void PartitionClick();
    void BtnFermerClick();
    void BtnAnnulerClick();

    // The catalogue entry of an element of a window (an empty entry when gone).
    TypeInfosColonne Entree(uint32_t AElement) const;
    // The element a window shows at a row (from 1), 0 when none.
    uint32_t ElementDeLigne(bool AOrigine, int32_t ARow) const;
    // The column names of the windows, in the order they show them.
    std::vector<QString> NomsOrigine() const;
    std::vector<QString> NomsDestination() const;
    bool Termine() const { return FTermine; }

    TSXSkinTransfert* OzMSelectionColonnes = nullptr;
    QWidget* PanelBouton = nullptr;
    TSXSkinCheckBox* CheckBoxMatiere = nullptr;
    TSXSkinCheckBox* CheckBoxClasse = nullptr;
    QWidget* PanelListePromotions = nullptr;
    TSXSkinCheckBox* CBAfficherPartitionDsListePromo = nullptr;
    TSXbsSkinButton* LargeursParDefaut = nullptr;
    TSXbsSkinButton* BtnAnnuler = nullptr;
    TSXbsSkinButton* BtnFermer = nullptr;

private:
    void InitialiserColonnesFenetres();
    void EcrireEntree(uint32_t AElement, const TypeInfosColonne& AInfos);
    void AfficherColonne(const TypeInfosColonne& AInfos, bool AAfficher);
    void DeplacerColonne(const TypeInfosColonne& AInfos, int32_t& APosition);
    void LireCasesFamilles();
    void Terminer();
    bool ServicesProf() const;
    uint32_t ElementSelectionneDestination(int32_t ADecalage) const;

    TContexteEditionDesListes FContexte;
    bool FAnnulerConfiguration = false;
    bool FTermine = false;
    TypeFamilleServiceProf FSauvFamilleServiceProf = TypeFamilleServiceProf::SansFamille;
    // The user's sorts when the dialog opened, put back on cancel.
    TParametresUtilisateurAffichageTri FSauvTri;
};

} // namespace orv
