#pragma once
// The names of resources as the connected user chose to see them: for each category (teachers,
// classes with their parts, groups, rooms) and each place (lists, course sheet, grids), the
// label fields of the user's settings pick the pieces of the name, which the display queries
// of the base compose with the separator " - ". Several names of one genre are sorted by the
// user's sort field of the same category and place.
//
// The variants adjust the fields before composing: a class variant drops the class part
// (PAI_Diplome), a part without partition also drops the partition; without angle brackets
// PAI_SansChevrons is added. Teachers and rooms have no angle brackets of their own.
//
//   TNomsRessources noms(base, parametres);
//   noms.NomRessource(td, false, TypeGenreAffichage::GA_Liste);     // "G1" rather than "<6A> G1"
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;
struct TypeRessource;
enum class TypeCategorieRessource : uint8_t;

class TNomsRessources
{
public:
    TNomsRessources(TBaseXiOV& ABase, const IParametresUtilisateurClient& AParametres);

    // By the resource's genre; empty for a resource that does not exist.
    QString NomRessource(uint32_t ARessource, bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    // Names of resources of one genre, sorted by the user's sort field, joined by the query.
    QString NomsRessources(const std::vector<uint32_t>& ARessources, TypeGenreRessource AGenreRessource,
                           bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    // The list names, with angle brackets, joined by ", ".
    QString ListeNomsRessources(const std::vector<uint32_t>& ARessources) const;

    QString NomEnseignant(uint32_t AProfesseur, TypeGenreAffichage AGenre) const;
    QString NomClasse(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    // In the list: a TD or an option without its class and without angle brackets.
    QString NomClasseSelonGenre(uint32_t AClasse) const;
    QString NomClasseVariante(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    QString NomPartieSansPartition(uint32_t AClasse, bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    QString NomGroupe(uint32_t AGroupe, bool AAvecChevrons, TypeGenreAffichage AGenre) const;
    QString NomSalle(uint32_t ASalle, TypeGenreAffichage AGenre) const;

    // The subjects linked to the resource, by the subjects' list labels and sort field.
    QString NomsMatieresDeRessource(uint32_t ARessource) const;
    // The diplomas a teacher teaches: a group by the groups' list labels, the others by the
    // classes', joined by ", ".
    QString TexteDiplomesEnseignant(uint32_t AProfesseur) const;
    // The resource's sub-families in the family of the user's current rank for its kind
    // (teachers, rooms, classes and the others), joined by ", ".
    QString TexteFamillesRessource(uint32_t ARessource) const;

    // The texts of a resource's first and second list columns: the piece the user sorts that
    // category and place by (code, long label or site) then the name; the name then the code
    // for any other sort field.
    std::pair<QString, QString> LibellesRessourceSelonChampsTri(uint32_t ARessource, TypeGenreAffichage AGenre) const;
    // Whether the resource's sub-items are unfolded in the lists (a class by its extracted
    // partitions when the list shows them, else by its extracted part rows).
    bool RessourceEstDeployee(uint32_t ARessource, bool AAvecPartitions) const;
    bool RessourceCouranteEstDeployee(bool AAvecPartitions) const;

    // The label fields of a category and place, without angle brackets when asked.
    TypeParametresAffichage Parametres(TypeCategorieRessource ACategorie, TypeGenreAffichage AGenre,
                                       bool AAvecChevrons = true) const;

private:
    QString NomClasseSelonParametres(uint32_t AClasse, TypeParametresAffichage AParametres) const;

    TBaseXiOV& FBase;
    const IParametresUtilisateurClient& FParametres;
};

// The category of a resource genre: teachers, classes (classes, TD, options), groups, rooms;
// CR_Diplomes for the others.
TypeCategorieRessource CategorieDeGenreRessource(TypeGenreRessource AGenre);

// The count of a list's selection with its word: "3 " and the plural word for the modules,
// teachers, students, rooms and cursus lists; for the classes list the numbers of classes, TD
// and options of the selection (the classes alone when asked); for the groups list the groups
// and the components ("%d %s, %d %s", groups first); "???" for another list.
QString TexteNombreElementsDuGenreListe(TypeGenreListe AGenreListe, const std::vector<TypeGenreRessource>& ASelection,
                                        bool AClassesSeules = false);

// The row total of a resource in the occupancy list of the display "OCCUPATION", nothing when
// it has no row; an empty function when another display is current.
using TTotalOccupation = std::function<std::optional<int32_t>(uint32_t)>;
inline constexpr int32_t OccupationSansLigne = 2147483647;

// The occupation shown for a resource: on the display "OCCUPATION" its row total
// (OccupationSansLigne without a row), elsewhere its occupation over the period.
int32_t ValeurOccupationRessource(uint32_t ANumero, const TypeRessource& ARessource,
                                  const TTotalOccupation& ATotalOccupation);

// A teacher's hours beyond his service: (weighted occupation − service, in minutes) × 100 / 60,
// that is centi-hours as a real number; its text in whole centi-hours ("1250") or in hours and
// minutes ("12h30").
double HeuresAuDelaDuServiceEnseignant(const TypeRessource& AProfesseur);
QString TexteHeuresAuDelaDuService(const TypeRessource& AProfesseur, bool AEnCentiemes);

} // namespace orv
