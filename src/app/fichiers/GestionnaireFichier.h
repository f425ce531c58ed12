#pragma once
// The base-file manager: the one place where the interface opens, closes, saves, saves under
// another name, copies, creates and converts the timetable base file (".orv"). It wraps the base
// object, which reads and writes, with what the user sees: dialogs, confirmations, the backup
// copy kept before every save, the checks on backup files in use and the messages of failure.
//
// A manager lives for one operation, made by the application's factory
// (FabriqueGestionnaireFichier.h); the operations that need dialogs are class methods that make
// their own. Every operation answers true when it was done; every failure was shown to the user
// before false is answered.
//
//   TGestionnaireFichier::OuvrirBaseDansInterface(QStringLiteral("/bases/lycee.orv"));
//   CreerGestionnaireFichier(QString(), NetBaseCourante())->EnregistrerLaBaseCourante();
//
// Threads: the user-interface thread only.
//
// The program and its base files:
// - **Automatic exports and the neighbours' stand-ins.** The exports run after each save and at a
//   closing from the window are `TExportsAutomatiques` (`app/fichiers`), which the application
//   object owns and hands to the managers: the export and import libraries register one exporter per
//   kind, run in the kinds' order; one that fails is journalled and the save or close goes on. The
//   libraries above the application object that it registers at start-up are handed in as
//   `TEnvironnementDemarrage::Extensions` (the print catalogue of `printing/listes`, from `main`),
//   withdrawn by `Finalize`; the program's selection dialog of `screens/selection` (and its rows'
//   state) is made by `Initialize` before the screen families and freed by `Finalize` after them. The comparator of two bases (`TInstanciateurComparateurBasesOV`)
//   sits in `app/fichiers`, below the diagnostic tools that will show it. A base being closed has
//   its background checking switched off first, so no idle check walks tables as they are freed.

#include "app/fichiers/EnvironnementFichiers.h"
#include "core/objet/ObjetInterfacable.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/NetFormatter.h"

#include <QString>

namespace orv {

class TNetBase;
struct IParametrageCreationBase;

struct IGestionnaireFichier : virtual IInterface
{
    ORV_INTERFACE("{CBF069AC-E173-465D-ABD1-C09EF9D7D808}")
    virtual bool CreerCopieDeLaBase(const QString& ANomCopie, bool AAvecMessageSuppr, const QString& ATitreProgression) = 0;
    virtual bool EnregistrerLaBaseCourante() = 0;
    virtual bool CreerBase(const QString& ANomFichier, IParametrageCreationBase* AParametrage) = 0;
    virtual bool EnregistrerLaBaseSous(const QString& ANomRepertoire) = 0;
    virtual bool LireLaBase(bool AAvecNettoyage) = 0;
    virtual bool FermerLaBase(bool AAvecEnvoiInfosUtilisateur) = 0;
    virtual bool ConvertirBase(IParametrageCreationBase* AParametrage) = 0;
};

class TGestionnaireFichier : public TObjetInterfacable, public virtual IGestionnaireFichier
{
public:
    ORV_INTERFACES(TObjetInterfacable, IGestionnaireFichier)

    // A name that is not empty is analysed at once (a failure is shown, and reading refused).
    TGestionnaireFichier(const QString& ANomFichier, TNetBase* ANetBase, TEnvironnementFichiers AEnvironnement = {});

    bool CreerCopieDeLaBase(const QString& ANomCopie, bool AAvecMessageSuppr, const QString& ATitreProgression) override;
    bool EnregistrerLaBaseCourante() override;
    bool CreerBase(const QString& ANomFichier, IParametrageCreationBase* AParametrage) override;
    bool EnregistrerLaBaseSous(const QString& ANomRepertoire) override;
    bool LireLaBase(bool AAvecNettoyage) override;
    bool FermerLaBase(bool AAvecEnvoiInfosUtilisateur) override;
    bool ConvertirBase(IParametrageCreationBase* AParametrage) override;

    const QString& GetNomFichier() const { return FNomFichier; }
    TNetFormatterClass GetClassFormatter() const { return FClassFormatter; }
    const TypeVersion& GetVersion() const { return FVersion; }
    bool EchecOuverture() const { return FEchecOuverture; }

    // Class methods: each makes its own manager through the application's factory.
    static bool OuvrirBaseDansInterface(const QString& ANomFichier);
    static bool FermerBaseDansInterface(bool AAvecEnvoiInfosUtilisateur);
    static bool DemanderEtCopierBase();
    static bool DemanderEtCreerBase();
    static bool DemanderEtConvertirBase();

protected:
    virtual void PreparerLecture();
    virtual void TerminerLecture(bool AAvecNettoyage);
    virtual void PreparerEnregistrementSous();
    virtual void TerminerEnregistrementSous() {}
    virtual void TerminerCreationBase() {}
    virtual void PreparerEnregistrement();
    virtual void TerminerEnregistrement();
    virtual void MAJApresChargementDeBase();

    // Both files of a backup pair must be free before a read: a second program holding one
    // stops it.
    void VerifierFichiersAnciens();
    void ReprendreNomEtVersion();
    const TEnvironnementFichiers& Environnement() const { return FEnvironnement; }
    TNetBase* NetBase() const { return FNetBase; }

private:
    void AnalyserFichier();

    QString FNomFichier;
    TNetFormatterClass FClassFormatter = nullptr;
    TypeVersion FVersion;
    bool FEchecOuverture = false;
    TNetBase* FNetBase;
    TEnvironnementFichiers FEnvironnement;
};

// The base object of the current rank of the list of open bases (made there when missing).
TNetBase* NetBaseCourante();

} // namespace orv
