#pragma once
// IMondeCalendriers: what the calendars page asks outside itself, handed to its constructor: the
// connected user's rights, his visibility of calendars and his current calendar, the calendar
// service's operations, the owner dialog and the detailed print; the open base, the access, the
// boxes and the in-place input are the host's (IHoteEcran). The program answers it over the open
// base (app/mondes/parametreslistes); tests over a small base with recording fakes.
//
// Threads: the user-interface thread only.

#include "platform/rtl/Statut.h"
#include "platform/rtl/StatutOu.h"
#include "screens/hote/HoteEcran.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace orv {

struct TypeCalendrier;

// The access is read when the page is made and at each action; in consultation the user's own
// visibility of calendars stays his to change.
struct IMondeCalendriers : IHoteEcran
{
    // ---- rights, read when the page is made and at each action
    // The functional right to edit calendars.
    virtual bool EditionCalendrierAutorisee() = 0;
    // The user administers the server profile in use (he may change the default calendar).
    virtual bool AdministrateurProfilServeur() = 0;
    // The user may print or make PDF files.
    virtual bool ImpressionAutorisee() = 0;

    // ---- the user's settings
    virtual bool CalendrierVisible(uint32_t ACalendrier) = 0;
    // Data filtering off, or the calendar visible for the user.
    virtual bool CalendrierVisibleSelonFiltrage(uint32_t ACalendrier) = 0;
    virtual bool FiltrageActif() = 0;
    // Changes the user's visibility of the calendar (hiding the default one is ignored); false
    // when the calendar has no visibility entry.
    virtual bool ModifierVisibiliteCalendrier(uint32_t ACalendrier, bool AVisible) = 0;
    virtual bool ExisteCalendrierMasque() = 0;
    virtual void RendreTousCalendriersVisibles() = 0;
    virtual uint32_t CalendrierCourant() = 0;
    virtual void DefinirCalendrierCourant(uint32_t ACalendrier) = 0;
    // Weeks shown with their calendar numbers.
    virtual bool SemainesCalendaires() = 0;
    // The rank of the main window's current calendar in its list (from 0); negative for none.
    virtual int32_t RangCalendrierFenetrePrincipale() = 0;

    // ---- the calendar service (the reason of a failure; nothing is raised)
    // The new calendar's number, or the service's reason (a name already in the list, a right
    // missing).
    virtual TStatutOu<uint32_t> CreerCalendrier(const QString& ALibelle, uint32_t ANumeroModele) = 0;
    // Success, or the service's reason (MsgEchecSansRaison() when it gave none: the page then
    // tells its own text alone).
    virtual TStatut ModifierLibelleCalendrier(uint32_t ACalendrier, const QString& ALibelle) = 0;
    // Success, or the service's message (MsgEchecSansRaison() when it gave none: the page then
    // tells its own).
    virtual TStatut ModifierCalendrierParDefaut(uint32_t ACalendrier) = 0;
    // A failure carries the service's reason; the page tells it.
    virtual TStatut ModifierCalendrier(uint32_t ACalendrier, const TypeCalendrier& ACalendrierModifie) = 0;
    // Sets aside the calendars in use and the default one, asks, deletes the others; whether
    // the user confirmed.
    virtual bool SupprimerCalendriers(const std::vector<uint32_t>& ACalendriers) = 0;
    // The owner dialog for these calendars; whether it was validated.
    virtual bool ModifierProprietaires(const std::vector<uint32_t>& ACalendriers) = 0;
    // Asks the print catalogue to print its entry of that path for those calendars (the page's
    // selection, handed to the print); false when printing is not available or the catalogue has
    // no such entry.
    virtual bool ImprimerEntree(const QStringList& AChemin, const std::vector<uint32_t>& ACalendriers) = 0;
};

} // namespace orv
