#pragma once
// How every list, course sheet, grid and printout shows a subject: its name by the connected
// user's label settings, its colour, its sort value under the user's sort field, its maximum
// hours per day and per week as time texts, its coefficient as printed, the profile of its owner, the subjects of the
// user's extraction, and the grouping order of the four service lists (which level of a
// service list groups by family, subject, teacher, class or room).
//
//   TContexteMatieres c{base, parametres, visibleSelonFiltrage};
//   QString nom = DonnerNomMatiereSelonParametres(c, matiere, TypeGenreAffichage::GA_Liste);
//   QString mhj = DonnerTexteMaxHeuresJour(base, matiere, false, false, QString());  // "1h30"
//   uint32_t n = NombreMatieres(c, 2);                                               // extracted
//
// A number that names no subject gives an empty text or the colour 0; nothing is raised.
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "timetable/visu/ParametresAffichage.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace orv {

class TBaseXiOV;
struct IParametresUtilisateurClient;
enum class TypeEnumereListe : uint8_t;

// What the routines read besides the base: the user's settings (labels, sort fields, the
// extracted subjects) and the visibility filter of the user's data (empty: every subject passes).
struct TContexteMatieres
{
    TBaseXiOV& Base;
    IParametresUtilisateurClient& Parametres;
    std::function<bool(uint32_t AMatiere)> VisibleSelonFiltrage;
};

// The code, name and long label the user's labels ask for that display kind, joined by " - ".
QString DonnerNomMatiereSelonParametres(const TContexteMatieres& AContexte, uint32_t AMatiere, TypeGenreAffichage AGenre);
// The same for the subject the subject table's cursor stands on.
QString DonnerNomMatiereCourante(const TContexteMatieres& AContexte, TypeGenreAffichage AGenre);
// The subject's colour; 0 for a number that names no subject. The table's cursor stays.
TColor DonnerCouleurMatiere(TBaseXiOV& ABase, uint32_t AMatiere);
// The subject's rank in the table's order of the user's sort field for that display kind (colour,
// code, long label or name); 0 for another field. Callers sort subjects on it.
int64_t DonnerValeurTriMatiere(const TContexteMatieres& AContexte, uint32_t AMatiere, TypeGenreAffichage AGenre);
uint32_t DonnerMatiereDeValeurTri(const TContexteMatieres& AContexte, uint32_t ARang, TypeGenreAffichage AGenre);

// A count of places of the time grid as a time text: empty for 0 places or a grid without
// hours; in centi-hours "1,50", else hours, the separator (the translated hour mark when empty)
// and minutes; with AHeuresCadrees the hours take two places, a space before a single digit ("#0"
// as the list columns write them), else as many as they need.
QString TexteMaxHeuresMatiere(uint32_t APlaces, uint32_t APlacesParHeure, bool AEnCentiemes, bool AHeuresCadrees,
                              const QString& ASeparateur);
// A coefficient (in hundredths) as the subject list prints it: in the French shortest decimal
// form, "-" for 0.
QString TexteCoefficientMatiere(uint32_t ACoeffCCCA);
// The subject's maximum hours per day and per week, by the base's time grid; empty for a subject
// that does not exist or has no maximum.
QString DonnerTexteMaxHeuresJour(TBaseXiOV& ABase, uint32_t AMatiere, bool AEnCentiemes, bool AHeuresCadrees,
                                 const QString& ASeparateur);
QString DonnerTexteMaxHeuresHebdo(TBaseXiOV& ABase, uint32_t AMatiere, bool AEnCentiemes, bool AHeuresCadrees,
                                  const QString& ASeparateur);
// The name of the user group of the subject's owner; empty without owner or group.
QString DonnerNomProfilProprietaireMatiere(TBaseXiOV& ABase, uint32_t AMatiere);
// The name of the subject's owner; empty without owner.
QString DonnerNomProprietaireMatiere(TBaseXiOV& ABase, uint32_t AMatiere);

// Which subjects: those the user extracted, the others, or all; always among the subjects that
// pass the visibility filter, never the empty subject.
enum class TypeListeMatieres : uint8_t { Extraites, NonExtraites, Toutes };
// Ascending numbers.
std::vector<uint32_t> ListerNumerosMatieres(const TContexteMatieres& AContexte, TypeListeMatieres AGenre);
// 0: every subject of the base but the empty one (hidden ones too); 1: the visible subjects;
// 2: the visible extracted subjects; any other kind: 0.
uint32_t NombreMatieres(const TContexteMatieres& AContexte, int32_t AGenre);

// The grouping order of the service lists: a row per list (by subject, teacher, class, room),
// byte i the grouping of display level i + 1.
enum class TypeRegroupementService : uint8_t { Aucun, Famille, Matiere, Professeur, Diplome, Salle };
inline constexpr size_t NombreListesServices = 4;
inline constexpr size_t NombreNiveauxServices = 5;
using TOrdreRegroupementsServices = std::array<std::array<uint8_t, NombreNiveauxServices>, NombreListesServices>;
// The 1-based rank of a column of a service list in the user's column catalogue (the list kind
// and the column's name); 0 when it has none.
using TRangColonneService = std::function<uint32_t(TypeEnumereListe AListe, const char* AColonne)>;
// Writes the rows from the ranks of the service lists' columns; bytes no rule writes keep their
// value, and so do ranks beyond the row's levels. With AAfficherMatierePourServices off, the
// subject is level 2 of the list by subject.
void InitialiserOrdreRegroupementsServices(TOrdreRegroupementsServices& AOrdre, const TRangColonneService& ARang,
                                           bool AAfficherMatierePourServices);

} // namespace orv
