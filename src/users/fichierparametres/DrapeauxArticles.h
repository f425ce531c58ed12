#pragma once
// The article flags of the user's settings file: which resource relations, courses, students
// and booking requests are extracted, which programmes are unfolded, and the families of each
// course. Five lists, each the table's number of articles then one entry per article in number
// order (ident, flag; courses also their families' byte).
//
// Reading applies them to the base: a relation takes its flag when the file names it, then the
// relations of the components of each resource follow whether it is unfolded and the partitions
// whether their class is; a course the file names takes its flag with its whole family (a child
// course is left to its parent) and its families; a course, student, request or programme the
// file does not name comes out extracted (unfolded), a course without families; every course's
// period state is computed again. The unfolding, the family and the period are the extraction
// rules' (ISuiteDrapeauxArticles); without them the flags are stored as read.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <unordered_map>

namespace orv {

class TBaseXiOV;
class TParametresUtilisateur;
struct IFormatter;
struct ISuiteDrapeauxArticles;

// One list as read: ident → flag and, for courses, families' byte. Looked up by ident once per
// article of the table; a hash keeps the reading linear where a tree's scattered nodes made the
// lookups of a large base miss the caches.
struct TypeDrapeauArticle
{
    bool Drapeau = false;
    uint8_t Familles = 0;
};
using TDrapeauxLus = std::unordered_map<uint32_t, TypeDrapeauArticle>;

// The lists of the base's tables, as read (an absent list, as an old file may have, is left
// empty: every article takes the flag of an absent one, relations keep theirs).
struct TListesDrapeauxLus
{
    TDrapeauxLus Relations;
    TDrapeauxLus Cours;
    TDrapeauxLus Eleves;
    TDrapeauxLus Demandes;
    TDrapeauxLus Programmes;
};

void EcrireDrapeauxArticles(const TBaseXiOV& ABase, IFormatter* AFormatter);
// The base is the settings' own; ASuite may be null.
void LireDrapeauxArticles(TParametresUtilisateur& AParametres, IFormatter* AFormatter, ISuiteDrapeauxArticles* ASuite);
// What both readers share: the lists applied to the base in the order above.
void AppliquerDrapeauxLus(TParametresUtilisateur& AParametres, const TListesDrapeauxLus& ALus,
                          ISuiteDrapeauxArticles* ASuite);

} // namespace orv
