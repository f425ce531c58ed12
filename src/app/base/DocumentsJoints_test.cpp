// The attached documents follow a base saved under another name; nothing of the target is lost.

#include "app/base/DocumentsJoints.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// A failed ASSERT leaves only this helper, not the test that called it; the later content checks
// then show the missing document.
void EcrireDocument(const QString& AChemin, const QByteArray& AContenu)
{
    ASSERT_TRUE(QDir().mkpath(QFileInfo(AChemin).absolutePath()));
    QFile f(AChemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(AContenu);
}

// The marker tells a file that cannot be opened from one that is empty.
QByteArray LireDocument(const QString& AChemin)
{
    QFile f(AChemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<absent>");
}

} // namespace

TEST(DocumentsJoints, SuiventLaBaseSansRienEffacer)
{
    QTemporaryDir d;
    const QDir dossier(d.path());
    EXPECT_EQ(DossierDocumentsJoints(dossier.filePath(QStringLiteral("lycee.orv"))), dossier.filePath(QStringLiteral("lycee")));
    EcrireDocument(dossier.filePath(QStringLiteral("lycee/plan.pdf")), "plan");
    EcrireDocument(dossier.filePath(QStringLiteral("lycee/annexes/liste.txt")), "liste");
    // The target folder exists beforehand with two cases: a file of the same name, which must be
    // replaced, and one the source does not hold, which must survive.
    EcrireDocument(dossier.filePath(QStringLiteral("copie/plan.pdf")), "ancien plan");
    EcrireDocument(dossier.filePath(QStringLiteral("copie/a-moi.txt")), "à l'utilisateur");

    EXPECT_TRUE(CopierDocumentsJoints(dossier.filePath(QStringLiteral("lycee.orv")), dossier.filePath(QStringLiteral("copie.orv"))));
    EXPECT_EQ(LireDocument(dossier.filePath(QStringLiteral("copie/plan.pdf"))), "plan");
    EXPECT_EQ(LireDocument(dossier.filePath(QStringLiteral("copie/annexes/liste.txt"))), "liste");
    EXPECT_EQ(LireDocument(dossier.filePath(QStringLiteral("copie/a-moi.txt"))), "à l'utilisateur");
    // The source is read again to prove that the documents were copied, not moved.
    EXPECT_EQ(LireDocument(dossier.filePath(QStringLiteral("lycee/plan.pdf"))), "plan");

    // The same folder for both names, or no documents: nothing happens.
    EXPECT_TRUE(CopierDocumentsJoints(dossier.filePath(QStringLiteral("lycee.orv")), dossier.filePath(QStringLiteral("lycee.smp"))));
    // "vide" has no folder, so the copy succeeds before any mkpath; the next check would catch a
    // target folder made for nothing.
    EXPECT_TRUE(CopierDocumentsJoints(dossier.filePath(QStringLiteral("vide.orv")), dossier.filePath(QStringLiteral("autre.orv"))));
    EXPECT_FALSE(QFileInfo::exists(dossier.filePath(QStringLiteral("autre"))));
}
