// The process-wide link to the running in-place editor: one input at a time, on the interface
// thread.

#include "controls/listes/SaisieDynamique.h"

#include <utility>

namespace orv {

namespace {

// One instance serves all the functions below, so a registered editor, a replaced test and the
// flags last until they are set again.
struct TEtatSaisieDynamique
{
    IControleDynamiqueSaisie* Controle = nullptr;
    TFctSaisieDynamiqueEnCours Test;
    uint32_t Indicateurs = 0;
};

// The static local is built at the first call, so these functions work even from another file's
// static initialiser.
TEtatSaisieDynamique& Etat()
{
    static TEtatSaisieDynamique e;
    return e;
}

} // namespace

void DefinirControleDynamiqueSaisie(IControleDynamiqueSaisie* AControle)
{
    Etat().Controle = AControle;
}

IControleDynamiqueSaisie* ControleDynamiqueSaisie()
{
    return Etat().Controle;
}

void DefinirSaisieDynamiqueEnCours(TFctSaisieDynamiqueEnCours AFonction)
{
    Etat().Test = std::move(AFonction);
}

bool SaisieDynamiqueEnCours()
{
    // An installed test decides alone: Controle is not looked at and may be null while the answer
    // is true.
    if (Etat().Test)
        return Etat().Test();
    return Etat().Controle && Etat().Controle->EstVisible();
}

uint32_t& IndicateursSaisieDynamique()
{
    return Etat().Indicateurs;
}

bool TerminerSaisieDynamique(bool AAnnuler)
{
    const bool enCours = SaisieDynamiqueEnCours();
    // The assignment replaces the whole set, so SaisieErreurAffichee is dropped too: cancelling
    // leaves 1 + 2 = 3, validating 1 + 8 + 16 = 25.
    if (enCours)
        IndicateursSaisieDynamique() = AAnnuler ? SaisieTerminee | SaisieAnnulee
                                                : SaisieTerminee | SaisieParToucheValidation | SaisieParSortie;
    return enCours;
}

} // namespace orv
