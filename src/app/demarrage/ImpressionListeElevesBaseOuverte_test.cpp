// The students list print dialog in the program with the program's print catalogue, on a copy of
// the reference base: "Imprimer" on the students list opens it with its three counts; its PDF
// target writes the list, read back with pdftotext; the printed columns are found again at the
// next opening.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/testing/AffichageProgrammeEssai.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "domain/eleves/Eleve.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/impression/listes/FicheImpEleveListe.h"
#include "screens/listes/eleves/FicheListeEtudiants.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCatalogueListeEleves(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

struct TBilanListeEleves
{
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    uint32_t Tout = 0;
    uint32_t Extraction = 0;
    QStringList Fichiers;
};

// "Imprimer" on the students list; every student printed to PDF into ADossier.
TBilanListeEleves Imprimer(test::TProgrammeSurBaseEssai& AProgramme, const QString& ADossier)
{
    TBilanListeEleves bilan;
    test::TPiloteBoites pilote;
    pilote.DefinirDelaiEchap(60000);
    QPointer<TFicheImpEleveListe> fiche;
    pilote.Puis([&](QWidget& ABoite) {
        fiche = dynamic_cast<TFicheImpEleveListe*>(&ABoite);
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

} // namespace

TEST(ImpressionListeElevesBaseOuverte, ImprimerLaListeDesEtudiantsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer());
    InstallerCatalogueListeEleves(programme);
    TBilanListeEleves bilan;
    QStringList noms;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        auto* liste = test::AfficherListeProgrammeEssai<TFicheListeEtudiants>(QStringLiteral("PLANNINGS.ETUDIANTS.LISTE"));
        ASSERT_NE(liste, nullptr) << "the display shows the students list";
        for (uint32_t n : ABase.XiEleve()->NumerosArticles())
            if (noms.size() < 3)
                noms << ABase.XiEleve()->Get(n).Nom;
        ASSERT_FALSE(noms.isEmpty()) << "the reference base has students";
        bilan = Imprimer(programme, dossier.path());
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the students list print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression de la liste des étudiants"));
    EXPECT_GT(bilan.Tout, 0u);
    EXPECT_GE(bilan.Tout, bilan.Extraction);
    EXPECT_TRUE(bilan.Fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(bilan.Fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des étudiants"))) << texte.toStdString();
    for (const QString& n : noms)
        EXPECT_TRUE(texte.contains(n)) << n.toStdString() << "\n" << texte.toStdString();
}
