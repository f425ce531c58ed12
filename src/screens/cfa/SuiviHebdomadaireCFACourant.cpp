#include "screens/cfa/SuiviHebdomadaireCFACourant.h"

#include "screens/cfa/FicheSuiviHebdomadaireCFA.h"

namespace orv {

namespace {

TFicheSuiviHebdomadaireCFA* SuiviEntre()
{
    TFicheSuiviHebdomadaireCFA* f = TFicheSuiviHebdomadaireCFA::Instance();
    return f && f->Actif() ? f : nullptr;
}

} // namespace

bool SuiviHebdomadaireCFAAffiche()
{
    return SuiviEntre() != nullptr;
}

bool LignesSuiviHebdomadaireCFASelectionnees()
{
    const TFicheSuiviHebdomadaireCFA* f = SuiviEntre();
    return f && f->LignesSelectionnees();
}

bool AffecterApportSuiviHebdomadaireCFA()
{
    TFicheSuiviHebdomadaireCFA* f = SuiviEntre();
    if (!f)
        return false;
    f->AffecterApportSemainesSelectionnees();
    return true;
}

} // namespace orv
