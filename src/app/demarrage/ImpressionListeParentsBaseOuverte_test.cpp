// The parents list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the parents list opens it with its counts; its PDF target
// writes the list, read back with pdftotext.

#include "app/demarrage/testing/ImpressionListeProgrammeEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/listes/FicheImpParentListe.h"
#include "screens/listes/parents/EcrListeParents.h"
#include "timetable/tables/Responsable.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;


// The expected names come straight from the table of the open base and are looked for in the text
// of the PDF, so the check covers the whole way from record to printed page.
TEST(ImpressionListeParentsBaseOuverte, ImprimerLaListeDesParentsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    // Declared outside the lambda because it is filled while the base is open and judged after the
    // run. If an ASSERT leaves the lambda early, it keeps its defaults and the checks below report
    // it.
    test::TBilanImpressionListe bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeParents>(QStringLiteral("ABSENCES.PARENTS"));
        ASSERT_NE(liste, nullptr) << "the display shows the parents list";
        // Keeps the first three names that are not empty: from "", A, B, C, D it takes A, B and C.
        // An empty name would be found in any text.
        for (uint32_t n : ABase.XiResponsable()->NumerosArticles())
            if (noms.size() < 3 && !ABase.XiResponsable()->Get(n).Nom.isEmpty())
                noms << ABase.XiResponsable()->Get(n).Nom;
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has parents";
        // The list must be on screen by now, as the print command works from the current display.
        bilan = test::ImprimerListeEnPdf<TFicheImpParentListe>(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the parents list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des parents"));
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    // Exactly one file is required before first() is called, so the text read back can come from
    // this print alone.
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des parents"))) << texte.toStdString();
    for (const QString& n : noms)
        EXPECT_TRUE(texte.contains(n)) << n.toStdString() << "\n" << texte.toStdString();
}
