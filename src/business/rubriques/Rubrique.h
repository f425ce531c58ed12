#pragma once
// The rubrics of the course sheet: one line per resource (or subject), grouped by kind. A
// resource that takes part in several of the courses shown becomes one rubric whose weeks and
// counts are merged (TListeRubriques). The course-sheet model fills and reads them.
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Possede.h"
#include "values/numerique/BitSet.h"
#include "values/temps/Domaine.h"

#include <QString>

#include <array>
#include <unordered_map>
#include <cstdint>
#include <memory>
#include <vector>

namespace orv {

class TBaseXiOV;

class IEditeurDomaineRubrique;

enum class TypeGenreRubrique : uint8_t
{
    RubMatiere,
    RubProfesseur,
    RubGroupe,
    RubClasse,
    RubTD,
    RubOption,
    RubSalle,
    RubSalleDemande,
};
inline constexpr int32_t NombreGenresRubrique = 8;

// RubGroupe → Groupe … RubSalle and RubSalleDemande → Salle; the subject and teachers → Professeur.
TypeGenreRessource GenreRubriqueVersGenreRessource(TypeGenreRubrique AGenre);
// Groupe → RubGroupe … Salle → RubSalle; Professeur → RubProfesseur.
TypeGenreRubrique GenreRessourceVersGenreRubrique(TypeGenreRessource AGenre);

class TRubrique
{
public:
    // Empty texts, rank 0, every other field empty, 0 or false.
    TRubrique(uint32_t ANumeroRessource, TypeGenreRubrique AGenreRubrique);
    // Frees its occupation grids and its editor unless it is the shared one.
    ~TRubrique();
    TRubrique(const TRubrique&) = delete;
    TRubrique& operator=(const TRubrique&) = delete;

    uint32_t NumeroRessource() const { return FNumeroRessource; }
    TypeGenreRubrique GenreRubrique() const { return FGenreRubrique; }
    const TypeDomaine& DomaineRubrique() const { return FDomaineRubrique; }
    const TypeDomaine& DomaineCoursRubrique() const { return FDomaineCoursRubrique; }
    void SetDomaineRubrique(const TypeDomaine& ADomaineRubrique) { FDomaineRubrique = ADomaineRubrique; }
    void SetDomaineCoursRubrique(const TypeDomaine& ADomaineCoursRubrique) { FDomaineCoursRubrique = ADomaineCoursRubrique; }

    // The editor shown on the rubric's line: owned, unless it is the shared editor (kept then
    // without ownership).
    IEditeurDomaineRubrique* EditeurDomaine() const { return FEditeurDomaine; }
    void SetEditeurDomaine(Possede<IEditeurDomaineRubrique> AEditeur);
    void SetEditeurDomainePartage();

    // Gives each of the six occupation grids a fresh, clear set of the base's places.
    void AllouerOccupations(TBaseXiOV& ABase);
    void LibererOZM();

    QString LibelleRubrique, ValeurTri1, ValeurTri2;
    uint32_t RangPourTri = 0;
    uint32_t NumeroRelationCours = 0;
    int32_t NombreCoursAssocies = 0;
    TypeDomaine DomaineIncomplet;
    bool EstUneInfo = false;
    TypeOccupation DisponibilitesRubrique, VoeuxRubrique, OccupationRubrique, OccupationVerrouillee,
        OccupationVerrouilleeSouple, OccupationProtegee;
    bool JoursTropDHeures = false, RubriqueProtegee = false, RubriqueHorsAffichage = false;
    uint32_t NumeroGroupe = 0;

private:
    friend class TListeRubriques;

    uint32_t FNumeroRessource;
    TypeGenreRubrique FGenreRubrique;
    TypeDomaine FDomaineRubrique, FDomaineCoursRubrique;
    IEditeurDomaineRubrique* FEditeurDomaine = nullptr;
    Possede<IEditeurDomaineRubrique> FEditeurPossede;
};

using TRubriqueDynArray = std::vector<TRubrique*>;

// The rubrics of the sheet, one sorted list per kind. Order within a kind: ValeurTri1,
// ValeurTri2 (case counts), RangPourTri, LibelleRubrique, the resource, and for rooms compared
// within one course the course relation; two rubrics equal in this order are the same rubric.
// The list owns its rubrics.
class TListeRubriques
{
public:
    TListeRubriques() = default;
    TListeRubriques(const TListeRubriques&) = delete;
    TListeRubriques& operator=(const TListeRubriques&) = delete;

    // Equal rubrics stay apart instead of being merged.
    bool FAvecDoublons = false;

    // Takes the rubric: inserted at its place, or merged into the equal one (and freed).
    void InsererElement(Possede<TRubrique> ARubrique, const TypeDomaine& ADomainePotentielFiche,
                        bool AMultiCours);
    // Takes that very rubric out of its list and hands it back; none when the list does not hold it.
    Possede<TRubrique> ExtraireElement(TRubrique* ARubrique);
    // Merges the room rubrics that differ only by their course relation.
    void SupprimerDoublons(const TypeDomaine& ADomainePotentielFiche);

    // The first rubric of the kind for the resource, whatever its relation; none when absent.
    TRubrique* ChercherRubrique(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource) const;
    // Its position in its kind from 1; 0 when none.
    uint32_t ChercherNumeroRubriqueDansGenre(TypeGenreRubrique AGenreRubrique, uint32_t ANumeroRessource) const;
    // The position from 1 of that very rubric in its kind; 0 when absent.
    uint32_t NumeroDeLaRubriqueDansLeGenre(const TRubrique* ARubrique) const;
    // The rubric at position ANumero (from 1) across all kinds in kind order; none beyond.
    TRubrique* RubriqueNumero(uint32_t ANumero) const;
    TRubrique* RubriqueNumeroDuGenre(uint32_t ANumero, TypeGenreRubrique AGenre) const;
    uint32_t NombreRubriques() const;
    uint32_t NombreRubriquesDuGenre(TypeGenreRubrique AGenre) const;
    TRubriqueDynArray ListeRubriques() const;
    TRubriqueDynArray ListeRubriquesDuGenre(TypeGenreRubrique AGenre) const;

    // The order of two rubrics of one kind: negative, 0 or positive.
    static int32_t Comparer(const TRubrique& A, const TRubrique& B, bool AMultiCours);

private:
    using TListe = std::vector<Possede<TRubrique>>;
    // Whether Comparer would find the two rubrics of one kind equal, told without collating:
    // false when a text differs, even if it collates equal.
    static bool MemesCles(const TRubrique& A, const TRubrique& B, bool AMultiCours);
    // The first position whose rubric does not sort below ARubrique; AEgale when it is equal.
    size_t Chercher(const TListe& AListe, const TRubrique& ARubrique, bool AMultiCours, TRubrique*& AEgale) const;
    TListe& Liste(TypeGenreRubrique AGenre) { return FStockageParGenre[size_t(AGenre)]; }
    const TListe& Liste(TypeGenreRubrique AGenre) const { return FStockageParGenre[size_t(AGenre)]; }

    // How many rubrics of the kind a resource has, and the rubric when it has one: the sheet asks
    // for a resource's rubric at each course it loads, and a walk of the kind for each would cost
    // the courses times the rubrics. With two or more (rooms kept apart by relation) the walk
    // still finds the first.
    struct TParRessource
    {
        uint32_t Nombre = 0;
        TRubrique* Seule = nullptr;
    };
    void NoterAjout(TRubrique& ARubrique);
    void NoterRetrait(const TRubrique& ARubrique);
    // Null when the resource has no rubric of the kind or more than one.
    const TParRessource* ParRessource(TypeGenreRubrique AGenre, uint32_t ANumeroRessource) const;

    std::array<TListe, NombreGenresRubrique> FStockageParGenre;
    std::array<std::unordered_map<uint32_t, TParRessource>, NombreGenresRubrique> FParRessource;
};

} // namespace orv
