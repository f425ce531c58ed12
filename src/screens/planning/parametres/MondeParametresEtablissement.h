#pragma once
// IMondeParametresEtablissement: what the establishment settings pages (half-days and
// lunch break, sites and travel delays) need of the session around them: the connected user's
// rights, the open base's time grid, the lunch-break block and its service, the sites
// catalogue, the colour dialog and the current display; the base, the access and the boxes are
// the host's (IHoteEcran). The pages are handed one: the program's
// (CreerMondeParametresEtablissementProgramme) reads the open base; tests hand a fake.
//
// Threads: the user-interface thread only.

#include "core/objet/IPtr.h"
#include "data/sql/Couleur.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringView>

#include <cstdint>

namespace orv {

class ICatalogueSites;
class TParametresDemiPension;
struct TTempsJoursHoraires;
class TParametresLibelleHeure;
struct IServiceLibelleHeure;
struct IServiceDemiPension;

class IMondeParametresEtablissement : public IHoteEcran
{
public:
    // ---- rights
    // The connected user administers the current server profile.
    virtual bool AdministrateurProfil() const = 0;
    // The session lets the user modify the base.
    bool ModificationAutorisee() { return Acces() == TypeAcces::Modification; }
    bool EditionAutorisee() { return AdministrateurProfil() && ModificationAutorisee(); }

    // ---- the open base's time grid
    virtual uint32_t PlacesParJour() const = 0;
    virtual uint32_t PlacesParHeure() const = 0;
    // The start label of a place of the day (from 0).
    virtual QString LibellePlace(uint32_t APlace) const = 0;
    // The text of a duration counted in places.
    virtual QString DureeEnChaine(uint32_t ANombrePlaces) const = 0;
    // The time grid as the day-by-time grids read it.
    virtual TTempsJoursHoraires TempsJoursHoraires() const = 0;
    // The hour labels and their service, for typing a label into a row title (nil: refused).
    virtual const TParametresLibelleHeure* LibellesHeure() const = 0;
    virtual IPtr<IServiceLibelleHeure> ServiceLibelleHeure() = 0;

    // ---- lunch break (nil without an open base)
    virtual const TParametresDemiPension* DemiPension() const = 0;
    virtual IPtr<IServiceDemiPension> ServiceDemiPension() = 0;

    // ---- sites (nil without an open base)
    virtual ICatalogueSites* Sites() = 0;

    // ---- the session's boxes and windows
    void Alerter(const QString& AMessage) { Message(AMessage, QString()); }
    // The program's colour dialog on ACouleur; true when a colour was chosen.
    virtual bool ChoisirCouleur(TColor& ACouleur) = 0;
    // The current display's client panel repainted with its children.
    virtual void RepeindreAffichageCourant() = 0;
    // The site columns of the course and room lists follow the catalogue; true when the
    // current display was laid out again.
    virtual bool ActualiserColonnesSites() = 0;
    virtual QString Traduire(QStringView ACle) const = 0;
};

} // namespace orv

namespace orv {

// The translation of a key, or the French text when the dictionary has none.
QString TraduireOuDefaut(const IMondeParametresEtablissement& AEnvironnement, QStringView ACle,
                         const QString& ADefaut);

} // namespace orv
