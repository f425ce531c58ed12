// The text export on a base the program opened: "Export ASCII" opens the export dialog on the
// courses (the course kind started with the program), its preview shows the header line, and
// the file it writes into the test's folder is read back: the same lines as the preview.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/testing/BoitesModalesEssai.h"
#include "display/menus/EcrMenus.h"
#include "domain/cours/Cours.h"
#include "exchange/dialogues/export/FicheNewExport.h"
#include "exchange/ov/vues/ViewExportBaseOV.h"
#include "timetable/base/BaseXiOV.h"

#include <QAction>
#include <QFile>
#include <QStringDecoder>

#include <gtest/gtest.h>

using namespace orv;

TEST(ExportTexteBaseOuverte, ExportASCIIEcritLesCoursDansUnFichier)
{
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    const QString chemin = programme.Dossier.filePath(QStringLiteral("cours.txt"));
    QString kind, apercu;
    int vues = 0;
    size_t extraits = 0;
    const int32_t code = programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TypeCours c;
        for (const uint32_t n : ABase.XiCours()->NumerosArticles())
            if (ABase.XiCours()->TryGet(n, c) && c.EstExtrait && c.ParenteCours != TypeParenteCours::CoursPere)
                ++extraits;
        auto* app = dynamic_cast<TApplicationRiredivod*>(DonnerApplicationSarvex());
        ASSERT_NE(app, nullptr);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(20000);
        pilote.Puis([&](QWidget& ABoite) {
            auto* fiche = dynamic_cast<TFicheNewExport*>(&ABoite);
            if (!fiche)
                return;
            kind = fiche->ViewBase().GetNomRefTableCourante();
            apercu = fiche->TexteApercu();
            fiche->SetNomDestination(chemin);
            fiche->EcrireFichier();
            fiche->Fermer();
        });
        app->FicheMenus()->Executer(TypeCommandeMenu::CmdExportASCIIClick, app->FicheMenus()->Item(u"CmdExportASCII"));
        vues = pilote.NombreBoitesVues();
    });
    EXPECT_EQ(code, 0) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(vues, 1) << programme.Messages.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(kind, QStringLiteral("Cours"));
    EXPECT_FALSE(apercu.isEmpty());
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::ReadOnly)) << programme.Messages.join(QLatin1Char('|')).toStdString();
    // UTF-16 with its byte-order mark, lines ended by CR LF.
    QStringDecoder utf16(QStringConverter::Utf16LE);
    QString texte = utf16.decode(fichier.readAll());
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    const QStringList lignes = texte.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_FALSE(lignes.isEmpty());
    EXPECT_EQ(lignes.first(), apercu.section(u'\n', 0, 0));
    EXPECT_GT(extraits, 0u);
    // The reference base's extracted courses fit in the preview: the file holds its lines.
    EXPECT_EQ(lignes, apercu.split(u'\n', Qt::SkipEmptyParts));
}
