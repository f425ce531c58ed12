#include "core/serialisation/StatutResultat.h"

#include "core/serialisation/Resultat.h"
#include "platform/rtl/RefusCumules.h"

#include <QStringList>

namespace orv {

namespace {

// The distinct messages of the deepest errors under AResultat, in the order met: a child in error
// gives the reasons of its own children in error, else its own message. An array operation's
// account and a single article's refusal both carry a general text ("Erreur(s) lors de…") above
// the article's own reason, so the deepest text is the one that says why. Answers whether any
// reason was met below AResultat, also one already kept (two articles refused for one reason).
bool AjouterRaisons(IResultat& AResultat, QStringList& ARaisons)
{
    bool trouvee = false;
    for (const IPtr<IResultat>& f : AResultat.Fils()) {
        if (!f || !f->GetEstUneErreur())
            continue;
        if (AjouterRaisons(*f, ARaisons)) {
            trouvee = true;
            continue;
        }
        if (const QString m = f->GetStrMessage().trimmed(); !m.isEmpty()) {
            AjouterRaisonDistincte(ARaisons, m);
            trouvee = true;
        }
    }
    return trouvee;
}

} // namespace

TStatut StatutDeResultat(IResultat* AResultat, const QString& AParDefaut)
{
    if (!AResultat || !AResultat->GetEstUneErreur())
        return TStatut::Succes();
    return StatutDeRefus(*AResultat, AParDefaut);
}

TStatut StatutDeRefus(IResultat& AResultat, const QString& AParDefaut)
{
    QStringList raisons;
    (void)AjouterRaisons(AResultat, raisons);
    if (!raisons.isEmpty())
        return TStatut::Echec(raisons.join(QStringLiteral("\r\n")));
    const QString message = AResultat.GetStrMessage().trimmed();
    return TStatut::Echec(message.isEmpty() ? AParDefaut : message);
}

} // namespace orv
