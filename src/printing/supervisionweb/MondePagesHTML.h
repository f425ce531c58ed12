#pragma once
// IMondePagesHTML: what the web pages supervision window and the destination folder dialog ask
// of the open base and the user: the publication's destination and resources, whether changes
// are tracked, the republishing of one resource's pages from its parameter file and of a
// genre's shared pages, the conversion of an older publication, the user's filter settings,
// the genre the timetable screens showed last, the default
// browser, and the root file and tracking settings of the base's configuration (answered with
// the service's reason when it refuses), and the user's confirmation of a root file the base
// brought for this machine. The program answers it over the open base
// (app/mondes/impression); tests hand in one over a copy of a base.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "values/temps/Domaine.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class QUrl;

namespace orv {

class IRessourcesPublication;
class TRepertoirePublication;
struct TypeFichierWeb;
enum class TypeGenreRessource : uint8_t;

class IMondePagesHTML
{
public:
    virtual ~IMondePagesHTML() = default;

    virtual const TRepertoirePublication& Repertoire() const = 0;
    virtual const IRessourcesPublication& Ressources() const = 0;
    // Modified timetables are tracked (the edition imposes it or the base's setting is on).
    virtual bool SuiviModifications() const = 0;
    // The edition imposes the tracking: the destination dialog does not offer to switch it.
    virtual bool SuiviImpose() const = 0;
    // The resource's pages of that period published again from its parameter file; raises when
    // the file cannot be read.
    virtual void RegenererPages(TypeGenreRessource AGenre, uint32_t ARessource, const QByteArray& AFichier,
                                const TypeDomaineMensuel& AMois, const TypeDomaine& ASemaines) = 0;
    // The genre's shared pages and scripts regenerated (told to the user when they fail).
    virtual void GenererPagesGenre(TypeGenreRessource AGenre) = 0;
    // An older publication converted; true when that was done (everything was republished).
    virtual bool ConvertirPagesObsoletes() = 0;

    // The first and last day a file publishes, as the list shows them.
    virtual QString DateDebut(const TypeFichierWeb& AFichier) const = 0;
    virtual QString DateFin(const TypeFichierWeb& AFichier) const = 0;

    // The user's filter settings.
    virtual bool AfficherModifiees() const = 0;
    virtual bool AfficherAJour() const = 0;
    virtual void SetAfficherPages(bool AModifiees, bool AAJour) = 0;
    // The genre of the resource the timetable screens showed last.
    virtual TypeGenreRessource GenreDernierAffiche() const = 0;

    // Opens a page in the default browser; false when none could.
    virtual bool OuvrirPage(const QUrl& APage) = 0;

    // ---- the destination dialog
    virtual bool EstAdministrateur() const = 0;
    // The new root file chosen in a save dialog starting at AFichierActuel; empty when cancelled.
    virtual QString ChoisirFichierRacine(const QString& AFichierActuel) = 0;
    // The new root file recorded in the base; the user chose it here, so it is also confirmed
    // for this machine.
    virtual TStatut ModifierFichierRacineHTML(const QString& AFichierRacine) = 0;
    // The base's current root file (Repertoire()) confirmed by the user for this machine: the
    // publication writes there from now on.
    virtual TStatut ConfirmerFichierRacine() = 0;
    virtual TStatut ModifierSuiviModificationPageHTML(bool ASuivi) = 0;
};

} // namespace orv
