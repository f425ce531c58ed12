// The calendar print dialog on its real controls and list print panel, over a small year and
// two calendars: the first opening, each layout keeping its own settings across switches, saved
// settings read back into the controls, and the calendars written to PDF by period and by day.

#include "screens/impression/calendriers/FicheImpCalendrier.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/testing/ImagesReferenceEssai.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "platform/testing/TexteDuPdf.h"
#include "printing/calendriers/ImprimableCalendriers.h"
#include "printing/calendriers/SelectionCalendriers.h"
#include "screens/impression/calendriers/MondeImpressionCalendrier.h"
#include "screens/impression/ficheliste/testing/ServicesImpressionRapportEssai.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DecompteImp.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsImpressionCommun.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/panneauliste/SXSkinPanelAvecScroll.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "printing/testing/PolicesEssai.h"
#include "runtime/testing/TraductionsEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDirIterator>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace orv {

namespace {

using TC = TypeCibleRapport;
using TCA = TypeCalendrierAImprimer;

// A year starting on Wednesday 1 September 2027, worked Monday to Friday, with the autumn
// holidays (weeks 8 and 9 whole) and two calendars.
class TMondeCalendrierEssai : public test::TServicesImpressionRapportEssai<IMondeImpressionCalendrier>
{
public:
    // Builds two calendars of different shapes. Number 11 has two periods, weeks 1 to 16 and 17 to
    // 28, and nothing after; number 12 has one period, weeks 5 to 10, which overlaps the other
    // calendar's first.
    TMondeCalendrierEssai()
    {
        // Four weeks from 1 September end on 28 September, so the default months come down to the
        // first one.
        Affichage.AjouterIntervalle(1, 4);
        TCalendrierAImprimer annuel;
        annuel.Numero = 11;
        annuel.Libelle = QStringLiteral("Lycée");
        for (uint32_t s = 1; s <= 16; ++s)
            annuel.Semaines[0].Inclure(s);
        annuel.Libelles[0] = QStringLiteral("Trimestre 1");
        for (uint32_t s = 17; s <= 28; ++s)
            annuel.Semaines[1].Inclure(s);
        annuel.Libelles[1] = QStringLiteral("Trimestre 2");
        TCalendrierAImprimer stages;
        stages.Numero = 12;
        stages.Libelle = QStringLiteral("BTS");
        for (uint32_t s = 5; s <= 10; ++s)
            stages.Semaines[0].Inclure(s);
        stages.Libelles[0] = QStringLiteral("Stage");
        // In the order 11, 12, the reverse of the fixture's selection, so a test can tell which of
        // the two orders was followed.
        Base = {annuel, stages};
    }

    TAnneeCalendrier Annee() override
    {
        TAnneeCalendrier a;
        a.PremiereDate = EncodeDate(2027, 9, 1);
        // DayOfWeek counts from Sunday as 1 to Saturday as 7, so these two values are the weekend.
        a.EstOuvre = [](TDateTime d) { return DayOfWeek(d) != 1 && DayOfWeek(d) != 7; };
        // 20 October is 49 days after the first date and so opens week 8; 2 November, 13 days
        // later, closes week 9. The bounds are captured by value because the function outlives
        // this call.
        const TDateTime debut = EncodeDate(2027, 10, 20), fin = EncodeDate(2027, 11, 2);
        a.EstFerie = [debut, fin](TDateTime d) { return d.Valeur() >= debut.Valeur() && d.Valeur() <= fin.Valeur(); };
        return a;
    }
    TypeDomaine DomaineAffichage() const override { return Affichage; }
    std::vector<uint32_t> NumerosCalendriers() override
    {
        std::vector<uint32_t> n;
        for (const auto& c : Base)
            n.push_back(c.Numero);
        return n;
    }
    std::vector<TCalendrierAImprimer> Calendriers(const std::vector<uint32_t>& ANumeros) override
    {
        std::vector<TCalendrierAImprimer> r;
        // The requested numbers lead the loop, so the result follows their order and not that of
        // the base. An unknown number adds nothing, and a repeated one gives its calendar again.
        for (uint32_t n : ANumeros)
            for (const auto& c : Base)
                if (c.Numero == n)
                    r.push_back(c);
        return r;
    }

    TypeDomaine Affichage;
    std::vector<TCalendrierAImprimer> Base;
};

// The first page of a PDF as a person sees it, at 40 pixels per inch.
QImage PremierePage(const QString& AChemin, const QString& ADossier)
{
    QProcess p;
    const QString racine = ADossier + QStringLiteral("/page");
    // With -singlefile the tool adds no page number to the name, so the picture is exactly
    // page.png. If the tool is absent or fails, no file is there to load and the image returned is
    // null.
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("40"), QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
             QStringLiteral("1"), QStringLiteral("-singlefile"), QStringLiteral("-png"), AChemin, racine});
    p.waitForFinished(30000);
    return QImage(racine + QStringLiteral(".png"));
}

QStringList Pdfs(const QString& ADossier)
{
    QStringList pdfs;
    // Goes down into sub-folders, so the count stays right wherever under the folder the file was
    // written.
    for (QDirIterator it(ADossier, {QStringLiteral("*.pdf")}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        pdfs << it.next();
    return pdfs;
}

class FicheImpCalendrierEssai : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT here keeps the test body from running, so fonts or translations that did
        // not load show up as such and not as layout differences.
        ASSERT_TRUE(test::ChargerPolicesImpressionEssai());
        // The keys must match those in the dialog to the letter, accent included. A text not
        // listed here comes from the default given in the code.
        ASSERT_TRUE(Traductions.Charger({{"SupConstPériode2", "Période"},
                                         {"SupConstCalendriers1", "Calendriers"},
                                         {"EcrImpCalendrierNoSemaine", "N° semaine"}}));
    }
    // The dialog refers to the world, the settings and the selection of the fixture, so it goes
    // while they still exist.
    void TearDown() override { Fiche.reset(); }

    // The dialog shown as the catalogue shows it (without its modal loop).
    TFicheImpCalendrier& Ouvrir()
    {
        Fiche = FairePossede<TFicheImpCalendrier>(Monde);
        // Init comes before show(), because the first showing triggers Preparer, which needs the
        // settings and the selection.
        Fiche->Init({QStringLiteral("SPECIAL"), QStringLiteral("CALENDRIER")}, &Reglages, &Selection,
                    QStringLiteral("ImpCalendrier"));
        Fiche->show();
        QApplication::processEvents();
        return *Fiche;
    }
    void Fermer()
    {
        // Closing comes before destruction, since it is the closing that saves the current layout.
        Fiche->close();
        Fiche.reset();
    }
    static void Cliquer(TSXCustomCBRB& ACase) { test::CliquerCase(ACase); }
    // The null default tells a missing sub-tree from an empty one.
    TProprietes* Detaille() { return Reglages.Get(QStringLiteral("CalendrierDetaille"), static_cast<TProprietes*>(nullptr)); }
    TProprietes* General() { return Reglages.Get(QStringLiteral("CalendrierGeneral"), static_cast<TProprietes*>(nullptr)); }
    // The PDF target writing into the temporary folder without asking.
    void VersPdf()
    {
        // Needs an open dialog. The confirmation is turned off because a question would wait for
        // an answer that nobody gives during a test.
        TSXSkinImprimanteListe& p = *Fiche->QRVCLImprimante1;
        test::CocherCase(*p.RBSortiePDF, true);
        p.GetCiblePDF()->OptionsPDF().Repertoire = Dossier.path();
        p.GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
        p.GetCiblePDF()->OptionsPDF().OuvertureDossier = false;
    }

    test::TTraductionsEssai Traductions;
    TMondeCalendrierEssai Monde;
    TProprietes Reglages;
    // The reverse of the base's order, so that printing the selection can be seen to follow the
    // user's order.
    TSelectionCalendriers Selection{{12, 11}};
    QTemporaryDir Dossier;
    Possede<TFicheImpCalendrier> Fiche;
};

} // namespace

// Starts from empty settings, so each value checked is a default of the dialog or one derived from
// the weeks displayed.
TEST_F(FicheImpCalendrierEssai, LaPremiereOuvertureEstParJourAnnuelAvecLesCinqPeriodes)
{
    TFicheImpCalendrier& f = Ouvrir();
    EXPECT_EQ(f.CalendrierAImprimer(), TCA::ParJourAnnuel);
    EXPECT_TRUE(f.RadioButtonParJourAnnuel->Checked());
    // Five bits set, one for each period.
    EXPECT_EQ(f.PeriodeAImprimer(), 0x1F);
    for (TSXSkinCheckBox* c : f.CheckBoxPeriode)
        EXPECT_TRUE(c->Checked());
    EXPECT_TRUE(f.CheckBoxNumeroSemaine->Checked());
    EXPECT_TRUE(f.CheckBoxLegendePeriode->Checked());
    EXPECT_FALSE(f.CheckBoxPreciserLeJour->Checked());
    // Weeks 1 to 4 start in September: the first month alone, and its weeks.
    TypeDomaineMensuel septembre;
    septembre.Inclure(1);
    EXPECT_EQ(f.MoisAImprimer(), septembre);
    EXPECT_EQ(f.DomaineMoisImp->Mois(), septembre);
    EXPECT_TRUE(f.SemaineAImprimer().Contient(1));
    // Week 6 starts on 6 October, clearly outside the month. Week 5, from 29 September to 5
    // October, straddles the two and is not checked.
    EXPECT_FALSE(f.SemaineAImprimer().Contient(6));
    // The annual layouts show the day option; the week-number box only serves by month.
    EXPECT_TRUE(f.GroupBoxOptionPreciserLeJour->isVisibleTo(&f));
    EXPECT_FALSE(f.CheckBoxNumeroSemaine->isEnabled());
    EXPECT_FALSE(f.GroupBoxDisposition->isVisibleTo(&f));
    // The three sub-trees are there from the first showing.
    EXPECT_EQ(Reglages.Get(QStringLiteral("CalendrierAImprimer"), int32_t(-1)), 0);
    EXPECT_NE(Detaille(), nullptr);
    EXPECT_NE(General(), nullptr);
    // The data: the page's two selected calendars or the base's; never "all".
    EXPECT_FALSE(f.QRVCLImprimante1->ToutEnabled());
    EXPECT_EQ(f.Selection(), (std::vector<uint32_t>{12, 11}));
}

// Goes from one detailed layout to by period, to another detailed one and back, to show that the
// two branches do not mix and that the detailed layouts share theirs.
TEST_F(FicheImpCalendrierEssai, ChaqueDispositionGardeSesReglages)
{
    TFicheImpCalendrier& f = Ouvrir();
    Cliquer(*f.RadioButtonParJourMois);
    ASSERT_EQ(f.CalendrierAImprimer(), TCA::ParJourMois);
    EXPECT_TRUE(f.CheckBoxNumeroSemaine->isEnabled());
    EXPECT_TRUE(f.GroupBoxOptionPreciserLeJour->isHidden());
    for (QWidget* g : std::initializer_list<QWidget*>{f.GroupBoxContenuDetaille, f.GroupBoxPeriodeAImprimer, f.GroupBoxMoisAImprimer})
        EXPECT_TRUE(!g->isHidden() && f.QRVCLImprimante1->PageOptions->isAncestorOf(g)) << g->objectName().toStdString();
    Cliquer(*f.CheckBoxLegendePeriode);
    Cliquer(*f.CheckBoxPeriode[2]);
    // Period 3 is bit 2: 0x1F less 0x04 leaves 0x1B.
    EXPECT_EQ(f.PeriodeAImprimer(), 0x1B);

    Cliquer(*f.RadioButtonParPeriode);
    ASSERT_EQ(f.CalendrierAImprimer(), TCA::ParPeriode);
    // Its groups on the panel's first and options pages; the detailed ones hidden.
    TSXSkinImprimanteListe& p = *f.QRVCLImprimante1;
    EXPECT_TRUE(!f.GroupBoxDisposition->isHidden() && p.PageMiseEnPage->isAncestorOf(f.GroupBoxDisposition));
    EXPECT_TRUE(!f.GroupBoxContenu->isHidden() && p.PageOptions->isAncestorOf(f.GroupBoxContenu));
    EXPECT_TRUE(f.GroupBoxPeriodeAImprimer->isHidden());
    EXPECT_TRUE(f.GroupBoxOptionPreciserLeJour->isHidden());
    // Asked with a default of true, so false can only come from the stored value. The same
    // reasoning, reversed, applies to AvecPeriodeVide further down.
    EXPECT_FALSE(Detaille()->Get(QStringLiteral("AvecLegendePeriode"), true)) << "the detailed settings saved on leaving";
    // Still 1, by day and month, although the dialog is now by period: the switch saves the layout
    // being left, and the new number is written at the next save.
    EXPECT_EQ(Reglages.Get(QStringLiteral("CalendrierAImprimer"), int32_t(-1)), 1);
    Cliquer(*f.CheckBoxAvecPeriodeVide);

    Cliquer(*f.RadioButtonParSemaineMois);
    EXPECT_TRUE(General()->Get(QStringLiteral("AvecPeriodeVide"), false));
    // By week and month reads the same sub-tree as by day and month, so the legend and period 3
    // unchecked there are found unchecked here, while period 4 is still on.
    EXPECT_FALSE(f.CheckBoxLegendePeriode->Checked());
    EXPECT_FALSE(f.CheckBoxPeriode[2]->Checked());
    EXPECT_TRUE(f.CheckBoxPeriode[3]->Checked());

    Cliquer(*f.RadioButtonParPeriode);
    EXPECT_TRUE(f.CheckBoxAvecPeriodeVide->Checked());
    EXPECT_FALSE(f.CheckBoxUnCalendrierParPage->Checked());

    // Closing saves the layout left open.
    Fermer();
    // No switch came after the last choice, so this 2 was written by the closing itself.
    EXPECT_EQ(Reglages.Get(QStringLiteral("CalendrierAImprimer"), int32_t(-1)), 2);
}

TEST_F(FicheImpCalendrierEssai, DesReglagesEnregistresRemplacentLesDefautsEtLesControlesSuivent)
{
    // Settings as a reloaded print template gives them: by week in one table, no week numbers,
    // the second period alone, October and November.
    Reglages.Affecter(QStringLiteral("CalendrierAImprimer"), TypeValeurProp::DepuisInteger(3));
    auto detaille = FairePossede<TProprietes>();
    detaille->Affecter(QStringLiteral("AvecNumeroSemaine"), TypeValeurProp::DepuisBoolean(false));
    detaille->Affecter(QStringLiteral("PreciserLeJour"), TypeValeurProp::DepuisBoolean(true));
    // In the stored set period n is at bit n, so bit 2 is period 2. The dialog shifts it down and
    // reports 0x02.
    uint8_t periodes = 1u << 2;
    detaille->AffecterSet(QStringLiteral("PeriodeAImprimer"), &periodes, 1);
    TypeDomaineMensuel mois;
    // Months are counted from the start of the year: 1 is September, so 2 and 3 are October and
    // November.
    mois.Inclure(2);
    mois.Inclure(3);
    detaille->AffecterSet(QStringLiteral("MoisAImprimer"), &mois.FBits, 2);
    // The sub-tree is moved into the settings and can no longer be used through this variable.
    Reglages.Affecter(QStringLiteral("CalendrierDetaille"), TypeValeurProp::DepuisProprietes(std::move(detaille)));

    TFicheImpCalendrier& f = Ouvrir();
    EXPECT_EQ(f.CalendrierAImprimer(), TCA::ParSemaineAnnuel);
    EXPECT_TRUE(f.RadioButtonParSemaineAnnuel->Checked());
    // Checks that the button of the default layout was released, not just that the right one was
    // set.
    EXPECT_FALSE(f.RadioButtonParJourAnnuel->Checked());
    EXPECT_FALSE(f.CheckBoxNumeroSemaine->Checked());
    EXPECT_TRUE(f.CheckBoxPreciserLeJour->Checked());
    EXPECT_EQ(f.PeriodeAImprimer(), 0x02);
    EXPECT_TRUE(f.CheckBoxPeriode[1]->Checked());
    EXPECT_FALSE(f.CheckBoxPeriode[0]->Checked());
    EXPECT_EQ(f.MoisAImprimer(), mois);
    EXPECT_EQ(f.DomaineMoisImp->Mois(), mois);

    // The month control's change reaches the printed months and weeks.
    TypeDomaineMensuel septembre;
    septembre.Inclure(1);
    f.DomaineMoisImp->SetMois(septembre);
    // The test calls the handler itself, standing in for a change made by the user. It also shows
    // that the dialog put the handler back after setting the months on opening.
    if (f.DomaineMoisImp->SurPostModificationDomaine)
        f.DomaineMoisImp->SurPostModificationDomaine(*f.DomaineMoisImp);
    EXPECT_EQ(f.MoisAImprimer(), septembre);
    EXPECT_TRUE(f.SemaineAImprimer().Contient(2));
    // Week 8 opens on 20 October, so it must have left the printed weeks along with its month.
    EXPECT_FALSE(f.SemaineAImprimer().Contient(8));
}

TEST_F(FicheImpCalendrierEssai, ParPeriodeEtParJourEnPdf)
{
    struct TCas
    {
        const char* Nom;
        // A pointer to member, because the table is written before a dialog exists and each case
        // opens its own.
        TSXSkinRadioButton* TFicheImpCalendrier::*Radio;
        TypeChoixDonneesImp Donnees;
        int Pages;
        QStringList Textes;
        // Texts the page must not hold.
        QStringList Absents;
        // The reference picture of the first page (none: not compared).
        QString Reference;
    };
    const TCas cas[] = {
        {"par période, les deux calendriers de la base", &TFicheImpCalendrier::RadioButtonParPeriode,
         TypeChoixDonneesImp::impExtraction, 1,
         {QStringLiteral("Lycée"), QStringLiteral("BTS"), QStringLiteral("Trimestr"), QStringLiteral("Stage"),
          QStringLiteral("Sept")},
         {},
         QStringLiteral("calendriers-par-periode")},
        {"par jour, la sélection: une page chacun dans son ordre", &TFicheImpCalendrier::RadioButtonParJourAnnuel,
         TypeChoixDonneesImp::impSelection, 2, {QStringLiteral("BTS 2027 - 2028"), QStringLiteral("Stage :"), QStringLiteral("Lycée 2027 - 2028"),
          QStringLiteral("Trimestre 1 :")},
         // A month whose long name does not fit its column is headed by its short name, never by
         // a cut long one.
         {QStringLiteral("Octobr."), QStringLiteral("Novem."), QStringLiteral("Décem."), QStringLiteral("Septem.")},
         QStringLiteral("calendrier-par-jour")},
    };
    // The whole year shown: every month printed.
    Monde.Affichage.AjouterIntervalle(1, 52);
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        // Each case starts again from empty settings, so the layout saved by the previous one has
        // no effect.
        Reglages.Vider();
        TFicheImpCalendrier& f = Ouvrir();
        // In the second case this button is already the current one, and the click leaves the
        // layout as it was.
        Cliquer(*(f.*c.Radio));
        VersPdf();
        TSXSkinImprimanteListe& p = *f.QRVCLImprimante1;
        test::CocherCase(c.Donnees == TypeChoixDonneesImp::impSelection ? *p.ChkBoxSelection
                         : c.Donnees == TypeChoixDonneesImp::impExtraction ? *p.ChkBoxExtraction
                                                                           : *p.ChkBoxTout,
                         true);
        // No print date on the page: the picture stays the same from one run to the next.
        test::CocherCase(*p.ImpressionDateEtHeure, false);
        // Takes the user's path: the panel's button calls ApercuOuImprimer, which closes the
        // dialog once the file is written.
        test::CliquerBouton(*p.BoutonPrint);
        EXPECT_TRUE(f.DeroulementOK());
        EXPECT_FALSE(f.isVisible()) << "a PDF written closes the dialog";
        const QStringList pdfs = Pdfs(Dossier.path());
        // Exactly one file is expected, which holds only because each case removes its own at the
        // end. An ASSERT, since the lines below read the first entry.
        ASSERT_EQ(pdfs.size(), 1) << pdfs.join(QLatin1Char(' ')).toStdString();
        const QString texte = test::TexteDuPdf(pdfs[0]);
        // The extracted text has one form feed for each page, so their count is the number of
        // pages.
        EXPECT_EQ(texte.count(QLatin1Char('\f')), c.Pages) << texte.toStdString();
        qsizetype position = -1;
        for (const QString& t : c.Textes) {
            const qsizetype ici = texte.indexOf(t);
            EXPECT_GE(ici, 0) << t.toStdString() << "\n" << texte.toStdString();
            // With several pages each text must first appear after the one before it. This proves
            // that calendar 12 is printed before calendar 11, the order of the selection. On a
            // single page only the presence counts.
            if (c.Pages > 1) {
                EXPECT_GT(ici, position) << t.toStdString();
                position = ici;
            }
        }
        for (const QString& t : c.Absents)
            EXPECT_FALSE(texte.contains(t)) << t.toStdString() << "\n" << texte.toStdString();
        if (!c.Reference.isEmpty()) {
            // A separate folder for the picture, removed with its content at the end of the block.
            QTemporaryDir images;
            EXPECT_TRUE(test::ComparerAvecReference(PremierePage(pdfs[0], images.path()), test::DossierReferencesEssai(), c.Reference));
        }
        QFile::remove(pdfs[0]);
        // The dialog goes before the next turn empties the settings it points to.
        Fiche.reset();
    }
}

} // namespace orv
