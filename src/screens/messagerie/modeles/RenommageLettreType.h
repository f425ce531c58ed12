#pragma once
// The renaming of a letter template from its label cell: the file name a label gives (the
// characters a file name cannot hold removed, trimmed, ".COU" added), and the outcome of a
// rename: nothing for the same label, refused when another template already has that file name
// or the service could not rename the file, with the reason to tell the user.
//
//   const TypeIssueRenommage r = RenommerLettreType(lettre.Libelle, nomActuel, saisie, nomPris, renommer);
//   if (!r.Message.isEmpty()) alerte(r.Message);
//
// Threads: any (reads the translations).

#include <QString>

#include <functional>

namespace orv {

QString NomFichierLettreType(const QString& ALibelle);

enum class TypeResultatRenommage : uint8_t { RR_Inchange, RR_Renomme, RR_NomPris, RR_Introuvable };

struct TypeIssueRenommage
{
    TypeResultatRenommage Resultat = TypeResultatRenommage::RR_Inchange;
    // The label the template now has (the text entered on success).
    QString Libelle;
    // What to tell the user on a refusal; empty otherwise.
    QString Message;
};

// ALibelleActuel and ANomFichierActuel: the template's; ANomPris tells whether a template already
// uses a file name; ARenommer asks the service to rename the file (false: refused).
TypeIssueRenommage RenommerLettreType(const QString& ALibelleActuel, const QString& ANomFichierActuel,
                                      const QString& ASaisie, const std::function<bool(const QString&)>& ANomPris,
                                      const std::function<bool(const QString&)>& ARenommer);

} // namespace orv
