/*
 * Stands in for the session in tests of the backup, journal and password pages. A test sets the
 * public fields, builds a page over the world, acts on its widgets, then looks at Journal,
 * Messages and the changed fields. The configuration service writes to the same Config and Journal
 * as the world that hands it out, so its effects are visible through Configuration().
 */
#pragma once
// For tests and benches: the world of the pages of the base's keeping as spies. The backup
// settings, the configuration block and the password length live in memory; each write notes
// its call ("ModifierSauvegardeFrequence 1") and changes them, or raises for the operations
// named in Refuser; the clock, the folder chooser and the message box answer as set.
// Translations answer nothing, so the pages show their French texts.

#include "core/objet/ObjetInterfacable.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "runtime/application/SauvegardeAutomatique.h"
#include "screens/parametres/securite/MondeParametresSecurite.h"
#include "screens/testing/JournalOperationsEssai.h"
#include "services/referentiel/InterfacesParametres.h"

#include <QStringList>

namespace orv::test {

// Holds references to the block and the journal of the world, so it must not be used after that
// world is gone.
class TServiceConfigurationSecuriteEssai : public TObjetInterfacable, public virtual IServiceParametresConfiguration
{
public:
    ORV_INTERFACES(TObjetInterfacable, IServiceParametresConfiguration)
    TServiceConfigurationSecuriteEssai(TParametresConfiguration& ABloc, TJournalOperationsEssai& AJournal)
        : Bloc(ABloc), Journal(AJournal)
    {
    }

    // The operations with an empty body leave no trace: neither the journal nor the block changes.
    void ModifierLienSelonAutresClasses(bool) override {}
    void ModifierActivationModuleEtCursus(bool) override {}
    void ModifierSuiviModificationPageHTML(bool) override {}
    void ModifierActivationCFA(bool) override {}
    void ModifierFichierRacineHTML(const QString&) override {}
    void ModifierGestionParEleves(bool) override {}
    void ModifierGestionEffectif(bool) override {}
    void ModifierConserverTrace(bool A) override
    {
        // The call is noted before the field is assigned. When the journal raises for a refused
        // operation, the assignment is skipped and the old value stays, as the pages expect after
        // a refusal. The world's own setters below keep the same order.
        Journal.Noter(QStringLiteral("ModifierConserverTrace"), QString::number(int(A)));
        Bloc.FConserverTrace = A;
    }
    void ModifierJoursConservationJournaux(uint32_t A) override
    {
        Journal.Noter(QStringLiteral("ModifierJoursConservationJournaux"), QString::number(A));
        Bloc.FJoursConservationJournaux = A;
    }
    void SupprimerLesJournauxInutiles() override { Journal.Noter(QStringLiteral("SupprimerLesJournauxInutiles")); }
    void ModifierIndicatifSMSDefaut(const QString&) override {}

    TParametresConfiguration& Bloc;
    TJournalOperationsEssai& Journal;
};

class TMondeParametresSecuriteEssai : public IMondeParametresSecurite
{
public:
    bool AdministrateurProfil() const override { return Administrateur; }
    bool ModificationAutorisee() const override { return Modification; }
    QString FichierBase() const override { return Fichier; }
    TypeSauvegardeAutomatique SauvegardeAutomatique() const override { return Sauvegarde; }
    void ModifierSauvegardeActive(bool A) override
    {
        Journal.Noter(QStringLiteral("ModifierSauvegardeActive"), QString::number(int(A)));
        Sauvegarde.Active = A;
    }
    void ModifierSauvegardeRepertoire(const QString& A) override
    {
        Journal.Noter(QStringLiteral("ModifierSauvegardeRepertoire"), A);
        Sauvegarde.Repertoire = A;
    }
    void ModifierSauvegardeFrequence(uint32_t A) override
    {
        Journal.Noter(QStringLiteral("ModifierSauvegardeFrequence"), QString::number(A));
        Sauvegarde.Frequence = A;
    }
    void ModifierSauvegardeDateProchaine(TDateTime A) override
    {
        Journal.Noter(QStringLiteral("ModifierSauvegardeDateProchaine"));
        Sauvegarde.DateProchaine = A;
    }
    void ProgrammerSauvegardeAutomatique() override
    {
        // Written straight into the list of calls instead of through Noter, with no refusal
        // involved. Minuterie then tells whether the timer would be running after this call.
        Journal.Appels << QStringLiteral("ProgrammerSauvegardeAutomatique");
        Minuterie = Sauvegarde.Active;
    }
    bool SauvegardeEnMinutes() const override { return EnMinutes; }
    const TParametresConfiguration* Configuration() const override { return &Config; }
    IPtr<IServiceParametresConfiguration> ServiceConfiguration() override
    {
        // Each call makes a new service, but over the same Config and Journal, so successive
        // services see each other's changes.
        return CreerPartage<TServiceConfigurationSecuriteEssai>(Config, Journal);
    }
    uint32_t LongueurMotDePasseProfesseur() const override { return Longueur; }
    void ModifierLongueurMotDePasseProfesseur(uint32_t A) override
    {
        Journal.Noter(QStringLiteral("ModifierLongueurMotDePasseProfesseur"), QString::number(A));
        Longueur = A;
    }
    TDateTime Maintenant() const override { return Heure; }
    QString ChoisirRepertoire(const QString&, const QString&, const QString& ADepart) override
    {
        // Keeps the folder on which the page opened the chooser, so that a test can check how the
        // page picked it.
        DepartChoix = ADepart;
        return RepertoireChoisi;
    }
    void Alerter(const QString& AMessage) override { Messages << AMessage; }
    QString Traduire(QStringView) const override { return {}; }

    TJournalOperationsEssai Journal;
    // Both must be true for EditionAutorisee() to hold. Pages read the rights while being built,
    // so a test clears one of them before creating the page.
    bool Administrateur = true;
    bool Modification = true;
    // The path is invented, but the backup page's ChoisirRepertoire queries the real disk with it
    // and may try to create folders there.
    QString Fichier = QStringLiteral("/bases/lycee/cours.orv");
    TypeSauvegardeAutomatique Sauvegarde;
    bool Minuterie = false;
    bool EnMinutes = false;
    TParametresConfiguration Config;
    // Zero stands for a length never stored, which the password page shows as 12.
    uint32_t Longueur = 0;
    // A fixed clock makes computed dates repeatable: the day is the whole part and 10:00 adds 10 /
    // 24. With a period of one hour, a later next backup is brought to 11:00 on the same day.
    TDateTime Heure = EncodeDate(2026, 12, 17) + EncodeTime(10, 0, 0, 0).Valeur();
    // Left empty, it acts as a cancelled chooser.
    QString RepertoireChoisi;
    QString DepartChoix;
    QStringList Messages;
};

} // namespace orv::test
