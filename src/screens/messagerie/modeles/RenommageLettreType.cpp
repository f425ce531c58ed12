/*
 * Turns an entered label into a file name, then passes through the checks in order: same label,
 * name already taken, service refusal. Each early return keeps the current label in the result,
 * and only success replaces it.
 */
#include "screens/messagerie/modeles/RenommageLettreType.h"

#include "platform/rtl/Format.h"
#include "runtime/traduction/Dictionnaire.h"

namespace orv {

QString NomFichierLettreType(const QString& ALibelle)
{
    static const QString interdits = QStringLiteral("?*,\"~/\\<>:|");
    QString nom;
    nom.reserve(ALibelle.size());
    for (const QChar c : ALibelle)
        if (!interdits.contains(c))
            nom.append(c);
    // Trimmed after the removal, so spaces uncovered by it go too: " ?* " ends as ".COU".
    return nom.trimmed() + QStringLiteral(".COU");
}

TypeIssueRenommage RenommerLettreType(const QString& ALibelleActuel, const QString& ANomFichierActuel,
                                      const QString& ASaisie, const std::function<bool(const QString&)>& ANomPris,
                                      const std::function<bool(const QString&)>& ARenommer)
{
    TypeIssueRenommage r;
    r.Libelle = ALibelleActuel;
    if (ASaisie == ALibelleActuel)
        return r;
    const QString nom = NomFichierLettreType(ASaisie);
    // Asked before ARenommer, so the service gets no request for a name already in use.
    if (ANomPris(nom)) {
        r.Resultat = TypeResultatRenommage::RR_NomPris;
        r.Message = Txt_(u"SupConstLettreTypeDejaPresente");
        return r;
    }
    if (!ARenommer(nom)) {
        r.Resultat = TypeResultatRenommage::RR_Introuvable;
        r.Message = Format(Txt_(u"SupConstLettreTypeIntrouvable"), {ANomFichierActuel});
        return r;
    }
    r.Resultat = TypeResultatRenommage::RR_Renomme;
    r.Libelle = ASaisie;
    return r;
}

} // namespace orv
