#pragma once
// TInfoColonneOVListeMatiere: one column of the subject list. It reads its rows from the
// subject row table, draws its title (the colour palette, the family column with the family
// button and the shown family's name, the eye) and its cells (a heading across the whole line,
// the subject's colour, the printable tick, the coefficient, the hours, the owner and profile
// in grey once they left the users base, the eye, the publication mark), and applies the
// user's in-place edits through the subject services: colour, code, name (and the creation of
// a subject on the creation row), families, printable flag, coefficient, maximum hours per day
// and week, long label, owner, visibility and publication. After an edit the subject's rows are
// brought up to date. A print of the list reads its cells' texts and format from the column's
// descriptor, for any subject row (TColonneDescripteursGenre): the painted cells say a word.
//
//   liste.AjouterColonne(FairePossede<TInfoColonneOVListeMatiere>(TParametresColonneListeMatiere{
//       table, liste, monde, panelFamille, TypeColonneMatiere::ColMatiereLibelle, infos, 140, hint, true}));
//
// Threads: the user-interface thread only.

#include "presentation/cellules/ColonneDescripteursGenre.h"
#include "screens/listes/matieres/ColonnesMatieres.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class QWidget;

namespace orv {

class TAffichageListeMatiere;
class TCanevas;
class TSXSkinListe;
struct IMondeListeMatieres;
struct TypeAffichageListeMatiere;

// Longest code, name and long label a subject takes.
inline constexpr int32_t LongueurMaxCodeMatiere = 16;
inline constexpr int32_t LongueurMaxLibelleMatiere = 30;
inline constexpr int32_t LongueurMaxNomCompletMatiere = 65;
// The grey of an owner or profile that left the users base (0x00BBGGRR).
inline constexpr int32_t CouleurProprietaireMatiereAbsent = 0x00808080;

struct TParametresColonneListeMatiere
{
    TAffichageListeMatiere& Table;
    TSXSkinListe& Liste;
    IMondeListeMatieres& Monde;
    // The family button's panel, placed in the family column's title (may be null).
    QWidget* PanelBtnFamille = nullptr;
    TypeColonneMatiere Genre = TypeColonneMatiere::ColMatiereBidon;
    TypeInfosColonne Infos;
    int32_t Largeur = 0;
    QString HintCelluleTitre;
    bool Editable = false;
};

class TInfoColonneOVListeMatiere;
// A subject column's cells: a row of the subject table, read by the column that paints it.
using TTableDescripteursMatiere =
    TTableDescripteurs<TypeAffichageListeMatiere, TInfoColonneOVListeMatiere, TypeColonneMatiere>;

class TInfoColonneOVListeMatiere
    : public TColonneDescripteursGenre<TColonneCatalogue, TypeAffichageListeMatiere, TAffichageListeMatiere,
                                       IMondeListeMatieres, TypeColonneMatiere, TInfoColonneOVListeMatiere>
{
public:
    explicit TInfoColonneOVListeMatiere(const TParametresColonneListeMatiere& AParametres);

    void DessinerCelluleTitre(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCellule(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void DessinerCelluleCreation(int32_t ACol, int32_t ARow, QRect& ARect, TListOzMDrawState AState) override;
    void AppliquerProcedureEdition(int32_t ACol, int32_t ARow, TypeToucheDeValidation& AToucheFinale,
                                   bool& AContinuerEdition) override;

private:
    bool EstLigneCreation(int32_t ARow) const;
    bool LigneDuRang(int32_t ARow, TypeAffichageListeMatiere& ALigne);
    // The cells of every subject column, by column (TypeColonneMatiere).
    static const TTableDescripteursMatiere& Descripteurs();
    void DessinerCelluleSur(TCanevas& ACanevas, TypeInfosCelluleListe& ACellule);
    void DessinerTitreFamilleMatiere(TCanevas& ACanevas, const QRect& ARect, int32_t ARow);
    // The column's own input; true when the input goes on.
    bool EditerColonne(const TypeAffichageListeMatiere& ALigne, int32_t ACol, int32_t ARow,
                       TypeToucheDeValidation& ATouche);
    bool EditerCode(uint32_t AMatiere, bool ACreation, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool EditerLibelle(uint32_t AMatiere, bool ACreation, int32_t ACol, int32_t ARow, TypeToucheDeValidation& ATouche);
    bool EditerMaxHeures(const TypeAffichageListeMatiere& ALigne, int32_t ARow, TypeToucheDeValidation& ATouche);
    // A new subject from the code and name typed, marked extracted and given its rows.
    bool CreerMatiereSaisie(const QString& ACode);
    void Refuser();
    bool LigneSuivanteEstMatiere(int32_t ARow);
    bool CodeVisibleEtObligatoire() const;

    QWidget* FPanelBtnFamille;
};

// The texts of the lines of a maximum-hours picker: the day's from 0 to the places of a day,
// the week's from 0 to the whole hours of a week.
QStringList LignesChoixMaxHeures(bool AJournalier, uint32_t APlacesParJour, uint32_t APlacesParSemaine,
                                 uint32_t APlacesParHeure);

} // namespace orv
