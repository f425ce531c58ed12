#include "users/parametres/ParametresUtilisateurSelectionTri.h"

namespace orv {

void TParametresUtilisateurSelectionTri::SetRangTri1SelectionMatiere(uint32_t ARang)
{
    FSontModifies = FSontModifies || ARang != FRangTri1SelectionMatiere;
    FRangTri1SelectionMatiere = ARang;
}

void TParametresUtilisateurSelectionTri::SetRangTri2SelectionMatiere(uint32_t ARang)
{
    FSontModifies = FSontModifies || ARang != FRangTri2SelectionMatiere;
    FRangTri2SelectionMatiere = ARang;
}

} // namespace orv
