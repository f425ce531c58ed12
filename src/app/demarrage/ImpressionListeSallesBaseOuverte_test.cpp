// The rooms list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the room list opens it with its counts; its PDF target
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
#include "domain/ressources/Ressource.h"
#include "screens/impression/listes/FicheImpSalleListe.h"
#include "screens/listes/salles/ecran/EcrListeSalle.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationRessources.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;


TEST(ImpressionListeSallesBaseOuverte, ImprimerLaListeDesSallesEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    test::InstallerCatalogueImpressionListe(programme);
    test::TBilanImpressionListe bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                const TypeRessource r = ABase.XiRessource()->Get(n);
                if (r.Genre == TypeGenreRessource::Salle && !r.Nom.isEmpty()) {
                    ASSERT_NE(test::RelierRessourcesImpression(ABase, n, n), 0u);
                    noms << r.Nom;
                }
            }
            t->Commit();
        }
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has rooms";
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeSalle>(QStringLiteral("PLANNINGS.SALLES.LISTE"));
        ASSERT_NE(liste, nullptr) << "the display shows the room list";
        bilan = test::ImprimerListeEnPdf<TFicheImpSalleListe>(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the rooms list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des salles"));
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des salles"))) << texte.toStdString();
    // The first rooms of the list.
    int32_t trouvees = 0;
    for (const QString& n : noms)
        if (texte.contains(n))
            ++trouvees;
    EXPECT_GT(trouvees, 0) << texte.toStdString();
}
