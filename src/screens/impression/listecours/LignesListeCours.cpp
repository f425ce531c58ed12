/*
 * Turns the list's elements into rows in the order given, adding headings directly and courses
 * through one constructor shared by the whole run.
 */
#include "screens/impression/listecours/LignesListeCours.h"

namespace orv {

bool TLignesListeCours::Construire(TTableImpressionCours& ATable, const TypeReglagesLignesCours& AReglages,
                                   const std::vector<TypeElementListeCours>& AElements, ISourceLignesCours& ASource,
                                   const std::function<bool()>& AAvancer)
{
    ATable = TTableImpressionCours{};
    TConstructeurLignesCours constructeur(ATable, AReglages);
    for (const TypeElementListeCours& e : AElements) {
        if (e.Cumul) {
            AjouterLigneCumulCours(ATable, e.Intitule);
            continue;
        }
        constructeur.AjouterCours(ASource.Cours(e.Cours), ASource.Details(e.Cours));
        // Asked after the course's rows are added, so a stopped run leaves them in the table.
        if (AAvancer && !AAvancer())
            return false;
    }
    return true;
}

} // namespace orv
