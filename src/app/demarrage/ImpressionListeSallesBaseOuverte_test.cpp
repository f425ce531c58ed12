// The rooms list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the room list opens it with its counts; its PDF target
// writes the list, read back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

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

namespace {

void InstallerCatalogueSallesImpression(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

struct TBilanSallesImpression
{
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    uint32_t Tout = 0;
    uint32_t Extraction = 0;
    QStringList Fichiers;
};

// "Imprimer" on the room list; every room printed to PDF into ADossier.
TBilanSallesImpression ImprimerSallesEnPdf(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier)
{
    TBilanSallesImpression bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    QPointer<TFicheImpSalleListe> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFicheImpSalleListe*>(&ABoite);
        bilan.Vue = fiche != nullptr;
        if (!fiche) {
            ABoite.close();
            return;
        }
        bilan.Titre = fiche->Caption();
        bilan.Tout = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impTout).Total();
        bilan.Extraction = fiche->Decompte().GetDecompteChoix(TypeChoixDonneesImp::impExtraction).Total();
        TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
        panneau.SetChoixDonnees(TypeChoixDonneesImp::impTout);
        panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
        TCibleRapportPDF* pdf = panneau.GetCiblePDF();
        if (!pdf) {
            ADD_FAILURE() << "the guest may write PDF files";
            fiche->close();
            return;
        }
        pdf->OptionsPDF().Repertoire = ADossier;
        pdf->OptionsPDF().ConfirmationRepertoire = false;
        QTimer::singleShot(0, fiche, [fiche] { fiche->QRVCLImprimante1->BoutonPrint->ButtonClick(); });
    });
    AProgramme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
    bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    return bilan;
}

// The relation row of a room with itself, extracted, as the room service makes it (the
// reference base may hold none for its rooms).
uint32_t RelierSalleImpression(TBaseXiOV& ABase, uint32_t AConteneur, uint32_t AComposante)
{
    TXiRelationRessources* relations = ABase.XiRelationRessources();
    if (const uint32_t existante = relations->NumeroArticleDeRessource1EtRessource2(AConteneur, AComposante))
        return existante;
    TypeRelationRessources r;
    relations->InitialiserArticle(r);
    const TypeRessource r1 = ABase.XiRessource()->Get(AConteneur);
    const TypeRessource r2 = ABase.XiRessource()->Get(AComposante);
    r.GenreRessource1 = r1.Genre;
    r.NumeroRessource1 = AConteneur;
    r.CodeRessource1 = r1.Code;
    r.NomRessource1 = r1.Nom;
    r.GenreRessource2 = r2.Genre;
    r.NumeroRessource2 = AComposante;
    r.CodeRessource2 = r2.Code;
    r.NomRessource2 = r2.Nom;
    r.EstExtrait = true;
    r.EstVisualisable = true;
    return relations->CreerCS(r);
}

} // namespace

TEST(ImpressionListeSallesBaseOuverte, ImprimerLaListeDesSallesEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueSallesImpression(programme);
    TBilanSallesImpression bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans& ANet, TBaseXiOV& ABase) {
        {
            IPtr<ITransactionBase> t = ANet.CreerTransaction(false);
            for (uint32_t n : ABase.XiRessource()->NumerosArticles()) {
                const TypeRessource r = ABase.XiRessource()->Get(n);
                if (r.Genre == TypeGenreRessource::Salle && !r.Nom.isEmpty()) {
                    ASSERT_NE(RelierSalleImpression(ABase, n, n), 0u);
                    noms << r.Nom;
                }
            }
            t->Commit();
        }
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has rooms";
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeSalle>(QStringLiteral("PLANNINGS.SALLES.LISTE"));
        ASSERT_NE(liste, nullptr) << "the display shows the room list";
        bilan = ImprimerSallesEnPdf(programme, dossier.path());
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
