/*
 * Exercises the about box without opening anything on the machine. The fixture loads the two texts
 * the version line needs, registers the standard application information, and replaces the URL
 * opener with one that records each address. The tests then compare the version line for four
 * countries, click the labels and read the recorded addresses, or check that refused contacts
 * leave the record empty.
 */
#include "app/apropos/AboutBox.h"

#include "app/information/ImplInformationApplicationOV.h"
#include "app/information/OuvreurURL.h"

#include "runtime/testing/TraductionsEssai.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

namespace orv {
namespace {

class AboutBox : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed assertion here leaves SetUp and skips the test body, but TearDown still runs.
        ASSERT_TRUE(FTraductions.Charger({{QStringLiteral("SupConstVersion1"), QStringLiteral("Version")},
                                          {QStringLiteral("SupConstRiredivod"), QStringLiteral("monoposte")}}));
        // The lambda keeps the fixture's address, so TearDown has to empty the hook before the
        // fixture is destroyed. Answering true makes the box see a successful opening.
        HookOuvreurURL() = [this](const QUrl& AUrl) {
            FOuvertes << AUrl;
            return true;
        };
        TSingletonDictionnaireExtensions::AjouterExtension(
            {IInformationApplication::IID, IInformationApplicationOV::IID},
            IPtr<IInterface>(TInformationApplicationOV::CreerStandard().get()));
    }
    void TearDown() override
    {
        HookOuvreurURL() = {};
        TSingletonDictionnaireExtensions::SupprimerExtension(IInformationApplication::IID);
    }
    test::TTraductionsEssai FTraductions;
    QList<QUrl> FOuvertes;
};

TEST_F(AboutBox, LigneDeVersionSelonLePays)
{
    struct Cas
    {
        TypePaysDistribution Pays;
        const char* Attendu;
    };
    // A country without a language word gets no trailing space either: BELGIQUE gives exactly
    // "Version monoposte".
    const Cas cas[] = {{TypePaysDistribution::FRANCE, "Version monoposte française"},
                       {TypePaysDistribution::ITALIE, "Version monoposte italienne"},
                       {TypePaysDistribution::BELGIQUE, "Version monoposte"},
                       {TypePaysDistribution::MAROC, "Version monoposte"}};
    for (const Cas& c : cas)
        EXPECT_EQ(TAboutBox::LigneVersion(c.Pays), QString::fromUtf8(c.Attendu)) << int(c.Pays);
}

TEST_F(AboutBox, VersionEtLiensDeLEditeur)
{
    TContactsEditeur contacts;
    contacts.Web = QStringLiteral("https://editeur.exemple");
    contacts.EMail = QStringLiteral("contact@editeur.exemple");
    TAboutBox box(contacts, TypePaysDistribution::SUISSE);
    box.show();
    EXPECT_EQ(box.ProductName()->text(), QStringLiteral("ORVANEL  2011 - 0.2.8"));
    EXPECT_EQ(box.Version()->text(), QStringLiteral("Version monoposte"));
    QTest::mouseClick(box.LabelWeb(), Qt::LeftButton);
    QTest::mouseClick(box.LabelEMail(), Qt::LeftButton);
    // The addresses are recorded in click order, and the e-mail label adds "mailto:" to the bare
    // address.
    EXPECT_EQ(FOuvertes, (QList<QUrl>{QUrl(QStringLiteral("https://editeur.exemple")),
                                      QUrl(QStringLiteral("mailto:contact@editeur.exemple"))}));
}

TEST_F(AboutBox, ContactsHostilesNonOuverts)
{
    TContactsEditeur contacts;
    contacts.Web = QStringLiteral("file:///etc/passwd");
    // In a mailto address, what follows "?" is read as header fields, so this contact would add a
    // hidden recipient. It has to be refused before the hook is reached.
    contacts.EMail = QStringLiteral("a@b.fr?bcc=c@d.fr");
    TAboutBox box(contacts, TypePaysDistribution::FRANCE);
    EXPECT_FALSE(box.LabelWebClick());
    EXPECT_FALSE(box.LabelEMailClick());
    EXPECT_TRUE(FOuvertes.isEmpty());
    // Empty by default: nothing to open.
    TAboutBox vide(TContactsEditeur{}, TypePaysDistribution::FRANCE);
    EXPECT_FALSE(vide.LabelWebClick());
    EXPECT_FALSE(vide.LabelEMailClick());
}

} // namespace
} // namespace orv
