#pragma once
// TMondeExportICAL: what the iCalendar export dialogs ask of the open base, the connected user
// and the print catalogue: whether the base is managed by students and has active sites, the
// catalogue's settings tree of a key, the common iCalendar folder, the folder question, the
// writing of the calendars of the extracted resources of a kind, the base's record of an
// automatic export and its service, and the period of the base (IPeriodeImpression). The program
// answers it over the open base (app/mondes/impression); tests hand in a recording one.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "printing/grille/OptionsImprimableGrille.h"
#include "screens/impression/ical/FrameImpDomaine.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "values/temps/Domaine.h"

#include <QString>

namespace orv {

class IDialoguesCible;
class TProprietes;
class TRenduCoursOV;

// One generation of the manual export: the kind whose extracted resources are written, and how.
struct TDemandeExportIcal
{
    TypeGenreRessourceGrilleImp Genre = TypeGenreRessourceGrilleImp::ProfesseurImp;
    TypeDomaine Semaines;
    QString Repertoire;
    bool AjoutDateNomFichier = false;
    bool GestionFuseauHoraire = false;
    bool IgnorerCalendrierVide = false;
    bool NomFichierAvecUID = false;
    bool NomFichierAvecCleUnique = true;
    TypeOptionsFiltreCours FiltreCours = 0;
    // The course information of the events (the dialog's, alive during the call).
    const TRenduCoursOV* Rendu = nullptr;
};

class TMondeExportICAL : public IPeriodeImpression
{
public:
    virtual bool GestionParEleves() const = 0;
    virtual bool AvecSitesActifs() const = 0;
    // The catalogue's settings tree of a declared key (null when it keeps none).
    virtual TProprietes* ReglagesDeCle(const QString& ACle) = 0;
    // Saves every settings tree of the catalogue (a dialog that moved to another key's tree).
    virtual void SauverReglages() = 0;
    // The folder of the last iCalendar files, kept in the common print options.
    virtual QString RepertoireICAL() const = 0;
    virtual void SetRepertoireICAL(const QString& ARepertoire) = 0;
    // The folder question and the file manager.
    virtual IDialoguesCible& Dialogues() = 0;
    // Writes one calendar per extracted resource of the kind; true when it went through (a
    // failure has been told to the user).
    virtual bool GenererIcal(const TDemandeExportIcal& ADemande) = 0;

    // ---- the automatic export
    // The base's record of the kind.
    virtual TParametresExportAutoICAL ParametresExportAuto(TypeGenreRessourceGrilleImp AGenre) const = 0;
    // Through the parameters service; a refusal answers its reason.
    virtual TStatut EnregistrerParametresExportAuto(TypeGenreRessourceGrilleImp AGenre,
                                                    const TParametresExportAutoICAL& AParametres) = 0;
    // Runs the kind's automatic export at once, whatever its record says of activity and
    // frequency; a failure answers its reason.
    virtual TStatut TesterExportAuto(TypeGenreRessourceGrilleImp AGenre) = 0;
    // The folder of the automatic export, from ADossier; false when cancelled.
    virtual bool ChoisirRepertoire(QString& ADossier, const QString& ATitre) = 0;
};

} // namespace orv
