// The calendar print dialog in the program with the program's print catalogue, on a copy of the
// reference base: the calendars page's detailed print opens it on the page's selection, and its PDF
// target writes the calendars by period (the months and the periods' names read back with
// pdftotext) and by day (one page a calendar).

#include "app/demarrage/ProgrammeSurBaseEssai.h"

#include "app/mondes/parametreslistes/MondeCalendriersProgramme.h"
#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/testing/BoitesModalesEssai.h"
#include "controls/testing/ClicsEssai.h"
#include "domain/referentiel/Calendrier.h"
#include "platform/rtl/Possede.h"
#include "screens/impression/calendriers/FicheImpCalendrier.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listes/DefinitionImpressionClientOV.h"
#include "printing/options/OptionsCible.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/testing/CibleEnregistreuse.h"
#include "screens/parametres/calendriers/AffichageListeCalendrier.h"
#include "screens/parametres/calendriers/FicheCalendrier.h"
#include "timetable/base/BaseXiOV.h"
#include "users/parametres/RegistreParametresUtilisateur.h"

#include <QDir>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace orv;

namespace {

// What a print left: whether the dialog opened on the page's selection, whether it closed, the
// PDF's text and the program's messages.
struct TBilanCalendriers
{
    bool Vue = false;
    bool Fermee = false;
    uint32_t Selection = 0;
    QStringList Calendriers;
    QString Texte;
    QStringList Messages;
};

// The calendars page's detailed print over every calendar of the reference base selected, the
// dialog switched to that layout and writing its PDF into ADossier.
TBilanCalendriers ImprimerCalendriers(TSXSkinRadioButton* TFicheImpCalendrier::*ARadio, const QString& ADossier)
{
    TBilanCalendriers bilan;
    test::TProgrammeSurBaseEssai programme(mrOk);
    if (!programme.Preparer()) {
        ADD_FAILURE() << "no copy of the base";
        return bilan;
    }
    programme.Environnement.CreerCatalogue = [] {
        return IPtr<IDefinitionImpressionOV>(CreerPartage<TDefinitionImpressionClientOV>().get());
    };
    (void)programme.Executer(programme.Base, [&](TNetBaseTrans&, TBaseXiOV& ABase) {
        TParametresUtilisateur* parametres = DonnerParametresUtilisateur();
        ASSERT_NE(parametres, nullptr);
        for (uint32_t n : ABase.XiCalendrier()->NumerosArticles()) {
            TypeCalendrier c;
            if (ABase.XiCalendrier()->TryGet(n, c))
                bilan.Calendriers << c.Libelle;
        }
        QWidget ecran;
        ecran.resize(900, 600);
        TMondeCalendriersProgramme monde(ABase, *parametres, nullptr, programme.Application->Catalogue());
        Possede<TFicheCalendrier> page(TImplFrameAffichage::Construire<TFicheCalendrier>(&ecran, monde));
        page->resize(900, 600);
        // On show, as the program's window shows the page, for the click to reach its button.
        ecran.show();
        page->show();
        // Every calendar selected as a user does: the first clicked, the others Ctrl-clicked.
        TSXSkinListe* liste = page->ListeCalendrier();
        Qt::KeyboardModifiers touches = Qt::NoModifier;
        for (uint32_t n : ABase.XiCalendrier()->NumerosArticles())
            if (const uint32_t rang = page->TableAffichage().RangDuNumero(n);
                rang != 0 && test::AmenerLigneEnVue(*liste, rang)) {
                TOzMStringList& grille = *liste->Liste();
                const QRect cellule =
                    grille.CellRect(grille.LeftCol(), grille.FixedRows() + int32_t(rang) - 1) & grille.viewport()->rect();
                QTest::mouseClick(grille.viewport(), Qt::LeftButton, touches, cellule.center());
                touches = Qt::ControlModifier;
            }

        test::TPiloteBoites pilote;
        pilote.DefinirDelaiEchap(60000);
        QPointer<TFicheImpCalendrier> fiche;
        pilote.Puis([&](QWidget& ABoite) {
            fiche = dynamic_cast<TFicheImpCalendrier*>(&ABoite);
            bilan.Vue = fiche != nullptr;
            if (!fiche) {
                ABoite.close();
                return;
            }
            bilan.Selection = uint32_t(fiche->Selection().size());
            test::CliquerCase(*(fiche->*ARadio));
            TSXSkinImprimanteListe& p = *fiche->QRVCLImprimante1;
            test::CocherCase(*p.ChkBoxSelection, true);
            test::CocherCase(*p.RBSortiePDF, true);
            // The PDF target's folder and questions are its settings, not controls of the dialog.
            p.GetCiblePDF()->OptionsPDF().Repertoire = ADossier;
            p.GetCiblePDF()->OptionsPDF().ConfirmationRepertoire = false;
            p.GetCiblePDF()->OptionsPDF().OuvertureDossier = false;
            QTimer::singleShot(0, fiche, [fiche] { test::CliquerBouton(*fiche->QRVCLImprimante1->BoutonPrint); });
        });
        test::CliquerBouton(*page->ButtonImprimerDetaille());
        bilan.Fermee = fiche.isNull() || !fiche->isVisible();
    });
    EXPECT_TRUE(programme.BaseOuverte) << programme.Messages.join(u'|').toStdString();
    const QStringList pdfs = QDir(ADossier).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    if (!pdfs.isEmpty())
        bilan.Texte = test::TexteDuPdf(QDir(ADossier).filePath(pdfs.first()));
    bilan.Messages = programme.Messages;
    return bilan;
}

} // namespace

TEST(ImpressionCalendriersBaseOuverte, LesCalendriersParPeriodeEtParJourEnPdf)
{
    struct TCas
    {
        const char* Nom;
        TSXSkinRadioButton* TFicheImpCalendrier::*Radio;
        bool UnePageChacun;
    };
    const TCas cas[] = {
        {"par période", &TFicheImpCalendrier::RadioButtonParPeriode, false},
        {"par jour", &TFicheImpCalendrier::RadioButtonParJourAnnuel, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(dossier.isValid());
        const TBilanCalendriers bilan = ImprimerCalendriers(c.Radio, dossier.path());
        EXPECT_TRUE(bilan.Vue) << "the detailed print opens the calendar print dialog";
        ASSERT_FALSE(bilan.Calendriers.isEmpty());
        EXPECT_EQ(bilan.Selection, uint32_t(bilan.Calendriers.size())) << "the page's selection is handed to the dialog";
        EXPECT_TRUE(bilan.Fermee) << "a printout that went through closes the dialog";
        ASSERT_FALSE(bilan.Texte.isEmpty()) << bilan.Messages.join(u'|').toStdString();
        for (const QString& nom : bilan.Calendriers)
            EXPECT_TRUE(bilan.Texte.contains(nom.left(8))) << nom.toStdString() << "\n" << bilan.Texte.toStdString();
        // The months head the calendar (a month too long for its column within the page's margins
        // is shortened: February is whole in both layouts).
        EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("Février"))) << bilan.Texte.toStdString();
        if (c.UnePageChacun)
            EXPECT_EQ(bilan.Texte.count(QLatin1Char('\f')), bilan.Calendriers.size());
        else {
            // The week numbers' header as the user numbers weeks, and the periods by name.
            EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("N° semaine")) || bilan.Texte.contains(QStringLiteral("N° calendaire")))
                << bilan.Texte.toStdString();
            EXPECT_TRUE(bilan.Texte.contains(QStringLiteral("Période 1"))) << bilan.Texte.toStdString();
        }
        EXPECT_TRUE(bilan.Messages.isEmpty()) << bilan.Messages.join(u'|').toStdString();
    }
}
