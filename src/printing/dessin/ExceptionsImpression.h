#pragma once
// The print failures, one family, and the one call every print command ends with when a print,
// a preview or an export raised: TExceptionImpression::Traiter shows the right message and says
// whether the failure was a print failure at all (when it was not, the command lets it go on).
//
//   try { cible.Lancer(); }
//   catch (const std::exception& e) {
//       if (!TExceptionImpression::Traiter(e))
//           throw;
//   }

#include "platform/rtl/Exception.h"

#include <QString>

#include <exception>

namespace orv {

// Abandoned without a message.
ORV_DECLARER_EXCEPTION(EAbortImpression, EAbort)
// A printable abandons the current source; the report goes on with the next one.
ORV_DECLARER_EXCEPTION(EAbortImpressionSource, EAbortImpression)
// Internal print errors (a block asked for while one is reserved).
ORV_DECLARER_EXCEPTION(EExceptionImpression, Exception)
// The user interrupted the printing, or refused a large job.
ORV_DECLARER_EXCEPTION(EExceptionImpressionInterruption, EExceptionImpression)
// A failure whose message is meant for the user.
ORV_DECLARER_EXCEPTION(EExceptionImpressionAnnoncee, EExceptionImpression)
// Not enough room on the page for what must be printed.
ORV_DECLARER_EXCEPTION(EExceptionImpressionImpossibleEspace, EExceptionImpressionAnnoncee)
// An element that cannot be printed; the report skips it silently.
ORV_DECLARER_EXCEPTION(EExceptionImpressionErreur, EExceptionImpressionAnnoncee)

// Nothing was printed: "Aucune donnée à imprimer !".
class EExceptionImpressionAucuneDonnee : public EExceptionImpressionAnnoncee
{
public:
    EExceptionImpressionAucuneDonnee();
    const char* NomClasse() const override { return "EExceptionImpressionAucuneDonnee"; }
};

namespace TExceptionImpression {

// True when the exception is a print failure it handled (its message shown when it has one for
// the user); false, showing nothing, for any other exception, the base print error included.
bool Traiter(const std::exception& E);
// The program's information box with a single OK button.
void AfficherMessage(const QString& AMessage, const QString& ATitre = QString());

} // namespace TExceptionImpression

} // namespace orv
