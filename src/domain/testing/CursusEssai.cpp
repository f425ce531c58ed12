/*
 * Ties the cursus and module genres to their tables first, then hands all eleven curriculum tables
 * to the courses helper's Preparer in a single list.
 */
#include "domain/testing/CursusEssai.h"

namespace orv::test {

TTablesCursusEssai::TTablesCursusEssai()
{
    C.InfoParGenre.Declarer(TypeInfoGenreApport(), uint32_t(TypeGenreApport::ApportCursus), &Cursus);
    C.InfoParGenre.Declarer(TypeInfoGenreApport(), uint32_t(TypeGenreApport::ApportModule), &Modules);
    C.Preparer({&Cursus, &Modules, &Libelles, &MatieresCursus, &CursusModules, &Apports, &RessourcesCursus,
                &Personnalisations, &Programmes, &Contenus, &CoursCursus});
}

TTablesCursusEssai::~TTablesCursusEssai() = default;

} // namespace orv::test
