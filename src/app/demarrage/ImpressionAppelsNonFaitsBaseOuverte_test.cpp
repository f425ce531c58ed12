// The calls-not-made print in the program with the program's print catalogue, on a copy of the
// school-size base: over the calls-not-made display in view, the catalogue opens the dialog on
// the display's rows; its PDF target writes the list, read back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "core/objet/DictionnaireExtensions.h"
#include "data/base/NetBaseTrans.h"
#include "data/utilisateurs/ServicesClient.h"
#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/appels/ecran/IFicheAppelsNonFaits.h"
#include "screens/impression/absences/FicheImpAppelsNonFaits.h"
#include "screens/impression/absences/TableAppelsNonFaits.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

IFicheAppelsNonFaits* AppelsNonFaitsEnVue()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    if (!composition)
        return nullptr;
    if (auto* fiche = dynamic_cast<IFicheAppelsNonFaits*>(composition->AffichageCourant()))
        return fiche;
    return dynamic_cast<IFicheAppelsNonFaits*>(composition->ListePrimaire());
}

} // namespace

TEST(ImpressionAppelsNonFaitsBaseOuverte, LaListeDeLaBaseEcoleEnPdf)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    programme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
    bool vue = false, fermee = false;
    QString titre;
    int32_t lignes = 0;
    QStringList fichiers;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        DonnerParametresUtilisateur()->SetDomaineAffichage(DomainePlein);
        IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
        ASSERT_TRUE(moteur);
        (void)moteur->MettreAJour(true, true);
        ASSERT_TRUE(moteur->PermuterSur(QStringLiteral("ABSENCES"), QStringLiteral("GESTIONAPPELS"),
                                        QStringLiteral("APPELSNONFAITS"), true));
        ASSERT_TRUE(QTest::qWaitFor([] { return AppelsNonFaitsEnVue() != nullptr; }, 5000))
            << "the calls-not-made display is in view";

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFicheImpAppelsNonFaits> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheImpAppelsNonFaits*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            titre = fiche->Caption();
            lignes = fiche->Table() ? fiche->Table()->NombreArticlesVisibles() : 0;
            TSXSkinImprimanteListe& panneau = *fiche->QRVCLImprimante1;
            panneau.SetCibleImpression(TypeCibleRapport::impCiblePDF);
            TCibleRapportPDF* pdf = panneau.GetCiblePDF();
            if (!pdf) {
                ADD_FAILURE() << "the guest may write PDF files";
                fiche->close();
                return;
            }
            pdf->OptionsPDF().Repertoire = dossier.path();
            pdf->OptionsPDF().ConfirmationRepertoire = false;
            pdf->OptionsPDF().OuvertureDossier = false;
            pdf->OptionsPDF().UnDocumentParRessource = false;
            QTimer::singleShot(0, fiche, [fiche] { fiche->QRVCLImprimante1->BoutonPrint->ButtonClick(); });
        });
        IPtr<IDefinitionImpressionOV> catalogue = DonnerExtension<IDefinitionImpressionOV>();
        ASSERT_TRUE(catalogue);
        (void)catalogue->Imprimer({QStringLiteral("GESTIONAPPELS"), QStringLiteral("APPELSNONFAITS")}, nullptr);
        fermee = fiche.isNull() || !fiche->isVisible();
        fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    ASSERT_TRUE(vue) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(titre.startsWith(QStringLiteral("Impression de la liste des appels non faits par "))) << titre.toStdString();
    EXPECT_GT(lignes, 0);
    EXPECT_TRUE(fermee) << "a print that went through closes the dialog";
    ASSERT_EQ(fichiers.size(), 1) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
    EXPECT_TRUE(texte.contains(QStringLiteral("Liste des appels non faits"))) << texte.left(2000).toStdString();
    EXPECT_TRUE(texte.contains(QStringLiteral("Promotion")));
}
