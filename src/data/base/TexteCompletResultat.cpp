/*
 * Flattens one level of a result tree into a single string; the children of sub-results are not
 * visited.
 */
#include "data/base/TexteCompletResultat.h"

#include "core/serialisation/Resultat.h"
#include "data/base/Messages.h"

namespace orv {

QString TexteCompletResultat(IResultat* AResultat)
{
    if (!AResultat)
        return QString();
    const QString finLigne = QStringLiteral("\r\n");
    QString texte = AResultat->GetStrMessage();
    const IResultats fils = AResultat->Fils();
    if (fils.isEmpty())
        return texte;
    texte += finLigne + finLigne + base::MsgDetail + finLigne;
    // A null entry still adds its line break, so it shows as a blank line.
    for (const IPtr<IResultat>& f : fils)
        texte += finLigne + (f ? f->GetStrMessage() : QString());
    return texte;
}

} // namespace orv
