/*
 * Builds a function that shows a waiting box around a piece of work and hides it through a local
 * destructor, on normal end and on exception.
 */
#include "runtime/application/AvecPatience.h"

#include "platform/rtl/Possede.h"
#include "runtime/application/Dialogues.h"

#include <memory>

namespace orv {

TAvecPatience AvecPatienceDes(IDialoguesApplication& ADialogues)
{
    return [&ADialogues](const QString& ATexte, const std::function<void()>& ATravail) {
        // Declared before masquage, so destroyed after it: the box is hidden first, then released.
        const Possede<IFichePatience> patience =
            ADialogues.CreerFichePatience(ATexte, QString(), false, false, false);
        if (patience)
            patience->Afficher();
        // The box must not stay up over a work that raised.
        struct TMasquage
        {
            IFichePatience* Fiche;
            ~TMasquage()
            {
                if (Fiche)
                    Fiche->Masquer();
            }
        } masquage{patience.get()};
        ATravail();
    };
}

} // namespace orv
