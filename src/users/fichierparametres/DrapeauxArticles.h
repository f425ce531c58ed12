#pragma once
// The article flags of the user's settings file: which resource relations, courses, students
// and booking requests are extracted, which programmes are unfolded, and the families of each
// course. Five lists, each the table's number of articles then one entry per article in number
// order (ident, flag; courses also their families' byte).
//
// Reading applies them to the base: a relation takes its flag when the file names it; a course
// the file names takes its flag (a child course keeps its own) and families; a course, student,
// request or programme the file does not name comes out extracted (unfolded), a course without
// families. The partitions then follow whether their class shows its parts.
//
// Threads: the user-interface thread only.

#include <cstdint>
#include <map>

namespace orv {

class TBaseXiOV;
class TStream;
struct IFormatter;

// One list as read: ident → flag and, for courses, families' byte.
struct TypeDrapeauArticle
{
    bool Drapeau = false;
    uint8_t Familles = 0;
};
using TDrapeauxLus = std::map<uint32_t, TypeDrapeauArticle>;

enum class TypeListeDrapeaux : uint8_t { Relations, Cours, Eleves, Demandes, Programmes };

void EcrireDrapeauxArticles(const TBaseXiOV& ABase, IFormatter* AFormatter);
void LireDrapeauxArticles(TBaseXiOV& ABase, IFormatter* AFormatter);
// What the readers share: one list applied to its table (an absent list, as an old file may
// have, is given as nothing read: every article takes the flag of an absent one).
void AppliquerDrapeaux(TBaseXiOV& ABase, TypeListeDrapeaux AListe, const TDrapeauxLus& ALus);
// The partitions' flags after the relations'.
void AppliquerDrapeauxPartitions(TBaseXiOV& ABase);

} // namespace orv
