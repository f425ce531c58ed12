#pragma once
// The settings block of the user's settings file (current layout, from 8.0.0): every value of
// TParametresUtilisateur in a fixed order, in the formatter's encodings, then the sort columns,
// the course-creation choice, the property-tree blocks (labels, sort fields, display states,
// colours) and the extracted items as ident lists. The reader skips the values the file's
// version does not hold and leaves them at what they were.
//
// Threads: the user-interface thread only.

namespace orv {

class TParametresUtilisateur;
class TVisibilites;
struct IFormatter;
struct TypeVersionParametres;

// The rows the version holds (the program writes its own version; older layouts are written
// for the tests of the reader's version rules).
void EcrireBlocParametres(const TParametresUtilisateur& AParametres, const TVisibilites& AVisibilites,
                          IFormatter* AFormatter, const TypeVersionParametres& AVersion);
// A short read or an ordinal out of range raises the formatter's error.
void LireBlocParametres(TParametresUtilisateur& AParametres, const TVisibilites& AVisibilites, IFormatter* AFormatter,
                        const TypeVersionParametres& AVersion);

} // namespace orv
