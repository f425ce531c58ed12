/*
 * Computes the selection for one step of a mouse edit from the set saved at the press, not from
 * the previous step, so dragging back gives weeks their earlier state again. The masked range
 * between anchor and current week is built first, then the mode decides how it combines with the
 * saved set.
 */
#include "controls/domaine/SelectionDomaine.h"

#include <algorithm>

namespace orv {

namespace {

// The masked weeks of the range between the anchor and the week reached.
TypeDomaine PlageMasquee(const TypeEntreeSelectionDomaine& AEntree)
{
    // Ordering the ends lets a drag run backwards: anchor 10 and week 7, with week 8 outside the
    // mask, give 7, 9 and 10.
    TypeDomaine LPlage(TypeDomaine::BitsIntervalle(std::min(AEntree.Ancre, AEntree.Semaine),
                                                   std::max(AEntree.Ancre, AEntree.Semaine)));
    return LPlage & AEntree.Masque;
}

// The range added to the start set, or removed from it.
TypeDomaine Appliquer(const TypeDomaine& ADepart, const TypeDomaine& APlage, bool AAjouter)
{
    if (AAjouter)
        return TypeDomaine((ADepart.FValeur | APlage.FValeur) & TypeDomaine::Masque);
    return TypeDomaine(ADepart.FValeur & ~APlage.FValeur & TypeDomaine::Masque);
}

void BornesDifference(const TypeDomaine& A, const TypeDomaine& B, TypeResultatSelectionDomaine& AResultat)
{
    // The exclusive or leaves the weeks that differ: {3, 4} against {4, 9} gives 3 to 9, though
    // week 4 is unchanged.
    const TypeDomaine LDifference(A.Masquee() ^ B.Masquee());
    AResultat.Premiere = LDifference.PremiereSemaine();
    AResultat.Derniere = LDifference.DerniereSemaine();
}

} // namespace

TypeResultatSelectionDomaine CalculerSelectionDomaine(const TypeEntreeSelectionDomaine& AEntree)
{
    TypeResultatSelectionDomaine LResultat;
    const TypeDomaine LPlage = PlageMasquee(AEntree);
    const bool LAncreSauvee = SemaineDans(AEntree.Sauve, int32_t(AEntree.Ancre));
    switch (AEntree.Mode) {
    case TypeModeEditionCustomDomaine::meUneSeuleSemaine:
        // The anchor plays no part here, and a week outside the mask leaves the selection empty.
        if (SemaineDans(AEntree.Masque, int32_t(AEntree.Semaine)))
            LResultat.Selection.Ajouter(AEntree.Semaine);
        BornesDifference(LResultat.Selection, AEntree.Sauve, LResultat);
        return LResultat;
    case TypeModeEditionCustomDomaine::meDomaineCommeListe:
        switch (AEntree.Touches) {
        // With {3, 4} saved, anchor 4 and week 6, Ctrl removes 4 to 6 and leaves {3}, while Shift
        // adds them and gives {3, 4, 5, 6}.
        case TypeEtatTouchesDomaine::Ctrl:
            // The range is inverted against the anchor's state before the press.
            LResultat.Selection = Appliquer(AEntree.Sauve, LPlage, !LAncreSauvee);
            break;
        case TypeEtatTouchesDomaine::Shift:
            // The range takes the anchor's state.
            LResultat.Selection = Appliquer(AEntree.Sauve, LPlage, LAncreSauvee);
            break;
        default:
            LResultat.Selection = LPlage;
            break;
        }
        BornesDifference(LResultat.Selection, AEntree.Sauve, LResultat);
        return LResultat;
    default: {
        const TypeDomaine LDepart = AEntree.ParRemplacement ? DomaineVide : AEntree.Sauve;
        // The anchor's state in the starting set decides for the whole range. A replacement starts
        // empty, so its range is added.
        LResultat.Selection = Appliquer(LDepart, LPlage, !SemaineDans(LDepart, int32_t(AEntree.Ancre)));
        LResultat.Premiere = std::min(AEntree.Ancre, AEntree.Semaine);
        LResultat.Derniere = std::max(AEntree.Ancre, AEntree.Semaine);
        return LResultat;
    }
    }
}

} // namespace orv
