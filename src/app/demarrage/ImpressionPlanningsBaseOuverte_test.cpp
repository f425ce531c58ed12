// The weekly planning and occupation print dialogs in the program with the program's print
// catalogue, on a copy of the school-size base: "Imprimer" on the teachers' weekly planning and on
// the rooms' unavailability grid opens each on its resources, and its PDF target, one document a
// resource, writes the files into the folder of its options, read back with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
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
#include "printing/occupation/FicheImpressionOccupation.h"
#include "printing/plannings/FicheImpressionPlanningSemaine.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "timetable/base/BaseXiOV.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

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

// What a print from a display left: whether its dialog opened, its title, whether it closed, the
// files written and the program's messages.
struct TBilanImpression
{
    bool Vue = false;
    bool Fermee = false;
    QString Titre;
    QStringList Fichiers;
    QStringList Messages;
};

// "Imprimer" on the display of AAdresse of the school-size base; the dialog of class TFiche is
// given AAvant, then prints every resource to PDF, one file each, into a folder of its own.
template <class TFiche>
TBilanImpression ImprimerEnPdf(const QString& AAdresse, const QString& ADossier, const std::function<void(TFiche&)>& AAvant = {})
{
    TBilanImpression bilan;
    const QString source = qEnvironmentVariable("ORV_BASE_ECOLE");
    EXPECT_FALSE(source.isEmpty()) << "ORV_BASE_ECOLE is not set: the build writes the base (orv_base_ecole_fichier)";
    test::TProgrammeSurBaseEssai programme(mrOk);
    if (!programme.Preparer(source)) {
        ADD_FAILURE() << "no copy of the base";
        return bilan;
    }
    InstallerCataloguePlannings(programme);
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV&) {
        AfficherAdressePlannings(AAdresse);
        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFiche> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFiche*>(&ABoite);
            bilan.Vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            bilan.Titre = fiche->Caption();
            // Every resource of the base, whatever is extracted.
            fiche->FrameChoixDonnees()->RadioButtonTout->SetChecked(true);
            PdfSansQuestion(*fiche->FrameCible(), *fiche->Cibles(), ADossier);
            if (AAvant)
                AAvant(*fiche);
            QTimer::singleShot(0, fiche, [fiche] { fiche->ButtonImprimer->ButtonClick(); });
        });
        programme.Application->FicheMenus()->Executer(TypeCommandeMenu::CmdImpressionContexteClick);
        bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    bilan.Fichiers = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    bilan.Messages = programme.Messages;
    return bilan;
}

} // namespace

TEST(ImpressionPlanningsBaseOuverte, ImprimerLePlanningHebdomadaireDesEnseignantsEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const TBilanImpression bilan =
        ImprimerEnPdf<TFicheImpressionPlanningSemaine>(QStringLiteral("PLANNINGS.PROFESSEURS.PLANNINGHEBDONG"), dossier.path());
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the weekly planning print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des plannings par semaine des enseignants"));
    EXPECT_TRUE(bilan.Fermee) << "a printout that went through closes the dialog";
    ASSERT_FALSE(bilan.Fichiers.isEmpty()) << bilan.Messages.join(u'|').toStdString();
    EXPECT_FALSE(test::TexteDuPdf(QDir(dossier.path()).filePath(bilan.Fichiers.first())).trimmed().isEmpty());
    EXPECT_TRUE(bilan.Messages.isEmpty()) << bilan.Messages.join(u'|').toStdString();
}

TEST(ImpressionPlanningsBaseOuverte, ImprimerLaGrilleDIndisponibilitesDesSallesEnPdf)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    bool occupation = false;
    const TBilanImpression bilan = ImprimerEnPdf<TFicheImpressionOccupation>(
        QStringLiteral("PLANNINGS.SALLES.GRILLEINDISPONG"), dossier.path(), [&](TFicheImpressionOccupation& AFiche) {
            occupation = AFiche.CBOccupation->Checked() && !AFiche.CheckBoxIndispo->Checked();
        });
    EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the occupation print dialog";
    EXPECT_EQ(bilan.Titre, QStringLiteral("Impression des indisponibilités et occupations des salles"));
    EXPECT_TRUE(occupation) << "a room list prints its occupation";
    EXPECT_TRUE(bilan.Fermee) << "a printout that went through closes the dialog";
    ASSERT_FALSE(bilan.Fichiers.isEmpty()) << bilan.Messages.join(u'|').toStdString();
    // Some room of the school is occupied: its places are marked.
    bool marquee = false;
    for (const QString& nom : bilan.Fichiers)
        marquee = marquee || test::TexteDuPdf(QDir(dossier.path()).filePath(nom)).contains(QStringLiteral("T"));
    EXPECT_TRUE(marquee);
    EXPECT_TRUE(bilan.Messages.isEmpty()) << bilan.Messages.join(u'|').toStdString();
}
