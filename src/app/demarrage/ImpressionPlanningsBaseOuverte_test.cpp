// The weekly planning, general planning and occupation print dialogs in the program with the
// program's print catalogue, on a copy of the school-size base: "Imprimer" on the teachers' weekly
// planning, on the rooms' unavailability grid, on the teachers' resource planning and on the
// general planning of courses shown on Wednesday alone opens each on its resources (the plannings
// on the day shown), and its PDF target writes the files into the folder of its options, read back
// with pdftotext.

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "data/base/NetBaseTrans.h"
#include "display/composition/SXCompositionAffichage.h"
#include "domain/temps/JourOV.h"
#include "display/menus/EcrMenus.h"
#include "display/moteur/AccesMoteursAffichage.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/FrameImpGrilleChoixDonnees.h"
#include "printing/cadres/FrameImpGrilleCible.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "screens/impression/occupation/FicheImpressionOccupation.h"
#include "screens/impression/plannings/FicheImpressionPlanningGeneral.h"
#include "screens/impression/plannings/FicheImpressionPlanningSemaine.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningGeneral.h"
#include "screens/planning/plannings/FicheAffichageGrillePlanningRessource.h"
#include "screens/planning/plannings/FrameGrillePlanningGeneral.h"
#include "timetable/base/BaseXiOV.h"
#include "business/ressources/RessourceRegles.h"
#include "controls/testing/ClicsEssai.h"
#include <QSpinBox>

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <functional>

#include <gtest/gtest.h>

using namespace orv;

namespace {

void InstallerCataloguePlannings(test::TProgrammeSurBaseEssai& AProgramme)
{
    AProgramme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
}

void AfficherAdressePlannings(const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    ASSERT_TRUE(moteur);
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    QCoreApplication::sendPostedEvents();
}

// The current planning display (of class TAffichage) viewed day by day on the tab of AJour;
// false when it is not shown or has no tab for that day.
template <class TAffichage>
TAffichage* AffichageCourant()
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    TSXCompositionAffichage* composition = moteur ? moteur->GetCompositionAffichage() : nullptr;
    return composition ? dynamic_cast<TAffichage*>(composition->AffichageCourant()) : nullptr;
}

template <class TAffichage>
bool MontrerJourSeul(TypeJourOV AJour)
{
    TAffichage* affichage = AffichageCourant<TAffichage>();
    if (!affichage)
        return false;
    // As the user does: the day view, then the day's tab.
    TFrameGrilleAvecOngletEtRadioBouton& cadre = *affichage->Frame();
    if (cadre.GetBoutonCheck() != TypeFrameRadioBouton::frb_ParJour || !cadre.RbParJour->Checked())
        test::CliquerCase(*cadre.RbParJour);
    QCoreApplication::sendPostedEvents();
    const TArrayGrilleTag& onglets = cadre.Grilles();
    const auto onglet =
        std::find_if(onglets.begin(), onglets.end(), [&](const TGrilleTag& AOnglet) { return AOnglet.Tag == int32_t(AJour); });
    if (onglet == onglets.end())
        return false;
    TSXbsSkinTabControl& barre = *cadre.ListeOnglet();
    QTest::mouseClick(&barre, Qt::LeftButton, {}, barre.tabRect(int(onglet - onglets.begin())).center());
    QCoreApplication::sendPostedEvents();
    return affichage->GetBoutonCheck() == TypeFrameRadioBouton::frb_ParJour && affichage->GetTagGrille() == int32_t(AJour);
}

// The PDF target of a grid dialog writing one file a resource into the folder, without asking.
void PdfSansQuestion(TFrameImpGrilleCible& ACadre, TListeCibleRapport& ACibles, const QString& ADossier)
{
    test::CliquerCase(*ACadre.RBCiblePDF);
    EXPECT_TRUE(ACadre.RBCiblePDF->Checked());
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
TBilanImpression ImprimerEnPdf(const QString& AAdresse, const QString& ADossier,
                               const std::function<void(TFiche&)>& AAvant = {},
                               const std::function<void(TBaseXiOV&)>& AApresAffichage = {})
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
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        AfficherAdressePlannings(AAdresse);
        if (AApresAffichage)
            AApresAffichage(ABase);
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
            // Every resource of the base, whatever is extracted (the general planning prints them all).
            if (!fiche->GroupBoxChoixDonnees->isHidden())
                test::CliquerCase(*fiche->FrameChoixDonnees()->RadioButtonTout);
            PdfSansQuestion(*fiche->FrameCible(), *fiche->Cibles(), ADossier);
            if (AAvant)
                AAvant(*fiche);
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->ButtonImprimer); });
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

namespace {

constexpr TypeJourOV JourMercredi = 3;

// The day boxes of the general planning dialog that are ticked.
QList<TypeJourOV> JoursCoches(const TFicheImpressionPlanningGeneral& AFiche)
{
    QList<TypeJourOV> jours;
    for (size_t i = 0; i < 7; ++i)
        if (AFiche.CheckBoxPlageJour[i]->Checked())
            jours << AFiche.TableJoursPlanning()[i];
    return jours;
}

} // namespace

// The plannings shown on Wednesday alone print Wednesday alone: the dialog opens with that day
// alone ticked, and the PDF, 10 resources a grid, holds one grid a page for every ten resources
// and no other day's name.
TEST(ImpressionPlanningsBaseOuverte, ImprimerLesPlanningsAffichesLeMercrediSeulEnPdf)
{
    struct TCas
    {
        const char* Nom;
        QString Adresse;
        bool General;
    };
    const TCas cas[] = {
        {"planning des enseignants", QStringLiteral("PLANNINGS.PROFESSEURS.PLANNINGRESSNG"), false},
        {"planning général des cours", QStringLiteral("PLANNINGS.COURS.PLANNINGGENERALNG"), true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        bool mercrediAffiche = false;
        QList<TypeJourOV> jours;
        bool modeGeneral = false;
        qsizetype ressources = 0;
        const auto avant = [&](TFicheImpressionPlanningGeneral& AFiche) {
            jours = JoursCoches(AFiche);
            modeGeneral = AFiche.ModeGeneral();
            // One grid a page of 10 resources.
            test::TaperDansLeCompteur(*AFiche.ComboBoxNombreRessourcesParGrille, 10);
            auto* pdf = static_cast<TCibleRapportPDF*>(AFiche.Cibles()->GetCible(TypeCibleRapport::impCiblePDF));
            pdf->OptionsPDF().UnDocumentParRessource = false;
        };
        const auto apresAffichage = [&](TBaseXiOV& ABase) {
            if (c.General) {
                // The collection of the general planning: the school's first 25 teachers.
                std::vector<uint32_t> professeurs;
                ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, professeurs);
                if (professeurs.size() < 25) {
                    ADD_FAILURE() << "the school-size base has fewer than 25 teachers";
                    return;
                }
                professeurs.resize(25);
                if (auto* general = AffichageCourant<TFicheAffichageGrillePlanningGeneral>())
                    general->Frame()->AjouterRessources(professeurs);
                mercrediAffiche = MontrerJourSeul<TFicheAffichageGrillePlanningGeneral>(JourMercredi);
                ressources = 25;
            } else {
                mercrediAffiche = MontrerJourSeul<TFicheAffichageGrillePlanningRessource>(JourMercredi);
                std::vector<uint32_t> professeurs;
                ListerRessourcesDeGenre(ABase, TypeGenreRessource::Professeur, professeurs);
                ressources = qsizetype(professeurs.size());
            }
        };
        const TBilanImpression bilan =
            ImprimerEnPdf<TFicheImpressionPlanningGeneral>(c.Adresse, dossier.path(), avant, apresAffichage);
        EXPECT_TRUE(mercrediAffiche) << "the display shows Wednesday alone";
        EXPECT_TRUE(bilan.Vue) << "\"Imprimer\" opens the general planning print dialog";
        EXPECT_EQ(modeGeneral, c.General);
        EXPECT_EQ(jours, QList<TypeJourOV>{JourMercredi}) << "the day shown alone is the day printed";
        EXPECT_TRUE(bilan.Fermee) << "a printout that went through closes the dialog";
        ASSERT_FALSE(bilan.Fichiers.isEmpty()) << bilan.Messages.join(u'|').toStdString();
        QString texte;
        for (const QString& nom : bilan.Fichiers)
            texte += test::TexteDuPdf(QDir(dossier.path()).filePath(nom));
        // One grid a page, of 10 resources: the general planning's 25 teachers on three pages, the
        // resource planning's teachers (all of them) likewise by tens.
        ASSERT_EQ(bilan.Fichiers.size(), 1);
        const qsizetype pages = texte.split(u'\f', Qt::SkipEmptyParts).size();
        EXPECT_EQ(pages, (ressources + 9) / 10) << ressources << " resources";
        // Wednesday alone: no other working day's name.
        for (const char* autre : {"lundi", "mardi", "jeudi", "vendredi"})
            EXPECT_FALSE(texte.contains(QString::fromLatin1(autre), Qt::CaseInsensitive)) << autre;
        EXPECT_TRUE(bilan.Messages.isEmpty()) << bilan.Messages.join(u'|').toStdString();
    }
}
