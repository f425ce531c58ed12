// The reference base packed with an attached document, restored under a new name into a folder
// that does not exist yet, and opened by the program as any base: a restore that goes through
// gives the base as it was archived.

#include "app/archives/RestaurationArchive.h"
#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "data/cycle/CompresseurZipFichier.h"
#include "data/xi/Xi.h"
#include "domain/matieres/Matiere.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace orv {
namespace {

QByteArray OctetsRestaurationBase(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

TEST(RestaurationBaseOuverte, LaBaseDeReferenceRestaureeSOuvreCommeAvant)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString archive = programme.Dossier.filePath(QStringLiteral("lycee(orv).zip"));
    {
        TCompresseurZipFichier ecrivain(archive);
        ASSERT_TRUE(ecrivain.AjouterDonnees(QStringLiteral("lycee.orv"), OctetsRestaurationBase(programme.Base)));
        ASSERT_TRUE(ecrivain.AjouterDonnees(QStringLiteral("lycee/Documents joints/a.txt"), "document"));
        ASSERT_TRUE(ecrivain.Terminer());
    }
    const QString restauree = programme.Dossier.filePath(QStringLiteral("restauree/Ecole.orv"));
    const TStatut s = TRestaurationArchive(TContexteRestauration()).Restaurer(archive, restauree);
    ASSERT_TRUE(s) << s.Message().toStdString();
    EXPECT_EQ(OctetsRestaurationBase(restauree), OctetsRestaurationBase(programme.Base));
    EXPECT_EQ(OctetsRestaurationBase(programme.Dossier.filePath(QStringLiteral("restauree/Ecole/Documents joints/a.txt"))),
              QByteArray("document"));

    uint32_t matieres = 0;
    QString ouverte;
    const int32_t code = programme.Executer(restauree, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        ouverte = ANet.GetNomBase();
        matieres = TXi::GetNombreArticles(ABase.XiMatiere());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(QFileInfo(ouverte).canonicalFilePath(), QFileInfo(restauree).canonicalFilePath());
    EXPECT_GT(matieres, 0u);
}

} // namespace
} // namespace orv
