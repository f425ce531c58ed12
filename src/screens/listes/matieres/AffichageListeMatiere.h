#pragma once
// The row table behind the subject list (and the printed subject lists): one row per subject the
// user may see, or the subjects grouped under the sub-families of one subject family (a subject
// in two sub-families has a row under each; the heading of the subjects of no sub-family, named
// "Sans rubrique", last), sorted on one column then on name and code; texts computed when a row
// is first drawn; folding kept in the user's settings, headings that go with their last subject,
// a selection kept as rows (it survives re-sorts and line updates), and type-ahead within the
// heading of the selection.
//
//   TContexteAffichageListeMatiere c{contexteMatieres};  CompleterContexteAffichageListeMatiere(c);
//   TAffichageListeMatiere liste(TypeColonneMatiere::ColMatiereLibelle, visibles, c);
//   liste.Initialiser(identFamille, 1, true, false);
//   liste.MettreAJourLignes({matiereModifiee});
//   TypeAffichageListeMatiere ligne;
//   liste.GetElementDeRang(1, true, ligne);
//
// On the row: Numero is the subject (0 on a heading); Rubriques is a heading's title, or a
// subject row's sub-families in the family the family column shows.
// While a cell is edited (SetModeEdition) ranks are those of the rows shown when the mode began.
// Threads: the user-interface thread only.
//
// The subject list:
// `TFichelisteMatiere` is the primary list of the subjects tab's displays "LISTE" and
// "CONTRAINTES", registered as "TFichelisteMatiere" by `TEcransListeMatieres` over the world of the
// open base. Decisions:
//
// - **One set of subject display routines.** `AffichageMatieres.h` names (by the user's labels),
//   colours, sorts and times subjects for every list, sheet, grid and printout, over a
//   `TContexteMatieres` (the base, `IParametresUtilisateurClient`, the visibility filter) so that
//   tests hand in their settings; the colour is read without moving the subject table's cursor. The
//   grouping order of the service lists is computed from a rank lookup into a record the caller
//   holds (`TOrdreRegroupementsServices`), not a process-wide table; a rank beyond the five levels
//   writes nothing.
//
// - **The rows are the grouped lists' shape.** `TAffichageListeMatiere` is a
//   `TAffichageListeRubriques` of `data/lignes`, like the module list: a subject in two sub-families
//   has two rows, the heading of no sub-family goes last, the selection is rows and survives
//   re-sorts and updates, and an edit reads ranks from a frozen copy of the order. A type-ahead on
//   the coefficient that is not a whole number matches nothing rather than raising.
//
// - **A world handed in.** The screen and its columns ask `IMondeListeMatieres` (settings, rights,
//   catalogue, boxes, in-place inputs, colour dialog, pickers, owner and family dialogs, the subject
//   services through `rules/ressources/ClientsMatieres.h`, the confirmed deletion of
//   `rules/selection`); the program answers with `TMondeListeMatieresProgramme`, tests with a
//   recording world whose services write the test base.
//
// - **The screen repairs the sort column**: a sort column the catalogue hides gives way to the name,
//   in the user's settings and in the table.

#include "data/lignes/AffichageListeRubriques.h"
#include "domain/matieres/Matiere.h"
#include "screens/listes/matieres/ColonnesMatieres.h"
#include "screens/listes/ressources/ContexteFamillesListe.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

struct TContexteMatieres;

struct TypeAffichageListeMatiere : TypeLigneAffichage
{
    uint32_t FNombreFils = 0;
    uint32_t FArticleCumulRub = 0;
    TypeMatiere Matiere;
    QString Rubriques;
    QByteArray CleRubrique;
    bool Visible = false;
    QString NomProprietaire;
    QString ProfilUtilisateur;
    QString MaxHeuresJour;
    QString MaxHeuresHebdo;

    // The sort column's key: a collation key (texts), or a number; an empty text sorts last
    // where asked (the family column).
    QByteArray CleTri;
    int64_t ValeurTri = 0;
    bool CleTriVide = false;
    QByteArray CleLibelle, CleCode;
};

// What the subject table reads besides the base and the user's settings: the user's visibility
// of subjects, the families, the users behind the owners and the unfolded headings.
// CompleterContexteAffichageListeMatiere fills what is left empty from the open base; tests hand
// in their own.
struct TContexteAffichageListeMatiere : TContexteFamillesListe
{
    explicit TContexteAffichageListeMatiere(const TContexteMatieres& AMatieres) : Matieres(AMatieres) {}

    // The base, the user's settings and the visibility filter of his data.
    const TContexteMatieres& Matieres;
    // The subject's flag for the connected user (false without a record).
    std::function<bool(uint32_t AMatiere)> MatiereVisible;
};

void CompleterContexteAffichageListeMatiere(TContexteAffichageListeMatiere& AContexte);

class TAffichageListeMatiere : public TAffichageListeRubriques<TypeAffichageListeMatiere, TypeColonneMatiere>
{
    using T = TypeAffichageListeMatiere;
    using TMere = TAffichageListeRubriques<TypeAffichageListeMatiere, TypeColonneMatiere>;

public:
    TAffichageListeMatiere(TypeColonneMatiere AColTri, const TEnsembleColonnesLignes& AColMatieresVisibles,
                           const TContexteAffichageListeMatiere& AContexte);

    // All rows again: the extracted subjects (and the others with AAvecNonExtrait) that pass the
    // visibility filter, grouped under the sub-families of the family of that ident with
    // AAfficherParCumul; the family column shows the family of rank ARangFamilleCourante.
    void Initialiser(uint32_t AIdentFamillePourCumul, uint32_t ARangFamilleCourante, bool AAfficherParCumul,
                     bool AAvecNonExtrait);
    // The same for these subjects (a printout's list).
    void Initialiser(const std::vector<uint32_t>& ANumerosMatiere, uint32_t AIdentFamillePourCumul,
                     uint32_t ARangFamilleCourante, bool AAfficherParCumul);

    TypeColonneMatiere ColTri() const { return ColTri1(); }
    void SetColTri(TypeColonneMatiere AColonne) { SetColTri1(AColonne); }
    const TEnsembleColonnesLignes& ColMatieresVisibles() const { return ColonnesVisibles(); }
    void SetColMatieresVisibles(const TEnsembleColonnesLignes& AColonnes) { SetColonnesVisibles(AColonnes); }
    uint32_t RangFamilleCourante() const { return FRangFamilleCourante; }

    // The subject being typed in by the columns: a new subject's defaults from creation on.
    TypeMatiere& MatiereSaisie() { return FMatiereSaisie; }
    void ReinitialiserMatiereSaisie();

    // The text of the named column in the row at that rank; ATjsAfficher is set when the hint
    // must show even if the cell is wide enough (an owner who left the users base).
    QString GetHint(const QString& ANomColonne, uint32_t ALigne, bool& ATjsAfficher);

    void SetSelectionSelonMatieres(const std::vector<uint32_t>& AMatieres) { SetSelectionSelonNumeros(AMatieres); }
    // Ascending, once each (a subject selected under two headings is one number).
    std::vector<uint32_t> GetMatieresSelectionnees() const { return GetNumerosSelectionnes(); }
    // The selected rows (a subject selected under two headings counts twice).
    uint32_t NombreMatieresSelectionnees() const { return NombreSelectionnes(); }
    uint32_t NumeroPremiereMatiereSelectionnee() { return NumeroPremierSelectionne(); }

protected:
    std::vector<uint32_t> NumerosArticlesMetier(bool AExtraits) override;
    bool ArticleExiste(uint32_t ANumero) override;
    bool ArticleQualifie(uint32_t ANumero) override;
    bool InitialiserLigne(uint32_t ANumero, T& ALigne) override;
    void InitialiserValeurNecessairePourColTri(T& ALigne, TypeColonneMatiere AColonne) override;
    void InitialiserValeursNecessairesPourAffichage(T& ALigne, TypeColonneMatiere AColonne) override;
    void InitialiserValeursCommunesPourAffichage(T& ALigne) override;
    int32_t CompareIndexTriSelonColonne(const T& A, const T& B, TypeColonneMatiere AColonne) const override;
    int32_t CompareChaineFixe(const T& A, const T& B) const override;
    bool ColonneDeNom(const QString& ANom, TypeColonneMatiere& AColonne) const override;
    QString TexteColonne(const T& ALigne, TypeColonneMatiere AColonne) const override;
    bool MasqueRecherche(const QString& AChaine, TypeColonneMatiere AColonne, T& AMasque) const override;
    std::vector<uint32_t> RubriquesDeElement(uint32_t ANumero) override;
    QString TitreRubrique(uint32_t ARubrique) override;

private:
    void CalculerColonne(T& ALigne, TypeColonneMatiere AColonne);
    bool PasseLeFiltre(uint32_t ANumero) const;
    bool EstExtraite(uint32_t ANumero) const;

    TContexteAffichageListeMatiere FContexte;
    uint32_t FRangFamilleCourante = 0;
    TypeMatiere FMatiereSaisie;
};

} // namespace orv
