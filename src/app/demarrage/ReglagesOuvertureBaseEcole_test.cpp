// What an opening and a save of the base of school size cost the disk: the program's start-up
// with its opening rewrites the machine settings file at most once (the recent bases, the count
// of them, the main window: written one by one, each would be a rewrite and two flushes), a
// second opening of the same base, which changes none of them, not at all; a save flushes each
// file it writes once.

#include "app/demarrage/ProgrammeSurBaseEssai.h"
#include "app/demarrage/testing/BaseEcoleReglagesIsolesEssai.h"

#include "app/fichiers/FabriqueGestionnaireFichier.h"
#include "app/fichiers/GestionnaireFichier.h"
#include "business/testing/BaseEcoleEssai.h"
#include "data/fichier/SystemeFichiers.h"
#include "platform/system/MagasinReglages.h"

#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace orv;

namespace {

class ReglagesOuvertureBaseEcole : public test::TBaseEcoleReglagesIsoles
{
};

} // namespace

TEST_F(ReglagesOuvertureBaseEcole, UneOuvertureEcritLesReglagesDeLaMachineAuPlusUneFois)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    const auto machine = TypeRacineReglages::Machine;
    // The first opening on a machine that has no settings yet, then the same again.
    for (const int64_t permises : {1, 0}) {
        const int64_t avant = TMagasinReglages::NombreEcritures(machine);
        int64_t ouverture = -1;
        const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
            ouverture = TMagasinReglages::NombreEcritures(machine) - avant;
        });
        ASSERT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
        ASSERT_TRUE(programme.BaseOuverte);
        EXPECT_LE(ouverture, permises) << "rewrites of the machine settings by the opening " << permises;
        // What the opening wrote is there: the base heads the recent bases.
        QSettings relu(TMagasinReglages::Fichier(machine), QSettings::IniFormat);
        bool nommee = false;
        for (const QString& cle : relu.allKeys())
            if (cle.endsWith(QStringLiteral("Session/Base 1")))
                nommee = relu.value(cle).toString() == programme.Base;
        EXPECT_TRUE(nommee) << relu.allKeys().join(u' ').toStdString();
    }
}

// The real file system, counting the flushes of each file by the name it was opened under (a
// temporary renamed over its target counts under its own name).
class TVidagesParFichier : public TSystemeFichiers
{
public:
    int Ouvrir(const QString& ANom, int AFlags, unsigned AMode) override
    {
        const int fd = TSystemeFichiers::Ouvrir(ANom, AFlags, AMode);
        if (fd >= 0)
            FNoms[fd] = QFileInfo(ANom).fileName();
        return fd;
    }
    bool Vider(int AHandle) override
    {
        ++Vidages[FNoms.value(AHandle, QStringLiteral("?"))];
        return TSystemeFichiers::Vider(AHandle);
    }
    QMap<QString, int> Vidages;

private:
    QMap<int, QString> FNoms;
};

// A save writes the former base aside ("_ancien") and the base itself: each file it writes is
// flushed once, and its folder once for each name it puts there.
TEST_F(ReglagesOuvertureBaseEcole, UnEnregistrementVideChaqueFichierUneFois)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(Source));
    TVidagesParFichier fichiers;
    bool enregistree = false;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV&) {
        ANet.DefinirSystemeFichiers(&fichiers);
        enregistree = CreerGestionnaireFichier(QString(), &ANet)->EnregistrerLaBaseCourante();
        ANet.DefinirSystemeFichiers(nullptr);
    });
    ASSERT_EQ(code, 0) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(enregistree) << programme.Messages.join(u'|').toStdString();
    QStringList ecrits, vidages;
    int dossier = 0;
    const QString nomDossier = QFileInfo(QFileInfo(programme.Base).absolutePath()).fileName();
    for (auto it = fichiers.Vidages.cbegin(); it != fichiers.Vidages.cend(); ++it) {
        vidages << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        if (it.key() == nomDossier) {
            dossier = it.value();
            continue;
        }
        // The temporary a file is written in is named after it: ".base_ecole.orv.{…}.tmp".
        ecrits << it.key().section(u'.', 1, 2);
        EXPECT_EQ(it.value(), 1) << it.key().toStdString();
    }
    ecrits.sort();
    EXPECT_EQ(ecrits, (QStringList{"base_ecole.orv", "base_ecole_ancien.orv"})) << vidages.join(u' ').toStdString();
    EXPECT_LE(dossier, ecrits.size()) << vidages.join(u' ').toStdString();
}
