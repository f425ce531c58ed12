/*
 * Gives the establishment pages a dictionary lookup with a fallback text, and a guarded write that
 * turns a program exception into a message box and a false result.
 */
#include "screens/parametres/etablissement/MondeEtablissement.h"

#include "platform/rtl/Exception.h"
#include "screens/parametres/etablissement/TextesEtablissement.h"

namespace orv {

QString TraduireEtablissement(const IMondeEtablissement& AMonde, QStringView ACle, const QString& ADefaut)
{
    const QString texte = AMonde.Traduire(ACle);
    // A key present with an empty text counts as missing too.
    return texte.isEmpty() ? ADefaut : texte;
}

bool EcrireEtablissement(IMondeEtablissement& AMonde, const std::function<void()>& AEcriture)
{
    try {
        AEcriture();
        return true;
    } catch (const Exception& e) {
        AMonde.Alerter(textesetablissement::EcritureRefusee(e.Message()));
        return false;
    }
}

} // namespace orv
