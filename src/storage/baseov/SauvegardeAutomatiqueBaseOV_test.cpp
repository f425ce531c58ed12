// The automatic save of an open timetable base: "<name>_SAUV.orv" beside it, written whole; a save
// killed at any step of its writing leaves the previous one whole and readable.

#include "storage/baseov/SauvegardeAutomatiqueBaseOV.h"

#include "core/serialisation/Erreur.h"
#include "data/testing/SystemeFichiersEssai.h"
#include "runtime/testing/ApplicationEssai.h"
#include "runtime/testing/JournauxEssai.h"
#include "storage/baseov/NetBaseOV.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/ParametresParametresTaches.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

QString TexteErreurSauvegarde(const IPtr<IErreur>& AErreur)
{
    return AErreur ? MessageErreurComplet(AErreur.get(), QStringLiteral("\n")) : QString();
}

QByteArray ContenuSauvegarde(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SauvegardeAutomatiqueBaseOV : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_FALSE(FBase.Nouvelle());
        FBase.Net->SetIdentifiantBase(test::IdentifiantEssai);
        FBase.Net->SetNomBase(Base(), false);
        ASSERT_FALSE(FBase.Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture));
        ASSERT_FALSE(FBase.Net->EcrireBase(nullptr));
        FBase.Net->DefinirSystemeFichiers(&FFichiers);
        TSauvegardeAutomatique::DefinirBaseCourante([this] { return &FSauvegarde; });
    }
    void TearDown() override { TSauvegardeAutomatique::DefinirBaseCourante({}); }

    QString Base() const { return FDossier.filePath(QStringLiteral("lycee.orv")); }
    QString Copie() const { return FDossier.filePath(QStringLiteral("lycee_SAUV.orv")); }
    TParametresParametresTaches& Taches() const { return *FBase.BaseXi->ParametresTaches(); }
    // One tick of the automatic save, its date come.
    void Sauvegarder()
    {
        Taches().SetSauvegardeAutomatiqueDateProchaine(TDateTime(FHorloge.Moment().Valeur() - 1.0));
        TSauvegardeAutomatique sauvegarde;
        sauvegarde.SurTimer();
    }
    // Whether the copy reads back as a base; the reading's warnings otherwise.
    QString LectureDeLaCopie() const
    {
        TBaseOVNetEssai relue;
        return TexteErreurSauvegarde(relue.LireImage(ContenuSauvegarde(Copie())));
    }

    test::TGlobalesBaseOVEssai FGlobales;
    test::THorlogeFixe FHorloge{TDateTime(46000.5)};
    test::TJournauxInstallesEssai FJournaux;
    QTemporaryDir FDossier;
    TSystemeFichiersEssai FFichiers;
    TBaseOVNetEssai FBase;
    TSauvegardeAutomatiqueBaseOV FSauvegarde{*FBase.Net};
};

} // namespace

TEST_F(SauvegardeAutomatiqueBaseOV, LaCopieEstEcriteACoteDeLaBase)
{
    Taches().SetSauvegardeAutomatiqueActive(true);
    Sauvegarder();
    EXPECT_FALSE(FSauvegarde.DerniereErreur()) << TexteErreurSauvegarde(FSauvegarde.DerniereErreur()).toStdString();
    EXPECT_TRUE(LectureDeLaCopie().isEmpty()) << LectureDeLaCopie().toStdString();
    EXPECT_EQ(Taches().SauvegardeAutomatique().Repertoire, FDossier.path());
    // Nothing but the base and its copy: no temporary left beside them.
    EXPECT_EQ(QDir(FDossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              (QStringList{"lycee.orv", "lycee_SAUV.orv"}));
}

// A save killed at each step of the copy's writing (creation, writing, flush, rename): the
// previous save is the same bytes and reads back; the failure is journalled; the next save, once
// the process lives again, replaces it.
TEST_F(SauvegardeAutomatiqueBaseOV, UneSauvegardeInterrompueGardeLaPrecedenteEntiere)
{
    Taches().SetSauvegardeAutomatiqueActive(true);
    Sauvegarder();
    ASSERT_FALSE(FSauvegarde.DerniereErreur()) << TexteErreurSauvegarde(FSauvegarde.DerniereErreur()).toStdString();
    const struct
    {
        const char* Etape;
        TypeAppelFichier Appel;
    } etapes[] = {
        {"création", TypeAppelFichier::Ouverture},
        {"écriture", TypeAppelFichier::Ecriture},
        {"vidage", TypeAppelFichier::Vidage},
        {"renommage", TypeAppelFichier::Renommage},
    };
    for (const auto& etape : etapes) {
        SCOPED_TRACE(etape.Etape);
        const QByteArray precedente = ContenuSauvegarde(Copie());
        FJournaux->Traces.clear();
        FFichiers.MourirAuAppel(etape.Appel, 1);
        Sauvegarder();
        EXPECT_TRUE(FFichiers.Morte());
        EXPECT_TRUE(FSauvegarde.DerniereErreur());
        EXPECT_EQ(ContenuSauvegarde(Copie()), precedente);
        EXPECT_TRUE(LectureDeLaCopie().isEmpty()) << LectureDeLaCopie().toStdString();
        ASSERT_EQ(FJournaux->Traces.size(), 1);
        EXPECT_TRUE(FJournaux->Traces.front().contains(Copie()));

        FFichiers.Ressusciter();
        FHorloge.Avancer(1.0);
        Sauvegarder();
        EXPECT_FALSE(FSauvegarde.DerniereErreur()) << TexteErreurSauvegarde(FSauvegarde.DerniereErreur()).toStdString();
        // The new save holds the date set at this tick: another content.
        EXPECT_NE(ContenuSauvegarde(Copie()), precedente);
        EXPECT_TRUE(LectureDeLaCopie().isEmpty()) << LectureDeLaCopie().toStdString();
    }
}
