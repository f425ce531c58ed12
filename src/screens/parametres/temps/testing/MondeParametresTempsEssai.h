/*
 * Keeps the base's data in memory so that the pages can run against it. The world owns the time
 * grid, labels, holidays and journal, and each service it hands out is a new object holding
 * references to them, so a write through one service shows in the next read. Journalled operations
 * are noted before the data changes, so one refused at that point leaves the data as it was. A
 * test sets the public fields first, drives the page, then looks at the data, the journal, Panneau
 * and Minuterie.
 */
#pragma once
// For tests and benches: the world of the pages of the year and of the day as spies. The time
// grid, the holidays and the hour labels live in memory; each service writes into them as the
// base's would (holidays joined and cut as whole days) and notes its call ("Ajouter 12/11/2026
// 13/11/2026"), or raises for the operations named in Refuser; the host's part (access, boxes,
// refresh) is the shared fake's. Translations answer nothing, so the pages show their French texts.

#include "core/objet/ObjetInterfacable.h"
#include "data/acces/ServicesOV.h"
#include "domain/matieres/JourFerie.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/FormatSettings.h"
#include "screens/parametres/temps/CalendrierFeries.h"
#include "screens/parametres/temps/MondeParametresTemps.h"
#include "screens/testing/HoteEcranEssai.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "timetable/parametres/LibelleHeure.h"
#include "values/temps/MethodesCalendrier.h"

#include <QStringList>

#include <algorithm>

#include <map>
#include <set>
#include <vector>

namespace orv::test {

// The format and settings are fixed, so journal lines read the same whatever the machine's locale.
inline QString DateEssai(TDateTime ADate)
{
    return FormatDateTime(QStringLiteral("dd/mm/yyyy"), ADate, FormatSettingsFrancais());
}

// The holidays as a set of days, given back as disjoint ranges.
class TFeriesEssai
{
public:
    // Sorted and without duplicates: adding a day twice changes nothing, and EnPeriodes relies on
    // the ascending order to join neighbours.
    std::set<int64_t> Jours;
    // Extends the last period while the next day follows on, otherwise opens a new one: days 10,
    // 11 and 14 give 10-11 as number 1 and 14 as number 2. The numbers are worked out anew at each
    // call, so one kept from before a write may designate another period.
    std::vector<TypeJourFerie> EnPeriodes() const
    {
        std::vector<TypeJourFerie> feries;
        for (int64_t j : Jours) {
            if (!feries.empty() && JourDeDate(feries.back().DateFin) == j - 1) {
                feries.back().DateFin = DateDeJour(j);
                continue;
            }
            TypeJourFerie f;
            f.Ident = uint32_t(feries.size() + 1);
            f.DateDebut = f.DateFin = DateDeJour(j);
            feries.push_back(f);
        }
        return feries;
    }
    // Both ends are included; an end before the start adds nothing.
    void Ajouter(int64_t ADebut, int64_t AFin)
    {
        for (int64_t j = ADebut; j <= AFin; ++j)
            Jours.insert(j);
    }
};

// Works on the days of the world's TFeriesEssai by reference, so it must not outlive the world.
// Periods have no storage of their own: they are rebuilt from the days whenever a number is
// needed.
class TServiceJourFerieEssai : public TObjetInterfacable, public virtual IServiceJourFerie
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceJourFerie)
    TServiceJourFerieEssai(TFeriesEssai& AFeries, TJournalOperationsEssai& AJournal) : Feries(AFeries), Journal(AJournal) {}

    void Ajouter(const TDateTime& ADebut, const TDateTime& AFin, uint32_t& ANumeroCree) override
    {
        Journal.Noter(QStringLiteral("Ajouter"), DateEssai(ADebut) + QLatin1Char(' ') + DateEssai(AFin));
        Feries.Ajouter(JourDeDate(ADebut), JourDeDate(AFin));
        // The number answered is that of the joined period holding the first day: with 10-11
        // present, adding 12 answers the number of 10-12, not of a new holiday.
        for (const TypeJourFerie& f : Feries.EnPeriodes())
            if (JourDeDate(f.DateDebut) <= JourDeDate(ADebut) && JourDeDate(f.DateFin) >= JourDeDate(ADebut))
                ANumeroCree = f.Ident;
    }
    void Supprimer(uint32_t ANumero) override
    {
        Journal.Noter(QStringLiteral("Supprimer"), QString::number(ANumero));
        // EnPeriodes returns a separate list, so erasing days during the loop neither disturbs it
        // nor renumbers it. An unknown number is noted in the journal and removes nothing.
        for (const TypeJourFerie& f : Feries.EnPeriodes())
            if (f.Ident == ANumero)
                for (int64_t j = JourDeDate(f.DateDebut); j <= JourDeDate(f.DateFin); ++j)
                    Feries.Jours.erase(j);
    }
    // May cut a period in two: taking 11 out of 10-12 leaves 10 and 12, and the periods after them
    // move up by one number.
    void SupprimerPeriode(const TDateTime& ADebut, const TDateTime& AFin) override
    {
        Journal.Noter(QStringLiteral("SupprimerPeriode"), DateEssai(ADebut) + QLatin1Char(' ') + DateEssai(AFin));
        for (int64_t j = JourDeDate(ADebut); j <= JourDeDate(AFin); ++j)
            Feries.Jours.erase(j);
    }

    TFeriesEssai& Feries;
    TJournalOperationsEssai& Journal;
};

// Receives today's date by value when it is created, so a later change of the world's Jour reaches
// the next service asked for, not this one.
class TServiceParametresTempsEssai : public TObjetInterfacable, public virtual IServiceParametresTemps
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresTemps)
    TServiceParametresTempsEssai(TParametresTemps& ATemps, TJournalOperationsEssai& AJournal, TDateTime AAujourdhui)
        : Temps(ATemps), Journal(AJournal), Aujourdhui(AAujourdhui)
    {
    }

    void ModifierPremiereDate(const TDateTime& ADate) override
    {
        Journal.Noter(QStringLiteral("ModifierPremiereDate"), DateEssai(ADate));
        Temps.FPremiereDate = ADate;
    }
    void ModifierDomaineVerrouillage(const TypeDomaine& ADomaine) override
    {
        Journal.Noter(QStringLiteral("ModifierDomaineVerrouillage"), ADomaine.EnChaine());
        Temps.FDomaineVerrouillage = ADomaine;
    }
    void ModifierClotureAutomatique(bool ACloture) override
    {
        Journal.Noter(QStringLiteral("ModifierClotureAutomatique"), QString::number(int(ACloture)));
        Temps.FClotureAutomatique = ACloture;
    }
    void CloturerLesSemainesEcoulees() override
    {
        Journal.Noter(QStringLiteral("CloturerLesSemainesEcoulees"));
        const int32_t semaine = TMethodesCalendrier::NumeroSemaine(Aujourdhui, Temps.FPremiereDate, false);
        // The current week stays open: in week 16, weeks 1 to 15 are closed. In week 1 or before
        // there is nothing to close, and the test also keeps a negative number out of the unsigned
        // conversion; the end is capped at 52.
        if (semaine > 1)
            Temps.FDomaineVerrouillage.AjouterIntervalle(1, uint32_t(std::min(semaine - 1, 52)));
    }

    TParametresTemps& Temps;
    TJournalOperationsEssai& Journal;
    TDateTime Aujourdhui;
};

// The single-place methods write without a journal line, and the table methods note one line and
// then call them, so saving a whole table appears as one operation.
class TServiceLibelleHeureEssai : public TObjetInterfacable, public virtual IServiceLibelleHeure
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceLibelleHeure)
    TServiceLibelleHeureEssai(TParametresLibelleHeure& ALibelles, TJournalOperationsEssai& AJournal)
        : Libelles(ALibelles), Journal(AJournal)
    {
    }

    void ModifierHoraire(TypePositionPlage APosition, uint32_t APlace, const QString& ATexte) override
    {
        Libelles.Info(APosition, APlace).StrHeure.DepuisChaine(ATexte);
    }
    void ModifierVisibleEcran(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override
    {
        Libelles.Info(APosition, APlace).VisibleEcran = AVisible;
    }
    void ModifierVisibleImpression(TypePositionPlage APosition, uint32_t APlace, bool AVisible) override
    {
        Libelles.Info(APosition, APlace).VisibleImpression = AVisible;
    }
    // The three lists run in parallel: APlaces[i] takes ADebuts[i] and AFins[i], so both text
    // lists need at least as many entries as APlaces. The journal names the places, not the texts.
    void ModifierTableauHoraire(const std::vector<uint32_t>& APlaces, const QStringList& ADebuts,
                                const QStringList& AFins) override
    {
        QStringList places;
        for (uint32_t p : APlaces)
            places << QString::number(p);
        Journal.Noter(QStringLiteral("ModifierTableauHoraire"), places.join(QLatin1Char(',')));
        for (size_t i = 0; i < APlaces.size(); ++i) {
            ModifierHoraire(TypePositionPlage::H_Debut, APlaces[i], ADebuts[qsizetype(i)]);
            ModifierHoraire(TypePositionPlage::H_Fin, APlaces[i], AFins[qsizetype(i)]);
        }
    }
    // Sets the flag of the start labels alone; those of the end labels are left as they are. The
    // journal holds the number of places, so a test checks the flags themselves in Libelles.
    void ModifierTableauVisibleEcran(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) override
    {
        Journal.Noter(QStringLiteral("ModifierTableauVisibleEcran"), QString::number(APlaces.size()));
        for (size_t i = 0; i < APlaces.size(); ++i)
            ModifierVisibleEcran(TypePositionPlage::H_Debut, APlaces[i], AVisibles[i]);
    }
    // Same path as for the screen, on the separate printing flag, so the two can differ for one
    // place.
    void ModifierTableauVisibleImpression(const std::vector<uint32_t>& APlaces, const std::vector<bool>& AVisibles) override
    {
        Journal.Noter(QStringLiteral("ModifierTableauVisibleImpression"), QString::number(APlaces.size()));
        for (size_t i = 0; i < APlaces.size(); ++i)
            ModifierVisibleImpression(TypePositionPlage::H_Debut, APlaces[i], AVisibles[i]);
    }

    TParametresLibelleHeure& Libelles;
    TJournalOperationsEssai& Journal;
};

class TMondeParametresTempsEssai : public THoteEcranEssai<IMondeParametresTemps>
{
public:
    // A year from Monday 31/08/2026, 20 places a day at 2 an hour; today 17/12/2026 (week 16).
    TMondeParametresTempsEssai() : Libelles(&Temps)
    {
        Temps.FPremiereDate = EncodeDate(2026, 8, 31);
        Temps.FPlacesParJour = 20;
        Temps.FHeuresParJour = 10;
        Libelles.RemplirLibelleHeures(0, QStringLiteral("08h00"));
    }

    bool AdministrateurProfil() const override { return Administrateur; }
    bool SemainesCalendaires() const override { return false; }
    // Answers the address of a member, so it is never null here and the case of no open base does
    // not arise.
    const TParametresTemps* ParametresTemps() const override { return &Temps; }
    IPtr<IServiceParametresTemps> ServiceParametresTemps() override
    {
        return CreerPartage<TServiceParametresTempsEssai>(Temps, Journal, Aujourdhui());
    }
    // A fresh copy at each call: a list already held by a page does not follow later writes and
    // has to be asked for again.
    std::vector<TypeJourFerie> JoursFeries() const override { return Feries.EnPeriodes(); }
    IPtr<IServiceJourFerie> ServiceJourFerie() override { return CreerPartage<TServiceJourFerieEssai>(Feries, Journal); }
    const TParametresLibelleHeure* LibellesHeure() const override { return &Libelles; }
    IPtr<IServiceLibelleHeure> ServiceLibelleHeure() override
    {
        return CreerPartage<TServiceLibelleHeureEssai>(Libelles, Journal);
    }
    uint32_t NombreDemandesReservation() const override { return Demandes; }
    // The dates are ignored: the answer is whatever the test has set, even for a range that would
    // cover the whole year.
    bool AffectationsElevesHorsDates(TDateTime, TDateTime) const override { return AffectationsHorsDates; }
    QString TexteSemaineAvecDates(uint32_t ASemaine) const override { return QStringLiteral("Semaine %1").arg(ASemaine); }
    TDateTime Aujourdhui() const override { return Jour; }
    void ActualiserPanneauSemaines(bool ANouveauPremierJour) override
    {
        // Adds one word per call, so a test can check both how often the panel was refreshed and
        // in what order.
        Panneau << (ANouveauPremierJour ? QStringLiteral("premier jour") : QStringLiteral("semaines"));
    }
    void CloturerSemainesEcouleesEtReprogrammer() override
    {
        // Going through the service puts the closing in the journal, and an exception raised there
        // leaves Minuterie unchanged.
        ServiceParametresTemps()->CloturerLesSemainesEcoulees();
        Minuterie = true;
    }
    void ArreterClotureAutomatique() override { Minuterie = false; }
    QString Traduire(QStringView) const override { return {}; }

    // Shared by the three services, so it keeps the order of operations across them.
    TJournalOperationsEssai Journal;
    TParametresTemps Temps;
    // Built with the address of Temps, which is why it is declared after it.
    TParametresLibelleHeure Libelles;
    TFeriesEssai Feries;
    // A Thursday, so week 16 is under way; a test may change it before asking for a service.
    TDateTime Jour = EncodeDate(2026, 12, 17);
    bool Administrateur = true;
    uint32_t Demandes = 0;
    bool AffectationsHorsDates = false;
    // Stands for the armed timer: no real one runs, and stopping it leaves no journal line, so
    // this flag is the trace to check.
    bool Minuterie = false;
    QStringList Panneau;
};

} // namespace orv::test
