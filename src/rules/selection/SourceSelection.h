#pragma once
// What the row builds of the selection dialog read of the open base, and what they read of the
// course sheet being edited. The builds take both through a context, so that the dialog, the
// pickers, the tests and the benchmarks hand in their own.
//
// Lists of articles come in the order the builds walk them (subjects by name, resources of a
// genre by genre, name and code); the first one of each list is the table's empty article.
//
// The rows of the shared selection dialog (`rules/selection`) are built from two narrow views
// handed in on a context (`TContexteSelection`): what they read of the open base
// (`ISourceSelection`, answered over the in-memory tables by `TSourceSelectionBase`, whose
// user-layer parts, such as visibility, extracted subjects and the public's teaching team, are
// hooks) and what they read of the course sheet being edited (`IEntreeFicheSelection`: the free
// classification of the sheet's courses per resource, the resource being replaced, the creation
// form's rubric, site and weekly excesses), which the course-sheet and creation-form libraries
// answer and the tests fake. The row table `TXiSelection`, the 13 per-kind option records and the
// open rubrics live in one `TEtatSelection` its owner hands in (the program's, made by the start-up
// with its dialog; a test's own), whose options go back to their defaults through
// `ReinitialiserOptionsSelection`, called before each base load. The
// sort menu and families tree are plain data the dialog turns into widgets. Teaching teams
// (`TEquipePedagogique`) read `ISourceEquipePedagogique` the same way (`TSourceEquipeBase` over the
// base).

#include "domain/enums/Enumerations.h"

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

namespace orv {

using TNumerosSelection = std::vector<uint32_t>;

class ISourceSelection
{
public:
    virtual ~ISourceSelection() = default;

    // Subjects, by name (or by code), the empty subject first.
    virtual TNumerosSelection MatieresParNom() = 0;
    virtual TNumerosSelection MatieresParCode() = 0;
    virtual QString LibelleMatiere(uint32_t AMatiere) = 0;
    virtual QString CodeMatiere(uint32_t AMatiere) = 0;
    // Visible for the user's data filtering; among the user's extracted subjects.
    virtual bool MatiereVisible(uint32_t AMatiere) = 0;
    virtual bool MatiereExtraite(uint32_t AMatiere) = 0;
    // The subjects linked to a teacher.
    virtual TNumerosSelection MatieresDuProfesseur(uint32_t AProfesseur) = 0;
    // The subjects of a public's cursus: those assigned to the public, or every subject of them.
    virtual TNumerosSelection MatieresDuCursus(uint32_t APublic, bool AAffecteesAuPublic) = 0;
    // Type-ahead: the subjects from the first at or after the text (by code or by name), in order.
    virtual TNumerosSelection MatieresAPartirDe(const QString& ATexte, bool AParCode) = 0;

    // Resources of a genre by genre, name and code, the genre's empty resource first.
    virtual TNumerosSelection RessourcesDuGenre(TypeGenreRessource AGenre) = 0;
    virtual TypeGenreRessource GenreRessource(uint32_t ARessource) = 0;
    virtual QString NomRessource(uint32_t ARessource) = 0;
    // Type-ahead: the resources of the genre from the first whose name is at or after the text.
    virtual TNumerosSelection RessourcesAPartirDe(TypeGenreRessource AGenre, const QString& ATexte) = 0;
    // Hidden by the user's visibility settings while data filtering is on.
    virtual bool RessourceMasquee(uint32_t ARessource) = 0;
    // Its own relation (a part: its class's) is extracted and visualisable.
    virtual bool RessourceExtraite(uint32_t ARessource) = 0;
    virtual bool RessourceProtegee(uint32_t ARessource) = 0;
    virtual uint32_t Proprietaire(uint32_t ARessource) = 0;
    // Rank (from 1) by genre, name, first name and code; by genre, name and code.
    virtual uint32_t RangParNom(uint32_t ARessource) = 0;
    virtual uint32_t RangParGenreNomCode(uint32_t ARessource) = 0;
    // Rank of the resource's own relation in the relations by genre and name.
    virtual uint32_t RangRelationPropre(uint32_t ARessource) = 0;
    // Rooms.
    virtual int32_t EffectifSaisi(uint32_t ASalle) = 0;
    virtual int32_t NombreSalles(uint32_t ASalle) = 0;
    virtual int32_t TauxOccupation(uint32_t ASalle) = 0;
    virtual uint32_t GroupeDeSalles(uint32_t ASalle) = 0;
    virtual int32_t OrdreSite(uint32_t ASalle) = 0;
    virtual uint32_t SiteDeRessource(uint32_t ARessource) = 0;
    virtual bool ColonneSitesAffichee() = 0;
    // The head count under the head-count management over every week.
    virtual int32_t EffectifSelonGestion(uint32_t ARessource) = 0;
    // Parts (TD, option): their class, their partition, the partition's rank among the class's
    // partitions by name, the part's rank in its partition.
    virtual uint32_t ClasseDePartie(uint32_t APartie) = 0;
    virtual uint32_t PartitionDePartie(uint32_t APartie) = 0;
    virtual uint32_t RangPartition(uint32_t APartition) = 0;
    virtual uint32_t RangPartieDansPartition(uint32_t APartie) = 0;
    // A class's partitions of one genre of parts (TD or option) and a partition's parts.
    virtual TNumerosSelection PartitionsDeClasse(uint32_t AClasse, TypeGenreRessource AGenreParties) = 0;
    virtual TNumerosSelection PartiesDePartition(uint32_t APartition) = 0;
    // The resources linked to a resource (a group's classes and parts, a class's parts).
    virtual TNumerosSelection RessourcesLiees(uint32_t ARessource) = 0;
    // The TDs and options a student belongs to; whether two parts of one class are attached to
    // each other.
    virtual TNumerosSelection PartiesDEleve(uint32_t AEleve) = 0;
    virtual bool PartiesRattachees(uint32_t APartie1, uint32_t APartie2) = 0;
    // The two ends of the resource relation of a rank in the relations by genre and name.
    virtual bool RelationDeRang(uint32_t ARang, uint32_t& ARessource1, uint32_t& ARessource2) = 0;
    // Teachers linked to a subject.
    virtual bool ProfesseurDeLaMatiere(uint32_t AProfesseur, uint32_t AMatiere) = 0;
    // The teachers of a public's teaching team over every week.
    virtual TNumerosSelection EquipeDuPublic(uint32_t APublic) = 0;

    // Families: the families of a family genre by rank (from 1), their sub-families in rank
    // order, the sub-families an element is filed under, the elements of a sub-family.
    virtual TNumerosSelection FamillesDuGenre(TypeGenreFamilles AGenre) = 0;
    virtual QString NomFamille(uint32_t AFamille) = 0;
    virtual TNumerosSelection SousFamilles(uint32_t AFamille) = 0;
    virtual QString NomSousFamille(uint32_t ASousFamille) = 0;
    virtual TNumerosSelection SousFamillesDElement(uint32_t AFamille, uint32_t AElement, TypeGenreFamilles AGenre) = 0;
    virtual TNumerosSelection ElementsDeSousFamille(uint32_t AFamille, uint32_t ASousFamille,
                                                    TypeGenreFamilles AGenre) = 0;

    // Message categories in their index order (none when the letters' table is absent).
    virtual TNumerosSelection CategoriesCourriers() = 0;
    // Course types by name.
    virtual TNumerosSelection TypesDeCours() = 0;
    virtual TNumerosSelection TypesDeCoursDuCursus() = 0;
};

// What the rows read of the course sheet being edited: the sheet of the creation form (mode 1),
// of an extraction form (mode 3) or the shared one (mode 0).
class IEntreeFicheSelection
{
public:
    virtual ~IEntreeFicheSelection() = default;

    // No working sheet: every resource counts as free.
    virtual bool AvecFiche() = 0;
    virtual int32_t ModeUtilisation() = 0;
    virtual uint32_t NombreCours() = 0;
    // The sheet's courses, on their processing weeks, for which the resource is fully free and
    // those for which it is only partly free, the occupation of the resource being replaced left
    // out.
    virtual void ClasserCours(uint32_t ARessource, TNumerosSelection& ALibres, TNumerosSelection& APartiels) = 0;
    // The resource being replaced (0 none) and whether a resource still has weeks to take on the
    // selected rubric (the creation form; an extraction form while the course extraction form is
    // open, true otherwise).
    virtual uint32_t RessourceARemplacer() = 0;
    virtual bool RessourceAAjouterSurSemaines(uint32_t ARessource) = 0;
    // The creation form: its selected rubric, the chosen site of the course being created, and a
    // refresh after a choice.
    virtual uint32_t RubriqueSelectionnee() = 0;
    virtual uint32_t SiteCoursEnCreation() = 0;
    virtual void Rafraichir() = 0;
    // The sheet's weekly head count not covered by its other rooms (weeks 1 to 52; 0 unused).
    virtual std::array<uint32_t, 53> ExcedentsEffectifHebdomadaires(uint32_t ARessourceRemplacee) = 0;
    // Whether the sites of the sheet's other rooms are checked, and whether a room conflicts
    // with them on the weeks checked.
    virtual bool VerifierSitesAutresSalles() = 0;
    virtual bool SalleEnCollisionDeSite(uint32_t ASalle) = 0;
    // The sheet's single public, teacher and subject (0 when none or several).
    virtual uint32_t PublicUnique() = 0;
    virtual uint32_t ProfesseurFiche() = 0;
    virtual uint32_t MatiereFiche() = 0;
};

} // namespace orv
