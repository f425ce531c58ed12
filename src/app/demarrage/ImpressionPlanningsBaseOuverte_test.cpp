// The weekly planning print dialog in the program with the program's print catalogue, on a copy
// of the school-size base: "Imprimer" on the teachers' weekly planning opens it on the teachers, and
// its PDF target, one document a teacher, writes the files into the folder of its options, read
// back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/plannings/FicheImpressionPlanningSemaine.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCataloguePlannings(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.Extensions.push_back({{IDefinitionImpression::IID, IDefinitionImpressionOV::IID}, [] {
        return IPtr<IInterface>(CreerPartage<TDefinitionImpressionClientOV>().get());
    }});
}

void AfficherAdressePlannings(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The PDF target of a grid dialog writing one file a resource into the folder, without asking.
void PdfSansQuestion(TFrameImpGrilleCible& ACadre, TListeCibleRapport& ACibles, const QString& ADossier)
{
    ACadre.RBCiblePDF->SetChecked(true);
    auto* pdf = static_cast<TCibleRapportPDF*>(ACibles.GetCible(TypeCibleRapport::impCiblePDF));
    pdf->OptionsPDF().Repertoire = ADossier;
    pdf->OptionsPDF().ConfirmationRepertoire = false;
    pdf->OptionsPDF().UnDocumentParRessource = true;
}

} // namespace

TEST(ImpressionPlanningsBaseOuverte, ImprimerLePlanningHebdomadaireDesEnseignantsEnPdf)
{
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    ASSERT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    ASSERT_TRUE(programme.Preparer(source));
    InstallerCataloguePlannings(programme);
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    bool vue = false, fermee = false;
    QString titre;
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdressePlannings(QStringLiteral("PLANNINGS.PROFESSEURS.PLANNINGHEBDONG"));
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFicheImpressionPlanningSemaine> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheImpressionPlanningSemaine*>(&ABoite);
            vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            titre = fiche->Caption();
            // Every teacher of the base, whatever is extracted.
            fiche->FrameChoixDonnees()->RadioButtonTout->SetChecked(true);
            PdfSansQuestion(*fiche->FrameCible(), *fiche->Cibles(), dossier.path());
            QTimer::singleShot(0, fiche, [fiche] { fiche->ButtonImprimer->ButtonClick(); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        fermee = fiche.isNull() || !fiche->isVisible();
    });
    ASSERT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    EXPECT_TRUE(vue) << "\"Imprimer\" opens the weekly planning print dialog";
    EXPECT_EQ(titre, QStringLiteral("Impression des plannings par semaine des enseignants"));
    EXPECT_TRUE(fermee) << "a printout that went through closes the dialog";
    const QStringList fichiers = QDir(dossier.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_FALSE(fichiers.isEmpty()) << programme.Messages.join(u'|').toStdString();
    const QString texte = test::TexteDuPdf(QDir(dossier.path()).filePath(fichiers.first()));
    EXPECT_FALSE(texte.trimmed().isEmpty());
    EXPECT_TRUE(programme.Messages.isEmpty()) << programme.Messages.join(u'|').toStdString();
}
