/*
 * Checks that the news window loads no picture, passes on only web and mail links, and shows its
 * check box on request; a last test covers the factory that creates the news manager. The fixture
 * replaces the URL opener's hook with one that records addresses, so the link test can count what
 * got through. The window tests act on the form's own controls, without a manager or a cache.
 */
#include "app/infosdyn/FicheSkinneeBrowser.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/testing/ClicsEssai.h"
#include "app/infosdyn/InstallationInfosDynamiques.h"
#include "app/infosdyn/GestionInfosDynamiques.h"

#include "app/information/OuvreurURL.h"

#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace orv {
namespace {

class FicheSkinneeBrowser : public ::testing::Test
{
protected:
    void SetUp() override
    {
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            FOuvertes << AUrl;
            return true;
        };
    }
    // The hook captures this fixture, so it must be emptied before the fixture is destroyed.
    void TearDown() override { HookOuvreurURL() = {}; }
    QList<QUrl> FOuvertes;
};

TEST_F(FicheSkinneeBrowser, RienNEstChargeEtSeulsLesLiensWebEtMailSOuvrent)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    // A local picture the HTML names: a window that read files would load it.
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    const QString fichier = dossier.filePath(QStringLiteral("secret.png"));
    ASSERT_TRUE(image.save(fichier));

    TFicheSkinneeBrowser fiche;
    // With the folder in the search path, the relative name "secret.png" could be found by a
    // browser that reads files. Without this line the first check would pass for want of a path.
    fiche.Navigateur()->setSearchPaths({dossier.path()});
    fiche.SetHTML(QStringLiteral("<HTML><BODY><img src=\"secret.png\">"
                                 "<img src=\"file://%1\"><img src=\"http://127.0.0.1:1/pixel.png\">"
                                 "<a href=\"https://exemple.fr\">web</a></BODY></HTML>")
                      .arg(fichier));
    QTextDocument* doc = fiche.Navigateur()->document();
    // The three names cover the ways to reach a picture: relative, by file address and over the
    // network. An invalid QVariant means that the document obtained nothing.
    for (const QString& nom : {QStringLiteral("secret.png"), QStringLiteral("file://") + fichier,
                               QStringLiteral("http://127.0.0.1:1/pixel.png")})
        EXPECT_FALSE(doc->resource(QTextDocument::ImageResource, QUrl(nom)).isValid()) << nom.toStdString();

    struct Cas
    {
        const char* Url;
        bool Ouvert;
    };
    const Cas cas[] = {{"https://exemple.fr", true},
                       {"mailto:a@exemple.fr", true},
                       {"file:///etc/passwd", false},
                       {"javascript:alert(1)", false},
                       {"secret.png", false}};
    for (const Cas& c : cas) {
        FOuvertes.clear();
        // Emitting the signal directly tests the handler for addresses the page does not contain.
        // The last case has no scheme at all and must be refused too.
        emit fiche.Navigateur()->anchorClicked(QUrl(QString::fromLatin1(c.Url)));
        EXPECT_EQ(FOuvertes.size(), c.Ouvert ? 1 : 0) << c.Url;
    }
}

TEST_F(FicheSkinneeBrowser, CaseDeLectureSelonLaDemande)
{
    TFicheSkinneeBrowser fiche;
    // isVisible is true only if the parents are shown as well, so the form must be shown before
    // the box is checked.
    fiche.show();
    fiche.SetAvecCommandeMessagesLus(false);
    EXPECT_FALSE(fiche.CBMessageLus()->isVisible());
    fiche.SetAvecCommandeMessagesLus(true);
    EXPECT_TRUE(fiche.CBMessageLus()->isVisible());
    EXPECT_FALSE(fiche.LesMessagesSontLus());
    test::CocherCase(*fiche.CBMessageLus(), true);
    EXPECT_TRUE(fiche.LesMessagesSontLus());
    EXPECT_TRUE(fiche.StylesSupplementaires().isEmpty());
}

TEST(InstallationInfosDynamiques, LaFabriqueDonneUnGestionnaireEtLeMode)
{
    InstallerInfosDynamiques([] { return QStringLiteral("/inexistant"); });
    ASSERT_TRUE(bool(FabriqueInfosDynamiques().CreerGestion));
    IPtr<IGestionInfosDynamiques> g = FabriqueInfosDynamiques().CreerGestion();
    ASSERT_TRUE(g);
    EXPECT_EQ(g->GetStatut(), 0);
    // An empty function uninstalls the factory, which also keeps this test from leaving it set for
    // the following ones.
    InstallerInfosDynamiques({});
    EXPECT_FALSE(bool(FabriqueInfosDynamiques().CreerGestion));
}

} // namespace
} // namespace orv
