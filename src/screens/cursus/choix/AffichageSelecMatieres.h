#pragma once
// TAffichageSelecMatieres: the rows of the subject choice of cursus and modules. The base's
// subjects under foldable headings (the first letter of their name or of their code, or the
// sub-families of a subject family), each with a check mark: subjects that every element
// already has are not offered when subjects are added; when the optional subjects of choice
// labels are edited, a subject starts checked when every label holds it, mixed when some do.
//
//   TAffichageSelecMatieres t(contexte);
//   t.Initialiser({licence, master}, {}, TypeGenreApport::ApportCursus, TypeColonneSelecMatiere::Libelle, 0, true);
//   t.CocherOuDecocherLElementDeRang(3);
//   t.NumerosMatieresCochees();                 // the subjects newly checked
//
// Ranks are 1-based positions among the rows shown. Threads: the user-interface thread only.
//
// The cursus detail:
// - **The dialogs** of a duration and of credits (`screens/cursus/choix`) open their in-place editor
//   at once in the value panel of the small dialogs (`TPanelSaisieValeur`, moved to
//   `controls/boutons` with `CreerFicheSkinnee` to `controls/formes` so both libraries share them);
//   credits never keep more than one decimal (a half goes to the even tenth).

#include "domain/cursus/GenreApport.h"
#include "screens/cursus/AffichageSelecCursusDuCours.h"
#include "timetable/visu/NomEtCouleur.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace orv {

class TBaseXiOV;

// The sorts of the box: by code, by name, by the sub-families of a subject family.
enum class TypeColonneSelecMatiere : uint8_t { Code, Libelle, Famille };

// What the rows read outside the base: the subjects the user may see, the sub-families of a
// subject and their names, the subjects' display names.
struct TContexteSelecMatieres
{
    TBaseXiOV& Base;
    // 0: the extracted visible subjects, 1: the others; ascending.
    std::function<std::vector<uint32_t>(int32_t AGenre)> MatieresSelonExtraction;
    // The sub-families of the family that hold the subject.
    std::function<std::vector<uint32_t>(uint32_t AFamille, uint32_t AMatiere)> SousFamillesDeMatiere;
    std::function<QString(uint32_t ASousFamille)> NomSousFamille;
    // The subject's name by the user's display settings, and its colour.
    std::function<TypeNomEtCouleur(uint32_t AMatiere)> NomEtCouleurMatiere;
};

struct TypeAffichageSelecMatiere
{
    uint32_t NumeroMatiere = 0;  // 0 for a heading
    uint32_t NiveauCumul = 2;    // 1 a heading, 2 a subject
    QString Code;
    QString Nom;
    TypeNomEtCouleur NomEtCouleur;
    QString Rubrique;
    // The key of the heading the row belongs to.
    QString ValeurLigneTri;
    // Under the heading of the subjects with no code or no sub-family.
    bool EstValeurAucun = false;
    bool EstDeploye = false;
    TypeEtatCocheOV EtatInitialCoche = TypeEtatCocheOV::Decoche;
    TypeEtatCocheOV EtatCoche = TypeEtatCocheOV::Decoche;

    bool EstRubrique() const { return NiveauCumul == 1; }
};

class TAffichageSelecMatieres
{
public:
    // AContexte outlives the table.
    explicit TAffichageSelecMatieres(const TContexteSelecMatieres& AContexte);

    // AElementsSelectionnes: the cursus or modules; ANumsLibelles: the labels being edited (none
    // when subjects are added); AFamille: the family of the headings of the family sort.
    void Initialiser(const std::vector<uint32_t>& AElementsSelectionnes, const std::vector<uint32_t>& ANumsLibelles,
                     TypeGenreApport AGenre, TypeColonneSelecMatiere AColTri, uint32_t AFamille, bool AAvecNonExtrait);
    // Built again with what was kept, non-extracted subjects shown or not, sorted by name.
    void ReinitialiserSelonExtraction(bool AAvecNonExtrait);

    int32_t NombreArticlesVisibles() const { return int32_t(FIndexTri.size()); }
    // A copy of the row at a rank; false (the row untouched) outside the rows shown.
    bool GetElementDeRang(int32_t ARang, TypeAffichageSelecMatiere& ALigne) const;
    uint32_t NumeroDuRang(int32_t ARang) const;

    // A heading folds or unfolds; nothing on a subject row.
    void PloyerOuDeployerLaRubriqueDeRang(int32_t ARang);
    // A subject's mark: unchecked becomes checked, checked or mixed unchecked; nothing on a heading.
    void CocherOuDecocherLElementDeRang(int32_t ARang);

    // 0-based positions among the rows shown: the checked subjects; those unchecked that were not.
    std::vector<int32_t> GetRangElementsCoches() const;
    std::vector<int32_t> GetRangElementsDecoches() const;
    // Shown or folded: subjects now checked that were not at the start; now unchecked that were not.
    std::vector<uint32_t> NumerosMatieresCochees() const;
    std::vector<uint32_t> NumerosMatieresDecochees() const;

    // The rank of the first subject shown whose field of the sort (code, name, sub-family)
    // begins with the typed text, case ignored; the number of rows shown when none does.
    int32_t GetRangPourParseur(const QString& AChaine) const;

    TypeColonneSelecMatiere ColTri() const { return FColTri; }

private:
    void AjouterMatiere(uint32_t AMatiere);
    void AjouterLigne(TypeAffichageSelecMatiere&& ALigne);
    const QString& ChampDeTri(const TypeAffichageSelecMatiere& L) const;
    int32_t Comparer(const TypeAffichageSelecMatiere& A, const TypeAffichageSelecMatiere& B) const;
    // The heading of that key; -1 when none.
    int32_t RubriqueDe(const TypeAffichageSelecMatiere& L) const;
    void CalculerIndexTri();

    const TContexteSelecMatieres& C;
    std::vector<uint32_t> FElementsSelectionnes;
    std::vector<uint32_t> FNumsLibelles;
    TypeGenreApport FGenre = TypeGenreApport::ApportCursus;
    TypeColonneSelecMatiere FColTri = TypeColonneSelecMatiere::Libelle;
    uint32_t FNumeroFamilleTri = 0;
    bool FAvecNonExtrait = false;
    std::vector<TypeAffichageSelecMatiere> FLignes;
    // Headings by key (exact), as indexes into FLignes.
    std::unordered_map<QString, size_t> FRubriques;
    std::vector<size_t> FIndexTri;
};

} // namespace orv
