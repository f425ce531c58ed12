// The undo information of the external files (the contents staged since the last save) is
// dropped only once a save has put the new base file in place: a save that dies on its way
// leaves the former base file, and the staged contents that bring the external files back to it.

#include "data/testing/SystemeFichiersEssai.h"
#include "storage/baseov/NetBaseOV.h"
#include "storage/testing/BaseOVNetEssai.h"
#include "storage/testing/ServiceFichierExterneEssai.h"
#include "timetable/testing/GlobalesEssai.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;
using namespace orv::test;

namespace {

QByteArray ContenuFichier(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class EnregistrementFichiersExternes : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        ASSERT_FALSE(FBase.Nouvelle());
        FBase.DeclarerService(IServiceFichierExterne::IID, static_cast<IServiceFichierExterne*>(FService.get()));
        FBase.Net->SetIdentifiantBase(test::IdentifiantEssai);
        FBase.Net->SetNomBase(Base(), false);
        ASSERT_FALSE(FBase.Net->GetNetFichier(0)->CreerFichier(TypeModeOuvertureFichier::GOF_LectureEcriture));
        FBase.Net->DefinirSystemeFichiers(&FFichiers);
    }

    QString Base() const { return FDossier.filePath(QStringLiteral("lycee.orv")); }
    // Whether the save failed (an error answered or raised).
    bool EnregistrementEchoue()
    {
        try {
            return bool(FBase.Net->EcrireBase(nullptr));
        } catch (...) {
            return true;
        }
    }

    test::TGlobalesBaseOVEssai FGlobales;
    QTemporaryDir FDossier;
    TSystemeFichiersEssai FFichiers;
    TBaseOVNetEssai FBase;
    IPtr<TServiceFichierExterneCompteur> FService = CreerPartage<TServiceFichierExterneCompteur>();
};

} // namespace

TEST_F(EnregistrementFichiersExternes, UnEnregistrementInterrompuGardeLesContenusAnnulables)
{
    ASSERT_FALSE(EnregistrementEchoue());
    EXPECT_EQ(FService->Purges, 1);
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
        const QByteArray precedent = ContenuFichier(Base());
        const int32_t purges = FService->Purges;
        FFichiers.MourirAuAppel(etape.Appel, 1);
        EXPECT_TRUE(EnregistrementEchoue());
        EXPECT_TRUE(FFichiers.Morte());
        EXPECT_EQ(ContenuFichier(Base()), precedent);
        EXPECT_EQ(FService->Purges, purges);

        FFichiers.Ressusciter();
        EXPECT_FALSE(EnregistrementEchoue());
        EXPECT_EQ(FService->Purges, purges + 1);
    }
}

// A copy written beside the base (save a copy as, the automatic save) does not own the external
// files: the base's undo information stays for the base's own next save.
TEST_F(EnregistrementFichiersExternes, UneCopieGardeLesContenusAnnulables)
{
    ASSERT_FALSE(FBase.Net->EnregistrerUneCopieSous(FDossier.filePath(QStringLiteral("copie.orv")), false));
    EXPECT_FALSE(ContenuFichier(FDossier.filePath(QStringLiteral("copie.orv"))).isEmpty());
    EXPECT_EQ(FService->Purges, 0);
}
