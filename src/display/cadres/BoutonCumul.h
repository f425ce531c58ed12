#pragma once
// The cumulation button of a list grouped under families (the resource, student, absence, cursus
// and module lists): down while the rows stand under the headings of the grouping family, its hint
// saying what a click does. PoserBoutonCumul enables it while there are families to group by;
// without any, rows under headings go back to a plain list and the world is told so.
//
//   PoserBoutonCumul(*FBtnCumul, !FMonde.Familles().empty(), FSurAffichageCumulRubriques, FMonde);
//   MontrerBoutonCumul(*FBtnCumul, FSurAffichageCumulRubriques);   // after a click switched it
//   if (BasculerCumul(*FBtnCumul, enCours, parCumul, FSurAffichageCumulRubriques, FMonde))
//       …   // the rows rebuilt, under headings or plain
//
// TBouton answers SetDown, setEnabled and setToolTip (the skinned flat button); TMonde answers
// DefinirAffichageParCumul.
// Threads: the user-interface thread only.

#include "runtime/traduction/Dictionnaire.h"

namespace orv {

template <class TBouton>
void MontrerBoutonCumul(TBouton& ABouton, bool ASurCumul)
{
    ABouton.SetDown(ASurCumul);
    ABouton.setToolTip(Txt_(ASurCumul ? u"EcrListeAffichageParListeSimple" : u"EcrListeAffichageParCumulRubrique"));
}

template <class TBouton, class TMonde>
void PoserBoutonCumul(TBouton& ABouton, bool AAvecFamilles, bool& ASurCumul, TMonde& AMonde)
{
    ABouton.setEnabled(AAvecFamilles);
    if (!AAvecFamilles && ASurCumul) {
        ASurCumul = false;
        AMonde.DefinirAffichageParCumul(false);
    }
    MontrerBoutonCumul(ABouton, AAvecFamilles && ASurCumul);
}

// A click on the button. ASaisieNonTerminee: the input under way could not be ended, the button
// goes back as it was and false is answered. Otherwise the rows go under the family headings, or
// back to a plain list, the other way from AParCumul (how the table shows them now); the world is
// told, the button shows it, and true asks the caller to rebuild its rows.
template <class TBouton, class TMonde>
bool BasculerCumul(TBouton& ABouton, bool ASaisieNonTerminee, bool AParCumul, bool& ASurCumul, TMonde& AMonde)
{
    if (ASaisieNonTerminee) {
        ABouton.SetDown(ASurCumul);
        return false;
    }
    ASurCumul = !AParCumul;
    AMonde.DefinirAffichageParCumul(ASurCumul);
    MontrerBoutonCumul(ABouton, ASurCumul);
    return true;
}

} // namespace orv
