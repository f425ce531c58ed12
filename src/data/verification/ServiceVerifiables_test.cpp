/*
 * Exercises the idle-time verification service from registration to broadcast, and also checks the
 * user-input filter and the trace of a plain verifiable. A scripted verifiable counts the checks
 * that really run, and a listener on the application services' event manager keeps the errors that
 * reach it. The singleton service and its active state outlive a test, so the fixture finalises it
 * before and after each one. The verifiables are stack objects, and each registered one is taken
 * out of its service before it is destroyed.
 */
#include "data/verification/ServiceVerifiables.h"

#include "runtime/application/ApplicationSarvex.h"
#include "data/testing/VerificationEssai.h"
#include "data/verification/Verifiable.h"

#include "platform/rtl/Possede.h"
#include "values/testing/TexteQtEssai.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <thread>

namespace orv {
namespace {

using namespace test;

// A verifiable whose check the test decides, counting its checks.
class TVerifiableEssai : public TCustomVerifiable
{
public:
    explicit TVerifiableEssai(TypeOptionsVerification AOptions) : TCustomVerifiable(AOptions) {}
    QString Probleme;
    int Verifications = 0;
    TypeOptionsVerification OptionsRecues;

    IPtr<IErreur> Verifier(IOptionsVerification* AOptions) override
    {
        // Null options stand for the object's own background options, as IVerifiable requires.
        IPtr<IOptionsVerification> o(AOptions);
        if (!o)
            o = CreerOptionsVerification(OptionsVerificationTacheDeFond());
        // An inactive object leaves before the counter moves, so Verifications counts the checks
        // that ran and not the calls received. A manual request passes even when the object is
        // off.
        if (!GetVerificationActive() && !o->OptionsVerification().Contient(TypeOptionVerification::OV_InvocationManuelle))
            return {};
        ++Verifications;
        OptionsRecues = o->OptionsVerification();
        if (Probleme.isEmpty())
            return {};
        IPtr<IErreur> e = Erreur(Probleme);
        // The inherited SignalerProblemes switches the object off, which is how one failing check
        // prevents the next background one.
        SignalerProblemes(o.get(), e.get());
        return e;
    }
};

// Receives the verification-error events.
class TEcouteErreursVerification
{
public:
    TEcouteErreursVerification()
    {
        // The delegate is bound to this listener's address, so the destructor must remove the same
        // pair of method and object; otherwise a later broadcast would call a listener that is
        // gone.
        DonnerGestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Add(
            TErreurVerificationEvent::De<&TEcouteErreursVerification::Recevoir>(this));
    }
    ~TEcouteErreursVerification()
    {
        DonnerGestionnaireEvenementsServices()->Event<TErreurVerificationEvent>().Remove(
            TErreurVerificationEvent::De<&TEcouteErreursVerification::Recevoir>(this));
    }
    // Holds each error through an IPtr, so that its message and children can still be read once
    // the broadcast has returned.
    void Recevoir(IErreur* AErreur) { Recues.append(IPtr<IErreur>(AErreur)); }
    QList<IPtr<IErreur>> Recues;
};

class ServiceVerifiables : public ::testing::Test
{
protected:
    void SetUp() override { TSingletonVerifiables::FinaliserClasse(); }
    void TearDown() override { TSingletonVerifiables::FinaliserClasse(); }

    TEntreeUtilisateurEffacee FEntree;
    TEcouteErreursVerification FEcoute;
};

TEST_F(ServiceVerifiables, SeulsLesObjetsVerifiablesSontAcceptes)
{
    TServiceVerifiables service(QStringLiteral("essai"));
    // An options object is a valid interface that does not answer IVerifiable, so the refusal
    // comes from its type and not from a null pointer.
    const IPtr<IOptionsVerification> pasVerifiable = CreerOptionsVerification({});
    EXPECT_FALSE(service.Ajouter(pasVerifiable.get()));
    EXPECT_EQ(service.NombreVerifiables(), 0);

    TVerifiableEssai v({TypeOptionVerification::OV_AvecMessage});
    EXPECT_TRUE(service.Ajouter(&v));
    // A second registration of the same object is refused and the count stays at 1, so one Enlever
    // is enough to empty the list.
    EXPECT_FALSE(service.Ajouter(&v));
    EXPECT_EQ(service.NombreVerifiables(), 1);
    EXPECT_TRUE(service.Enlever(&v));
    EXPECT_EQ(service.NombreVerifiables(), 0);
}

TEST_F(ServiceVerifiables, LeServiceDuReposVerifieEtDiffuseLesErreurs)
{
    TVerifiableEssai sain({TypeOptionVerification::OV_AvecMessage});
    TVerifiableEssai casse({TypeOptionVerification::OV_ArretSurErreur});
    casse.Probleme = QStringLiteral("référence cassée");
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(&sain));
    ASSERT_TRUE(TSingletonVerifiables::Ajouter(&casse));
    EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());

    // The application's idle slot runs it.
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    EXPECT_EQ(sain.Verifications, 1);
    EXPECT_EQ(casse.Verifications, 1);
    // casse received its own set, with nothing of the OV_AvecMessage that sain was built with:
    // options are not shared between the verifiables of one run.
    EXPECT_EQ(casse.OptionsRecues, TypeOptionsVerification{TypeOptionVerification::OV_ArretSurErreur});
    ASSERT_EQ(FEcoute.Recues.size(), 1);
    EXPECT_EQ(FEcoute.Recues[0]->GetStrMessage(), QStringLiteral("TServiceVerifiables.Verifier"));
    // sain found nothing and adds no child, so the root has 1 child for 2 checks.
    ASSERT_EQ(FEcoute.Recues[0]->NombreFils(), 1);
    EXPECT_EQ(FEcoute.Recues[0]->Fils().at(0)->GetStrMessage(), QStringLiteral("référence cassée"));

    // The broken one switched itself off: no second broadcast.
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    EXPECT_EQ(sain.Verifications, 2);
    EXPECT_EQ(casse.Verifications, 1);
    EXPECT_EQ(FEcoute.Recues.size(), 1);

    // Switched off by the application, the service checks nothing.
    TSingletonVerifiables::SetServiceActif(false);
    // sain is still active itself; its count stays at 2 because the service's own switch is off.
    TServicesApplication::Invoquer(TypeGenreServiceApplication::S_Defaut);
    EXPECT_EQ(sain.Verifications, 2);

    EXPECT_TRUE(TSingletonVerifiables::Enlever(&sain));
    EXPECT_TRUE(TSingletonVerifiables::Enlever(&casse));
}

TEST_F(ServiceVerifiables, LApplicationAllumeEtEteintLeServiceParSaProcedure)
{
    // The application is handed no service here: its setter must reach the singleton that the next
    // lines read.
    Possede<TApplicationDBSarvex> app = Creer<TApplicationDBSarvex>();
    app->SetVerificationActive(false);
    EXPECT_FALSE(TSingletonVerifiables::GetServiceActif());
    app->SetVerificationActive(true);
    EXPECT_TRUE(TSingletonVerifiables::GetServiceActif());
}

TEST_F(ServiceVerifiables, UnVerifiableNEstVerifieQueParSonThread)
{
    TVerifiableEssai ailleurs({TypeOptionVerification::OV_AvecMessage});
    TVerifiableEssai ici({TypeOptionVerification::OV_AvecMessage});
    TSingletonVerifiables::Ajouter(&ici);
    bool accepte = false;
    // Registration, run and removal all happen on the second thread, because the list belongs to
    // the calling thread: removing ailleurs from the main thread would look in another list.
    std::thread autre([&] {
        accepte = TSingletonVerifiables::Ajouter(&ailleurs);
        (void)TSingletonVerifiables::Invoquer();
        TSingletonVerifiables::Enlever(&ailleurs);
    });
    // accepte and the counters are plain variables; the join orders the other thread's writes
    // before the reads below.
    autre.join();
    EXPECT_TRUE(accepte);
    EXPECT_EQ(ailleurs.Verifications, 1);
    EXPECT_EQ(ici.Verifications, 0);

    (void)TSingletonVerifiables::Invoquer();
    // The main thread's run reaches ici alone, so ailleurs stays at 1 while ici goes from 0 to 1.
    EXPECT_EQ(ailleurs.Verifications, 1);
    EXPECT_EQ(ici.Verifications, 1);
    TSingletonVerifiables::Enlever(&ici);
}

TEST_F(ServiceVerifiables, LeFiltreDeLApplicationSignaleLesEntreesDeLUtilisateur)
{
    // Two installations in a row must behave like one: after a single event, one
    // PrendreEntreeUtilisateur leaves nothing pending.
    InstallerFiltreEntreeUtilisateur();
    InstallerFiltreEntreeUtilisateur();
    QObject cible;
    const struct
    {
        QEvent::Type Type;
        bool Entree;
    } cas[] = {{QEvent::KeyPress, true},       {QEvent::MouseButtonPress, true}, {QEvent::Wheel, true},
               {QEvent::MouseMove, true},      {QEvent::User, false},            {QEvent::UpdateRequest, false}};
    for (const auto& c : cas) {
        EffacerEntreeUtilisateur();
        // A bare QEvent carries the type alone, with no key or position. sendEvent delivers it
        // before returning, so the flag can be read at once.
        QEvent e(c.Type);
        QCoreApplication::sendEvent(&cible, &e);
        // Looking must not consume the flag, but taking it must: for KeyPress the three calls give
        // true, true, false.
        EXPECT_EQ(EntreeUtilisateurEnAttente(), c.Entree) << int(c.Type);
        EXPECT_EQ(PrendreEntreeUtilisateur(), c.Entree) << int(c.Type);
        EXPECT_FALSE(EntreeUtilisateurEnAttente());
    }
}

TEST(CustomVerifiable, SaTraceDitSonEtatEtSesOptions)
{
    TCustomVerifiable v({TypeOptionVerification::OV_AvecCorrection, TypeOptionVerification::OV_ArretSurErreur});
    TCustomTraceur traceur;
    const QString attributs = v.TracerAttributs(&traceur);
    EXPECT_TRUE(attributs.contains(QStringLiteral("VerificationActive"))) << attributs.toStdString();
    EXPECT_TRUE(attributs.contains(QStringLiteral("True")));
    EXPECT_TRUE(attributs.contains(QStringLiteral("[OV_AvecCorrection..OV_ArretSurErreur]")));
    v.SetTraceActive(false);
    EXPECT_TRUE(v.TracerAttributs(&traceur).isEmpty());
    EXPECT_TRUE(v.Tracer(true, &traceur).isEmpty());

    EXPECT_TRUE(TCustomVerifiable::InstanceVerifiable(&v));
    const IPtr<IOptionsVerification> o = CreerOptionsVerification({});
    EXPECT_FALSE(TCustomVerifiable::InstanceVerifiable(o.get()));
    // An empty result also comes back for an object that has no check at all. Here v does answer
    // IVerifiable and its base Verifier finds nothing; InstanceVerifiable tells the two cases
    // apart.
    EXPECT_FALSE(TCustomVerifiable::VerifierInstance(&v, o.get()));
}

} // namespace
} // namespace orv
