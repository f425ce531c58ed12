#include "app/fichiers/MessageEchec.h"

#include "core/serialisation/CausesErreur.h"
#include "core/serialisation/Resultat.h"
#include "data/base/OutilsErreurs.h"
#include "runtime/application/Dialogues.h"

#include <exception>

namespace orv {

QString MessageEchecCourant()
{
    const std::exception_ptr courante = std::current_exception();
    try {
        std::rethrow_exception(courante);
    } catch (EResultat& e) {
        if (IPtr<IResultat> r = e.GetResultat()) {
            IPtr<IErreur> erreur = Supports<IErreur>(r);
            const QString texte = erreur ? MessageCausesDAbord(erreur.get(), QStringLiteral("\n"))
                                         : TexteCompletResultat(r.get());
            if (!texte.isEmpty())
                return texte;
        }
    } catch (...) {
    }
    return base::MessageDeException(courante);
}

} // namespace orv
