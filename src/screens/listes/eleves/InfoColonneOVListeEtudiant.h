#pragma once
// TInfoColonneOVListeEtudiant: one column of the student list. It reads the rows of the
// screen's student table by rank and paints them (a family heading as one bold band across the
// row whatever column paints; the name in red for a student without class, white when selected;
// the sex sign; the weeks of presence), its title (the family title with its button, the eye),
// and, on the creation row, the typed name, first name and birth date. It edits through the
// student service: the creation row is typed in four steps (name, first name, birth date, sex
// letter) and the sex letter creates the student, extracts him and empties the typed record (a
// refused creation keeps it for another try); the other columns change the student in place,
// each refusal beeped and told. In consultation the columns marked editable are read-only and
// nothing is typed on the creation row.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeEtudiant>(TParametresColonneListeEtudiant{
//       table, liste, monde, saisi, TypeColonneEleve::ColEleveNom, 90, hint, true, panelFamille}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonneDescripteursGenre.h"
#include "presentation/cellules/DescripteurColonne.h"
#include "screens/listes/etudiants/ColonnesEleve.h"

#include <cstdint>
#include <vector>

class QWidget;

namespace orv {

class TAffichageListeEtudiant;
class TSXSkinListe;
struct IMondeFicheListeEtudiants;
struct TypeAffichageListeEtudiant;
struct TypeEleve;

// Colours of the student cells (TColor values).
struct TCouleursListeEtudiant
{
    int32_t SansClasse = 0x0000FF;
    int32_t Selection = 0xFFFFFF;
    int32_t UtilisateurDisparu = 0x808080;
    int32_t Semaine = 0x808080;
};

// Limits of the student inputs.
struct TLimitesListeEtudiant
{
    int32_t Nom = 30;
    int32_t Prenom = 25;
    int32_t NumeroNational = 13;
    int32_t Email = 60;
    int32_t MotDePasse = 30;
    int32_t IdentifiantConnexion = 80;
    // The minimum password length when the publication settings set none.
    int32_t MotDePasseMinimum = 8;
};

struct TParametresColonneListeEtudiant
{
    TAffichageListeEtudiant& Table;
    TSXSkinListe& Liste;
    IMondeFicheListeEtudiants& Monde;
    // The student being typed on the creation row (the screen's).
    TypeEleve& EleveSaisi;
    TypeColonneEleve Genre = TypeColonneEleve::ColEleveBidon;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
    // The panel of the family button the family title places over itself (may be null).
    QWidget* PanelBtnFamille = nullptr;
};

class TInfoColonneOVListeEtudiant;
// A student column's cells: a row of the student table, read by the column that paints it.
using TTableDescripteursEtudiant =
    TTableDescripteurs<TypeAffichageListeEtudiant, TInfoColonneOVListeEtudiant, TypeColonneEleve>;

class TInfoColonneOVListeEtudiant
    : public TColonneDescripteursGenre<TColonneCatalogue, TypeAffichageListeEtudiant, TAffichageListeEtudiant,
                                       IMondeFicheListeEtudiants, TypeColonneEleve, TInfoColonneOVListeEtudiant>
{
public:
    explicit TInfoColonneOVListeEtudiant(const TParametresColonneListeEtudiant& AParametres);

    // Whether the column may be edited at all (the catalogue may only narrow it: a column made
    // read-only for consultation stays so).
    bool EditableParDefaut() const { return FEditableParDefaut; }

    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

    // The rows of those students brought up to date, the list's row count following.
    void MettreAJourLignesEleves(const std::vector<uint32_t>& AEleves);

    TCouleursListeEtudiant Couleurs;
    TLimitesListeEtudiant Limites;

private:
    int32_t Rang(int32_t ARow) const;
    bool SurLigneCreation() const;
    // The cells of every student column, by column (TypeColonneEleve).
    static const TTableDescripteursEtudiant& Descripteurs();
    void DessinerNom(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule, const TypeAffichageListeEtudiant& L) const;
    void PlacerPanelFamille(int32_t ACol, int32_t ARow);

    // Editing: the column's routine; E carries the final key and the continue flag.
    void EditerColonne(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerNom(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E, bool APrenom);
    void EditerDateNaissance(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerSexe(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void CreerEleveSaisi(TypeInfosEdition& E, bool AFeminin);
    void EditerNumeroNational(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerEmail(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerMotDePasse(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerIdentifiantConnexion(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void EditerCivilite(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    void ChoisirDateEtAffecter(TypeInfosEdition& E);
    // The switches: the service's refusal is told and the row read again.
    void Basculer(const TypeAffichageListeEtudiant& L, TypeInfosEdition& E);
    // Editing goes on only when the routine asked it, the input was not abandoned and, outside
    // the creation row, the row is not the last one.
    void RegleDeContinuation(TypeInfosEdition& E, int32_t ARang, bool AAbandon) const;
    // The service call; false (after the beep and the refusal message, the final key cleared)
    // when it raised.
    template <class F> bool AppelerService(TypeInfosEdition& E, F&& AAppel);
    void Refuser(TypeInfosEdition& E, const QString& AMessage);
    std::vector<uint32_t> ElevesSelectionnes() const;

    bool FEditableParDefaut;
    TypeEleve& FEleveSaisi;
    QWidget* FPanelBtnFamille;
};

} // namespace orv
