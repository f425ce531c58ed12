#pragma once
// Two texts of the teacher lists: a teacher's weekly contribution summed over weeks (shown in
// hours), and the name of the teachers' family the list is grouped by.
//
//   const QString apport = TexteApportSurDomaine(professeur, semaines);
//
// Threads: the user-interface thread only.

#include <QString>

#include <cstdint>

namespace orv {

class TBaseXiOV;

struct TypeDomaine;

// The sum of the teacher's weekly contribution values over the weeks, as hours ("12h30");
// empty when the teacher has no contribution article.
QString TexteApportSurDomaine(TBaseXiOV& ABase, uint32_t AProfesseur, const TypeDomaine& ASemaines);
// The name of the teachers' family at that rank (from 1), the translated word "family" when the
// base has no teachers' family. The family cursor is kept.
QString NomFamilleProfesseursCourante(TBaseXiOV& ABase, uint32_t ARangFamille);

} // namespace orv
