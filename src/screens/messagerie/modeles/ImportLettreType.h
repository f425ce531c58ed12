#pragma once
// The import of a letter-template file ("*.COU"): the letter it holds read (its recipient kind,
// category and label), named after the template of the same kind and category whose file has that
// name, then stored again as the file of the template of that label and kind when its file is
// missing, refused when that template already has its file (nothing is overwritten), or made a
// new user template otherwise.
//
//   const uint32_t n = ImporterFichiersLettresTypes(monde, monde.ChoisirFichiersLettres());
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

#include <cstdint>

namespace orv {

struct IMondeModelesMessages;

// True when the file's letter was stored or made a template; an unreadable file, an unreadable
// letter, a recipient kind or category no template can have, or a name longer than 255
// characters is not imported.
bool RecupererFichierLettreType(IMondeModelesMessages& AMonde, const QString& AChemin);
// Each file imported in turn (a failure does not stop the others); the number imported.
uint32_t ImporterFichiersLettresTypes(IMondeModelesMessages& AMonde, const QStringList& AChemins);

} // namespace orv
