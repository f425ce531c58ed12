#pragma once
// The rows of the dialog that chooses the cursus of a set of courses: one line per cursus and
// heading, the cursus grouped under collapsible headings (first letter of the name or of the
// code, or the sub-families of a family of cursus). A cursus line is checked when all the
// courses belong to the cursus, mixed when some do; the user's state is kept beside the state
// the line started with, so that only the changes are sent.
//
//   TAffichageSelecCursusDuCours t(contexte);
//   t.Initialiser({12, 14}, TypeColonneCursus::ColCursusLibelle, 0, true, false);
//   t.CocherOuDecocherElement(2);           // the second visible line
//   t.GetElementDeRang(2).EtatCoche;        // Coche
//
// A cursus classified in two sub-families of the sort family has one line under each heading;
// the lines toggle independently. A heading starts unfolded exactly when one of its cursus
// belongs to at least one of the courses.
//
// Threads: the user-interface thread only.
//
// Cursus routines, the cursus of the selected courses and the subject check list:
// `screens/cursus` holds what the cursus screens share (`SupAffCursus.h`: `TStrCursus`, the
// lookups, `ListerCursusSelonFiltre`, `DupliquerCursusSelectionnes`, `TitreColonneAffichageCursus`)
// and the dialog that adds or removes cursus for a set of courses
// (`ModifierCursusAssociesAuxCours`, rows in `TAffichageSelecCursusDuCours`, frame in `internal/`).

#include "data/lignes/TableLignes.h"
#include "screens/cursus/ColonnesCursus.h"

#include <QHash>
#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

struct TContexteCursus;

enum class TypeEtatCocheOV : uint8_t { Decoche, Coche, Mixte };

struct TypeAffichageSelecCursusDuCours
{
    uint32_t NumeroCursus = 0; // 0 on a heading line
    uint32_t NiveauCumul = 0;  // 1 heading, 2 cursus
    QString Code;              // heading: its value when sorting by code
    QString Nom;               // heading: its value when sorting by name
    QString Rubrique;          // the sub-family's name; heading: its value when sorting by family
    QString ValeurLigneTri;    // the value of the heading the line stands under
    bool EstDeploye = false;
    bool EstValeurAucun = false; // no code, no sub-family: the group that comes first
    TypeEtatCocheOV EtatInitialCoche = TypeEtatCocheOV::Decoche;
    TypeEtatCocheOV EtatCoche = TypeEtatCocheOV::Decoche;
};

class TAffichageSelecCursusDuCours
{
public:
    explicit TAffichageSelecCursusDuCours(const TContexteCursus& AContexte);
    ~TAffichageSelecCursusDuCours();
    TAffichageSelecCursusDuCours(const TAffichageSelecCursusDuCours&) = delete;
    TAffichageSelecCursusDuCours& operator=(const TAffichageSelecCursusDuCours&) = delete;

    // Rebuilds every line for these courses: the extracted cursus (or, with
    // AUniquementCursusDuPublic, those of the courses' public that are extracted), then the
    // others when AAvecNonExtrait.
    void Initialiser(const std::vector<uint32_t>& AElementsSelectionnes, TypeColonneCursus AColTri,
                     uint32_t ANumeroFamille, bool AAvecNonExtrait, bool AUniquementCursusDuPublic);

    // ARang from 1 in display order. An empty record for a rank without line.
    TypeAffichageSelecCursusDuCours GetElementDeRang(uint32_t ARang);
    uint32_t NumeroDuRang(uint32_t ARang);
    uint32_t NombreArticlesVisibles();
    // The rank of the line the typed text reaches in the field of the sort; the number of lines
    // when none does; -1 for a sort that is none of code, name and family.
    int32_t GetRangPourParseur(const QString& AChaine);
    // A heading folds or unfolds; nothing on a cursus line.
    void PloyerOuDeployerLaRubriqueDeRang(uint32_t ARang);
    // Unchecked and mixed become checked, checked becomes unchecked.
    void CocherOuDecocherElement(uint32_t ARang);
    // The cursus whose lines the user changed: checked ones added, the others removed (a
    // cursus under two headings may be in both), ascending.
    void CursusModifies(std::vector<uint32_t>& AAjoutes, std::vector<uint32_t>& AEnleves);

    TypeColonneCursus ColTri() const { return FColTri; }
    uint32_t NumeroFamilleTri() const { return FNumeroFamilleTri; }
    const std::vector<uint32_t>& ElementsSelectionnes() const { return FElementsSelectionnes; }
    Table<TypeAffichageSelecCursusDuCours>& Lignes() { return FTable; }

private:
    void CompterCoursParCursus();
    void AjouterCursus(uint32_t ANumeroCursus);
    // The heading line of that value for the current sort; 0 when none.
    uint32_t LigneRubrique(const QString& AValeur);
    const QString& ChampDuTri(const TypeAffichageSelecCursusDuCours& ALigne) const;
    bool EstVisible(const TypeAffichageSelecCursusDuCours& ALigne);
    int32_t ComparerTri(const TypeAffichageSelecCursusDuCours& A, const TypeAffichageSelecCursusDuCours& B) const;

    const TContexteCursus& C;
    Table<TypeAffichageSelecCursusDuCours> FTable;
    TIndexTable<TypeAffichageSelecCursusDuCours>* FIndexTri;
    TIndexTable<TypeAffichageSelecCursusDuCours>* FIndexNumeroCursusEtRubrique;
    TypeColonneCursus FColTri = TypeColonneCursus::ColCursusLibelle;
    std::vector<uint32_t> FElementsSelectionnes;
    uint32_t FNumeroFamilleTri = 0;
    // The heading line of each heading value.
    QHash<QString, uint32_t> FRubriques;
    // For the fill under way: how many of the distinct selected courses serve each cursus, read
    // once per course so that the check states cost one look-up per cursus.
    QHash<uint32_t, uint32_t> FCoursParCursus;
    uint32_t FNombreCoursDistincts = 0;
};

} // namespace orv
