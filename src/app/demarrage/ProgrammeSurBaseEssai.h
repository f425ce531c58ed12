#pragma once
// For the tests that run the program on an opened base: a copy of the reference base in a folder
// of the test's own, the start-up's environment of a 1280 x 1024 screen without language module
// nor update, every message box answered with one answer and recorded, and a run of the program
// with the guest connected. Everything it sets process-wide is put back when it goes.
//
//   test::TProgrammeSurBaseEssai programme(mrYes);
//   ASSERT_TRUE(programme.Preparer());
//   const int32_t code = programme.Executer(programme.Base, [](TNetBaseTrans& ANet, TBaseXiOV& ABase) { … });
//   EXPECT_TRUE(programme.BaseOuverte);

#include "app/demarrage/ApplicationRiredivod.h"
#include "app/demarrage/EnvironnementDemarrage.h"
#include "business/relations/Compactage.h"
#include "controls/socle/MessageOzm.h"
#include "data/base/NetBaseTrans.h"
#include "data/basexi/ListeNetBases.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "runtime/application/ApplicationSarvex.h"
#include "runtime/application/CmdLine.h"
#include "runtime/application/InstanceUnique.h"
#include "timetable/base/BaseXiOV.h"
#include "users/ecrans/Login.h"
#include "users/parametres/EtatSession.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QObject>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace orv::test {

class TProgrammeSurBaseEssai
{
public:
    // AReponse: what every message box answers (mrYes, mrOk…).
    explicit TProgrammeSurBaseEssai(int32_t AReponse) : FReponse(AReponse) {}
    TProgrammeSurBaseEssai(const TProgrammeSurBaseEssai&) = delete;
    TProgrammeSurBaseEssai& operator=(const TProgrammeSurBaseEssai&) = delete;
    ~TProgrammeSurBaseEssai()
    {
        TApplicationSarvex::LibererInstance();
        TCmdLine::DefinirArguments({});
        HookOzmMessage() = {};
        ReinitialiserEtatLogin();
        DefinirModeAcces(ModeAccesModification);
        LibererInstancesUniques();
        DefinirRepertoireInstances(QString());
        DonnerListeNetBases().Vider();
        // A walk of the menus may leave the compacting of courses locked ("(Dé)verrouiller
        // compactage"), which would change how the next test's courses are compacted.
        ReinitialiserVerrouillageCompactage();
    }

    // False when the folder or the copy of the base could not be made: the reference base, or
    // the base file ASource (the base of school size, test::CheminBaseEcole()), copied under its
    // own name.
    bool Preparer(const QString& ASource = QString())
    {
        if (!Dossier.isValid())
            return false;
        DefinirRepertoireInstances(Dossier.filePath(QStringLiteral("instances")));
        QDir().mkpath(Dossier.filePath(QStringLiteral("instances")));
        HookOzmMessage() = [this](bool, const QString& AMessage, const QString&, TOzMMsgDlgType, TOzMMsgDlgButtons,
                                  QWidget*, const TOzmFinMessage&, int32_t, bool, bool) {
            Messages << AMessage;
            return FReponse;
        };
        const QString reference = !ASource.isEmpty()
                                      ? ASource
                                      : QDir(qEnvironmentVariable("ORV_TEST_DATA"))
                                            .filePath(QStringLiteral("../../storage/baseov/testdata/base_courante.orv"));
        Base = Dossier.filePath(ASource.isEmpty() ? QStringLiteral("lycee.orv") : QFileInfo(ASource).fileName());
        if (!QFile::copy(reference, Base))
            return false;
        QFile::setPermissions(Base, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        Environnement.TailleEcran = [] { return QSize(1280, 1024); };
        Environnement.ChargerLangue = [] {};
        Environnement.MiseAJourEnCours = [] { return false; };
        Environnement.DossierFichierUtilisateurs = Dossier.filePath(QStringLiteral("programme"));
        QDir().mkpath(Environnement.DossierFichierUtilisateurs);
        return true;
    }

    // Runs the program on ABase with the user of login Login connected (the guest unless told);
    // APendant runs once the loop turns, on the opened base (BaseOuverte false when it did not
    // open). The program's exit code.
    int32_t Executer(const QString& ABase, const std::function<void(TNetBaseTrans&, TBaseXiOV&)>& APendant)
    {
        TCmdLine::DefinirArguments(QStringList{QStringLiteral("orvanel"), ABase, QStringLiteral("-u"), Login,
                                               QStringLiteral("-autologin")} +
                                   Arguments);
        Possede<TApplicationRiredivod> cree = Creer<TApplicationRiredivod>(Environnement);
        TApplicationRiredivod* app = cree.get();
        Application = app;
        // Refused, the program would go with its argument and the test run a freed object.
        // Raised rather than asserted: benches and self-tests drive this helper without gtest.
        if (!TApplicationSarvex::Enregistrer(std::move(cree))) {
            Application = nullptr;
            throw Exception(QStringLiteral("TProgrammeSurBaseEssai: a program was left registered by an earlier test"));
        }
        BaseOuverte = false;
        QObject garde;
        QTimer::singleShot(0, &garde, [this, app, APendant] {
            // The opening display is composed by calls the start-up posted: it is made before
            // the test acts, as a user finds it, and not in the middle of the test's first input.
            QCoreApplication::sendPostedEvents();
            auto* net = dynamic_cast<TNetBaseTrans*>(DonnerNetBase(0));
            auto* base = net ? dynamic_cast<TBaseXiOV*>(net->BaseXi()) : nullptr;
            BaseOuverte = net && base && net->GetEstChargee();
            if (BaseOuverte)
                APendant(*net, *base);
            app->Terminer();
        });
        const int32_t code = app->Execute();
        Application = nullptr;
        TApplicationSarvex::LibererInstance();
        ReinitialiserEtatLogin();
        LibererInstancesUniques();
        DonnerListeNetBases().Vider();
        return code;
    }

    // What the running program hands its menu commands and screens' worlds: the course
    // operations' context and the course sheet's collaborators of the open base (null outside
    // Executer, and between bases for the second).
    TContexteOperationsCoursProgramme* Operations() const { return Application ? Application->OperationsCours() : nullptr; }
    TContexteFicheProgramme* Fiche() const { return Application ? Application->ContexteFiche() : nullptr; }

    // The program's selection dialog while Executer runs it (null outside).
    TFicheSelection* Selection() const { return Application ? Application->DialogueSelection() : nullptr; }

    // The program's application object while Executer runs it.
    TApplicationRiredivod* Application = nullptr;
    QTemporaryDir Dossier;
    QString Base;
    QStringList Messages;
    TEnvironnementDemarrage Environnement;
    // The login Executer connects: "INV", the guest, or "ZIR", the supervisor (both without
    // password in a new users file).
    QString Login = QStringLiteral("INV");
    // Further options of the command line Executer gives the program ("-UnitTests", "services"…).
    QStringList Arguments;
    bool BaseOuverte = false;

private:
    int32_t FReponse;
};

} // namespace orv::test
