// The print target frame on the program's targets: the target opened by the saved settings and
// the user's rights, the picture sizes and their bounds, the PDF protection, the paper format,
// the iCalendar file name and the publication's size panel.

#include "printing/cadres/FrameImpGrilleCible.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/testing/ClicsEssai.h"
#include "controls/testing/ScenarioSaisieEssai.h"
#include "core/proprietes/Proprietes.h"
#include "printing/cadres/SXSkinImpressionPrevi.h"
#include "printing/testing/CadresImpressionEssai.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/options/OptionsCible.h"
#include "printing/rapport/CiblesRapportOV.h"
#include "printing/testing/CiblesEssai.h"
#include "printing/testing/ImprimanteEssai.h"
#include "users/base/DroitsFonctionnels.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace orv;

namespace {

using TC = TypeCibleRapport;

// Fixture holding four targets (printer, mail, PDF, iCalendar) with all four rights granted.
// Construction and Init are separate steps, so that a test can change rights or target options in
// between, before the frame loads them.
struct TCibleEssai : test::TCadreEssai<TFrameImpGrilleCible, TSXSkinImpressionPrevi>
{
    test::TImprimanteEssai Imprimante;
    test::TDialoguesCibleEssai Dialogues;
    TListeCibleRapport Cibles;
    TypeDroitsFonctionnels Droits;
    int Actualisations = 0, Reinitialisations = 0;

    TCibleEssai()
    {
        Imprimante.AvecImprimante(600, QSize(4960, 7016), TRect{100, 100, 4860, 6916});
        Cibles.AjouterCible(FairePossede<TCibleRapportImprimanteOV>(Rapport(), Imprimante, Emploi.Communes),
                            TC::impCibleImprimante);
        Cibles.AjouterCible(FairePossede<TCibleRapportMailImprimante>(Rapport(), Imprimante), TC::impCibleMail);
        Cibles.AjouterCible(FairePossede<TCibleRapportPDFOV>(Rapport(), Imprimante, Dialogues, Emploi.Communes),
                            TC::impCiblePDF);
        Cibles.AjouterCible(FairePossede<TCibleRapportICALOV>(Rapport(), Dialogues, Emploi.Communes, TypeLibellesAffichage{}),
                            TC::impCibleICAL);
        Droits.ActivationImpressions = Droits.ActivationGenerationPDF = Droits.ActivationEnvoiMails =
            Droits.ActivationExportOzmEnICal = true;
    }
    // Follows the order the frame needs: the list, rights and printer are bound first, then the
    // saved target is read, then a target the user may not use is replaced, and lastly the panel
    // of the resulting target is shown. With no settings passed, LireOptions is skipped and the
    // frame keeps its initial target. The preview callback is empty, so no test here observes
    // preview updates.
    void Init(const TProprietes* AReglages = nullptr)
    {
        Cadre->Init(Cibles, Droits, Imprimante, [this] { ++Actualisations; }, {});
        Cadre->ProcReinitMarge = [this] { ++Reinitialisations; };
        if (AReglages)
            Cadre->LireOptions(*AReglages);
        Cadre->ActualiserAffichageAvecOptions();
        Cadre->Actualisation();
        Hote.show();
    }
    template <class TOptions>
    TOptions& Options(TC ACible)
    {
        // Gives the target's own options object, not a copy: tests write to it before Init and
        // read it back after clicks. The target must be in the list, since the pointer is
        // dereferenced unchecked; a wrong TOptions throws std::bad_cast.
        return dynamic_cast<TOptions&>(Cibles.GetCible(ACible)->Options());
    }
};

} // namespace

TEST(FrameImpGrilleCible, CibleOuverteSelonLesReglagesEtLesDroits)
{
    struct TCas
    {
        const char* Nom;
        int32_t Enregistree; // -1: no key
        bool Imprimer, PDF;
        TC Attendue;
    };
    // The two rows without the printing right fix the order of replacement. With the printer saved
    // but refused, PDF is chosen although mail was added to the list before it; mail comes next
    // when PDF is refused too. The last row shows that a saved target which is still permitted is
    // kept, whatever happens to the printer's right.
    const TCas cas[] = {
        {"sans clé", -1, true, true, TC::impCibleImprimante},
        {"clé à 0", 0, true, true, TC::impCibleImprimante},
        {"PDF gardé", int32_t(TC::impCiblePDF), true, true, TC::impCiblePDF},
        {"sans droit d'imprimer", int32_t(TC::impCibleImprimante), false, true, TC::impCiblePDF},
        {"sans droit d'imprimer ni de PDF", int32_t(TC::impCibleImprimante), false, false, TC::impCibleMail},
        {"iCal sans droit d'imprimer", int32_t(TC::impCibleICAL), false, true, TC::impCibleICAL},
    };
    for (const TCas& c : cas) {
        TCibleEssai e;
        e.Droits.ActivationImpressions = c.Imprimer;
        e.Droits.ActivationGenerationPDF = c.PDF;
        TProprietes reglages;
        // The -1 row writes no key at all, which keeps an absent key distinct from a stored 0;
        // both must open the printer.
        if (c.Enregistree >= 0)
            reglages.Affecter(QStringLiteral("CibleCourante"), TypeValeurProp::DepuisInteger(c.Enregistree));
        e.Init(&reglages);
        EXPECT_EQ(e.Cadre->CibleCourante(), c.Attendue) << c.Nom;
        // isHidden reads the widget's own flag, whereas isVisible would also depend on its
        // ancestors being shown.
        EXPECT_EQ(e.Cadre->RBCibleImprimante->isHidden(), !c.Imprimer) << c.Nom;
        TProprietes ecrits;
        e.Cadre->EcrireOptions(ecrits);
        // Reading back with -1 as default makes an unwritten key fail here. The value written is
        // the target after replacement: the row saved as printer without the right writes PDF.
        EXPECT_EQ(ecrits.Get(QStringLiteral("CibleCourante"), -1), int32_t(c.Attendue)) << c.Nom;
    }
}

TEST(FrameImpGrilleCible, ChoixDUneCibleParSonBouton)
{
    TCibleEssai e;
    e.Init();
    EXPECT_FALSE(e.Cadre->PanelImprimante->isHidden());
    // Init has already sent notifications through Actualisation, so the click is judged by an
    // increase over this count and not by an absolute number.
    const int avant = e.Actualisations;
    QTest::mouseClick(e.Cadre->RBCiblePDF, Qt::LeftButton);
    EXPECT_EQ(e.Cadre->CibleCourante(), TC::impCiblePDF);
    EXPECT_TRUE(e.Cadre->PanelImprimante->isHidden());
    EXPECT_FALSE(e.Cadre->PanelPDF->isHidden());
    EXPECT_FALSE(e.Cadre->CBOuvertureDossier->isHidden());
    EXPECT_GT(e.Actualisations, avant);
    // Paper copies of mails print with the printer target's settings.
    auto& imprimante = dynamic_cast<TCibleRapportImprimante&>(*e.Cibles.GetCible(TC::impCibleImprimante));
    auto& mail = dynamic_cast<TCibleRapportMailImprimante&>(*e.Cibles.GetCible(TC::impCibleMail));
    // Compares addresses: both targets must share one options object, so a change made on the
    // printer panel reaches the mail copies with no synchronisation.
    EXPECT_EQ(&mail.OptionsImprimante(), &imprimante.OptionsImprimante());
}

TEST(FrameImpGrilleCible, TaillesDeLImageBornees)
{
    TCibleEssai e;
    TOptionsCiblePDF& pdf = e.Options<TOptionsCiblePDF>(TC::impCiblePDF);
    // Set before Init so that the panel opens on the custom format with its size fields enabled.
    // The pixel unit lets typed values be compared directly with the 300 to 1600 bounds.
    pdf.RenduImage.FormatDocument = TypeFormatDocument::impPersonnalise;
    pdf.RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp::imgPixel;
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("CibleCourante"), TypeValeurProp::DepuisInteger(int32_t(TC::impCiblePDF)));
    e.Init(&reglages);
    ASSERT_TRUE(e.Cadre->EditTailleImageX->isEnabled());
    // Loaded sizes are brought within 300 to 1600 pixels (the default width is 1024).
    EXPECT_EQ(pdf.RenduImage.TailleDocumentPersonnaliseX(), 1024);
    test::TScenarioSaisie s;
    // The typing is registered before the click that opens the in-place editor; Fini then confirms
    // that this step was played.
    s.QuandEditeur([] { test::Taper(QStringLiteral("5000")); });
    QTest::mouseClick(e.Cadre->EditTailleImageX, Qt::LeftButton);
    EXPECT_TRUE(s.Fini());
    EXPECT_EQ(pdf.RenduImage.TailleDocumentPersonnaliseX(), 1600);
    // The field shows the bounded value that was stored, not the 5000 typed.
    EXPECT_EQ(e.Cadre->EditTailleImageX->text(), QStringLiteral("1600"));
    s.QuandEditeur([] { test::Taper(QStringLiteral("10")); });
    QTest::mouseClick(e.Cadre->EditTailleImageY, Qt::LeftButton);
    EXPECT_TRUE(s.Fini());
    EXPECT_EQ(pdf.RenduImage.TailleDocumentPersonnaliseY(), 300);

    // In millimetres: the screen-pixel equivalent, within the same bounds.
    test::ChoisirDansLaListe(*e.Cadre->ComboTailleImageX, 0);
    // One unit serves both axes: choosing it in the width's list changes the single field of the
    // options.
    EXPECT_EQ(pdf.RenduImage.UniteDocumentPersonnalise, TypeUniteImageImp::imgMillimetre);
    s.QuandEditeur([] { test::Taper(QStringLiteral("100")); });
    QTest::mouseClick(e.Cadre->EditTailleImageX, Qt::LeftButton);
    EXPECT_TRUE(s.Fini());
    // The expected width is computed because it depends on the screen's resolution. At 96 pixels
    // per inch, 100 mm gives about 378 pixels, within the bounds; at 72 it would give about 283,
    // raised to 300.
    const int32_t attendu = std::clamp(
        TOptionsCibleImage::ConvertirTaille(100, TypeUniteConversion::MillimetreEnPixel, TypeAxeImp::impAbscisse), 300, 1600);
    EXPECT_EQ(pdf.RenduImage.TailleDocumentPersonnaliseX(), attendu);
    bool portrait = false;
    EXPECT_TRUE(e.Cadre->ForcerOrientation(portrait));
    // Equal sides count as portrait. With a width of 378 and a height of 300, for example, the
    // imposed orientation is landscape.
    EXPECT_EQ(portrait, pdf.RenduImage.TailleDocumentPersonnaliseY() >= attendu);
    // An A format imposes nothing and leaves the sizes disabled.
    QTest::mouseClick(e.Cadre->RB_A4, Qt::LeftButton);
    EXPECT_EQ(pdf.RenduImage.FormatDocument, TypeFormatDocument::impA4);
    EXPECT_FALSE(e.Cadre->EditTailleImageX->isEnabled());
    EXPECT_FALSE(e.Cadre->ForcerOrientation(portrait));
}

TEST(FrameImpGrilleCible, ImprimableSeulementQuandProtege)
{
    TCibleEssai e;
    TOptionsCiblePDF& pdf = e.Options<TOptionsCiblePDF>(TC::impCiblePDF);
    // The box is the inverse of the option: a modifiable PDF shows protection unticked, and
    // ticking it sets PDFModifiable to false.
    pdf.PDFModifiable = true;
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("CibleCourante"), TypeValeurProp::DepuisInteger(int32_t(TC::impCiblePDF)));
    e.Init(&reglages);
    EXPECT_FALSE(e.Cadre->CBProtectionPDF->Checked());
    EXPECT_FALSE(e.Cadre->CBPDFImprimable->isEnabled());
    QTest::mouseClick(e.Cadre->CBProtectionPDF, Qt::LeftButton);
    EXPECT_FALSE(pdf.PDFModifiable);
    EXPECT_TRUE(e.Cadre->CBPDFImprimable->isEnabled());
    QTest::mouseClick(e.Cadre->CBPDFImprimable, Qt::LeftButton);
    // The click toggles, so this result also relies on the printable option being true beforehand.
    EXPECT_FALSE(pdf.PDFImprimable);

    // By e-mail, protection needs a PDF attached.
    QTest::mouseClick(e.Cadre->RBCibleEmail, Qt::LeftButton);
    TOptionsCibleEmail& mail = e.Options<TOptionsCibleEmail>(TC::impCibleMail);
    // The next click removes the PDF only if it is attached now; otherwise it would add it and the
    // checks below would test the opposite case. Another document must be attached as well,
    // because the frame keeps at least one.
    ASSERT_TRUE(mail.Documents & impTypePDF);
    QTest::mouseClick(e.Cadre->CBAvecPDF, Qt::LeftButton);
    EXPECT_FALSE(mail.Documents & impTypePDF);
    EXPECT_FALSE(e.Cadre->CBProtectionPDF->isEnabled());
    // The page format belongs to the attached PDF, so it is disabled along with the protection.
    EXPECT_FALSE(e.Cadre->RB_A4->isEnabled());
}

TEST(FrameImpGrilleCible, MemeFormatDePapierSansReinitialisation)
{
    TCibleEssai e;
    e.Init();
    const TOptionsCibleImprimante& options =
        dynamic_cast<TCibleRapportImprimante&>(*e.Cibles.GetCible(TC::impCibleImprimante)).OptionsImprimante();
    // Two formats are needed so that the choice below can land on an index other than the current
    // one.
    ASSERT_GE(e.Cadre->ComboBoxFormatPapier->count(), 2);
    const int courant = e.Cadre->ComboBoxFormatPapier->currentIndex();
    // The box fires its notice only on a change: the handler is reached in code to show that
    // the format already chosen resets nothing.
    e.Cadre->ComboBoxFormatPapier->OnChange();
    // The count starts before the frame is opened, so this also shows that loading the panel
    // resets no margins.
    EXPECT_EQ(e.Reinitialisations, 0);
    test::ChoisirDansLaListe(*e.Cadre->ComboBoxFormatPapier, courant == 0 ? 1 : 0);
    EXPECT_EQ(e.Reinitialisations, 1);
    // The box's index points into the list of available formats, but what is stored is that
    // format's number, not the index.
    EXPECT_EQ(options.FormatPapier, options.FormatPapierDisponible[e.Cadre->ComboBoxFormatPapier->currentIndex()].Numero);
    // The number of copies typed is the printer's.
    test::TaperDansLaZone(*e.Cadre->EditNbCopies, QStringLiteral("3"));
    EXPECT_EQ(options.NbCopies, 3);
}

TEST(FrameImpGrilleCible, NomDuFichierICalJamaisVide)
{
    TCibleEssai e;
    TOptionsCibleICAL& ical = e.Options<TOptionsCibleICAL>(TC::impCibleICAL);
    // Starts with the UID as the sole name part, so that unticking it would leave the name empty.
    ical.NomFichierAvecUID = true;
    ical.NomFichierAvecCleUnique = false;
    TProprietes reglages;
    reglages.Affecter(QStringLiteral("CibleCourante"), TypeValeurProp::DepuisInteger(int32_t(TC::impCibleICAL)));
    e.Init(&reglages);
    QTest::mouseClick(e.Cadre->CBAvecUID, Qt::LeftButton);
    EXPECT_FALSE(ical.NomFichierAvecUID);
    // Unticking the UID turns the unique key on in its place, in the options and in its box alike.
    EXPECT_TRUE(ical.NomFichierAvecCleUnique);
    EXPECT_TRUE(e.Cadre->CBAvecCleUnique->Checked());
    QTest::mouseClick(e.Cadre->CBAvecCleUnique, Qt::LeftButton);
    // The reverse click does not swap back: with the UID off, unticking the key is refused and it
    // stays ticked.
    EXPECT_TRUE(e.Cadre->CBAvecCleUnique->Checked());
    EXPECT_TRUE(ical.NomFichierAvecCleUnique);
    QTest::mouseClick(e.Cadre->RBAvecFuseauHoraire, Qt::LeftButton);
    EXPECT_TRUE(ical.GestionFuseauHoraire);
}

TEST(FrameImpGrilleCible, PublicationSeulementLaTaille)
{
    TCibleEssai e;
    // The list is emptied before the frame is bound to it, leaving the publication as the sole
    // target.
    e.Cibles.Vider();
    e.Cibles.AjouterCible(FairePossede<TCibleRapportEcran>(e.Rapport(), e.Imprimante), TC::impCiblePublication);
    // The fixture's Init is bypassed: ActualiserAffichageAvecOptions is not called, so the target
    // stays the one set here.
    e.Cadre->SetCibleCourante(TC::impCiblePublication);
    // Both callbacks are empty, so Actualisation must complete with nobody to notify.
    e.Cadre->Init(e.Cibles, e.Droits, e.Imprimante, {}, {});
    e.Cadre->Actualisation();
    e.Hote.show();
    EXPECT_EQ(e.Cadre->CibleCourante(), TC::impCiblePublication);
    EXPECT_FALSE(e.Cadre->PanelTaille->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{e.Cadre->PanelImprimante, e.Cadre->PanelPDF, e.Cadre->PanelEmail,
                                                      e.Cadre->PanelICAL, e.Cadre->PanelFormatPDF})
        EXPECT_TRUE(w->isHidden());
    // The rights are still all granted: the radios are hidden because the list no longer holds
    // their targets.
    for (TSXSkinRadioButton* r : {e.Cadre->RBCibleImprimante, e.Cadre->RBCibleEmail, e.Cadre->RBCiblePDF, e.Cadre->RBCibleICAL})
        EXPECT_TRUE(r->isHidden());
}
