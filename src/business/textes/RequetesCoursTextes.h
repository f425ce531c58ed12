#pragma once
// The read-only questions that lists, grids, course sheets, printouts and exports ask about one
// course (operations of TCours): its typology and memo, the resources it uses on some weeks (for
// display, or as ranks in the display order of resources), its public (the classes, parts and
// options attending it, groups replaced by their members), the placed courses of a subject and
// the colour a course is painted in.
//
//   std::vector<uint32_t> publics = TCours::ListePublic(base, cours, semaines);
//   TColor c = TCours::GetCouleur(base, cours, ACP_Matiere, semaines);
//
// A course given by number must be a live course: the plain read of the table raises otherwise.
// Reads the base handed in and changes nothing.
// Threads: the user-interface thread only.

#include "data/sql/Couleur.h"
#include "domain/enums/Enumerations.h"
#include "values/conteneurs/RessourceEx.h"
#include "values/temps/Domaine.h"

#include <cstdint>
#include <vector>

namespace orv {

class TBaseXiOV;

// What gives a course its colour in the timetables.
enum class TypeGenreAffichageCouleurCours : uint8_t { ACP_Matiere, ACP_Typologie, ACP_Site };

inline constexpr TColor CouleurBlanche = 0x00FFFFFF;

namespace TCours {

uint32_t GetNumeroTypologie(TBaseXiOV& ABase, uint32_t ANumeroCours);
uint32_t GetNumeroMemo(TBaseXiOV& ABase, uint32_t ANumeroCours);
// The resources of the course of those genres whose relation meets the weeks (the weeks
// themselves for a mobile course, else their meeting with the course's weeks); sorted by genre,
// name, first name and code when asked, else in the query's order.
std::vector<uint32_t> ListeRessourcesDeCoursNumeroPourAffichage(TBaseXiOV& ABase, uint32_t ANoCours,
                                                                const TypeListeGenreRessource& AListeGenre,
                                                                const TypeDomaine& ADomaineTraitement,
                                                                bool ATrierSelonIndexParGenreEtNomEtPrenomEtCode);
// The same resources as their ranks in that order, ascending, once.
std::vector<uint32_t> ListeRangRessourcesDeCoursNumero(TBaseXiOV& ABase, uint32_t ANoCours,
                                                       const TypeListeGenreRessource& AListeGenre,
                                                       const TypeDomaine& ADomaineTraitement);
// The classes, parts and options of the relations meeting the weeks, groups replaced by their
// members; ascending, once.
std::vector<uint32_t> ListePublic(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeDomaine& ADomaine);
// The placed courses (not parents; imposed or placed) of the subject, ascending.
std::vector<uint32_t> GetTableauCoursDeMatiere(TBaseXiOV& ABase, uint32_t ANumeroMatiere);
// The subject's colour, the typology's, or the site's on the weeks; white for any other mode.
TColor GetCouleur(TBaseXiOV& ABase, uint32_t ANumeroCours, TypeGenreAffichageCouleurCours AAffichageCouleurDansPlanning,
                  const TypeDomaine& ADomaine);
// As GetCouleur, the subject being the one ARessourceEx sees for the course (its personal subject).
TColor GetCouleurPersonnalisee(TBaseXiOV& ABase, uint32_t ANumeroCours, const TypeRessourceEx& ARessourceEx,
                               TypeGenreAffichageCouleurCours AAffichageCouleurDansPlanning, const TypeDomaine& ADomaine);

} // namespace TCours

} // namespace orv
