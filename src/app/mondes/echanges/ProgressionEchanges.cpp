/*
 * Runs the work between showing and hiding the window; the hiding sits in the destructor of
 * masquer, declared after boite and so destroyed while boite still holds the window.
 */
#include "app/mondes/echanges/ProgressionEchanges.h"

#include "runtime/application/Progression.h"
#include "runtime/patience/PatienceSkinnee.h"

namespace orv {

void AvecProgressionEchange(const QString& ATitre, const std::function<void(IProgression*)>& ATravail)
{
    const IPtr<IProgression> boite = CreerPatienceSkinnee(ATitre, SXPOPourcentageProgression);
    if (boite)
        boite->Afficher();
    struct TMasquer
    {
        IProgression* Boite;
        ~TMasquer()
        {
            if (Boite)
                Boite->Masquer();
        }
    } masquer{boite.get()};
    ATravail(boite.get());
}

} // namespace orv
