// The list print panel's option controls bound to the options of the report and its targets:
// printer, e-mail and PDF options, custom document sizes, margins bounded by the paper and the
// target's non-printable margins, the list font, and the header, title and footer items.

#include "printing/panneauliste/SXSkinImprimanteListe.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/editioncellule/ToucheValidation.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "controls/saisie/SXbsSkinMaskEdit.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/listesimprimables/OptionsImprimableListe.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/moteur/Imprimable.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/plateforme/ConvertisseurUnitesImp.h"

#include <QEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QLocale>
#include <QMouseEvent>

#include <algorithm>
#include <cmath>

namespace orv {

using TC = TypeCibleRapport;

namespace {

// The slot numbers run left 0, top 1, right 2, bottom 3, so that two facing sides are two apart.
// TMarges is indexed with these numbers, and Opposee relies on their spacing.
constexpr int MargeHaut = 1;
constexpr int MargeBas = 3;
constexpr int MargeGauche = 0;
constexpr int MargeDroite = 2;

int Opposee(int ASlot)
{
    // Adds half a turn and wraps round: top 1 gives bottom 3, and bottom 3 gives 5 % 4 = 1, the
    // top again.
    return (ASlot + 2) % 4;
}

// Two decimals with the separator of the default locale. SaisirMarge reads the text back through
// the same QLocale(), so both must keep the same locale or the value would no longer parse.
QString TexteMarge(long double AValeur)
{
    return QLocale().toString(double(AValeur), 'f', 2);
}

} // namespace

// The panel edits the options of the report's first printable and leaves any further ones alone.
// The result is null without a report or with an empty one, so callers test it before writing.
TOptionsImprimable* TSXSkinImprimanteListe::OptionsImprimable() const
{
    TImprimable* i = FRapport && FRapport->NombreImprimables() > 0 ? FRapport->GetImprimable(0) : nullptr;
    return i ? i->Options() : nullptr;
}

TOptionsImprimableListe* TSXSkinImprimanteListe::OptionsListe() const
{
    // The cast of a null pointer is null as well, so one test covers both a missing printable and
    // a printable that is not a list.
    return dynamic_cast<TOptionsImprimableListe*>(OptionsImprimable());
}

// Gives the image options of the target being shown, e-mail or PDF. For the printer the result is
// null, which is how the custom size code does nothing when the printer is selected.
TOptionsCibleImage* TSXSkinImprimanteListe::RenduCourant() const
{
    if (FCibleImpression == TC::impCibleMail && GetCibleMail())
        return &GetCibleMail()->OptionsEmail();
    if (FCibleImpression == TC::impCiblePDF && GetCiblePDF())
        return &GetCiblePDF()->OptionsPDF();
    return nullptr;
}

// Binds the controls to the options in the direction from screen to options; the Afficher and
// Actualiser methods go the other way. The handlers fetch the target or the report again at each
// event and test it for null, so a target that appears or goes away later needs no new binding.
void TSXSkinImprimanteListe::RelierOptions()
{
    // Printer.
    ELabelCopies->OnChange = [this] {
        // Entry 0 stands for one copy, hence the + 1; ActualiserImprimante takes it off again.
        if (auto* c = GetCibleImprimante())
            c->OptionsImprimante().NbCopies = ELabelCopies->currentIndex() + 1;
    };
    ELabelFormat->OnChange = [this] {
        auto* c = GetCibleImprimante();
        // The index is used directly in FormatPapierDisponible, which works because
        // RemplirFormatsPapier fills the combo in the order of that list. A combo without a
        // selection gives -1 and is turned away by the range test.
        const int i = ELabelFormat->currentIndex();
        if (!c || i < 0 || i >= c->OptionsImprimante().FormatPapierDisponible.size())
            return;
        c->OptionsImprimante().FormatPapier = c->OptionsImprimante().FormatPapierDisponible[i].Numero;
        // The target takes the new paper before the callback and the width refresh, as both may
        // depend on the paper in force.
        c->ConfigurerCible();
        if (ConfigurationOnClickButton)
            ConfigurationOnClickButton(this);
        ActualiserLargeurPage();
    };
    ImpressionNoirEtBlanc->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* c = GetCibleImprimante())
            c->OptionsImprimante().NoirEtBlanc = ACase.Checked();
        if (NoirEtBlancOnClickButton)
            Garde([this] { NoirEtBlancOnClickButton(this); });
    };
    CBUnDocumentParRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* c = GetCibleImprimante())
            c->OptionsImprimante().UnDocumentParRessource = ACase.Checked();
        if (OnClickUnDocumentParRessource)
            OnClickUnDocumentParRessource(this);
    };
    BoutonImprimante->OnClick = [this] { ConfigurerImprimante(); };

    // E-mail: at least one of the PDF, the MHTML and the picture in the body.
    const auto piecesVides = [this] {
        return !EmailCBAvecPDF->Checked() && !EmailCBAvecMhtml->Checked() && !EmailCBApercu->Checked();
    };
    const auto document = [this](TypeExtensionDocument AGenre, bool AAvec) {
        if (auto* m = GetCibleMail()) {
            TOptionsCibleEmail& o = m->OptionsEmail();
            // Sets or clears one bit and leaves the others: with PDF and MHTML both present,
            // unchecking PDF leaves MHTML alone. The casts are needed because the bitwise
            // operators yield an integer.
            o.Documents = AAvec ? TypeExtensionsDocument(o.Documents | AGenre) : TypeExtensionsDocument(o.Documents & ~AGenre);
        }
    };
    EmailCBAvecPDF->OnClick = [this, piecesVides, document](TSXCustomCBRB& ACase) {
        document(impTypePDF, ACase.Checked());
        ActiverImprimableEmail();
        // Unchecking the last attachment turns the picture in the body on. Unchecking that picture
        // when no attachment is left turns the PDF on instead, so the three boxes are not left all
        // empty.
        if (piecesVides())
            EmailCBApercu->SetChecked(true);
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };
    EmailCBAvecMhtml->OnClick = [this, piecesVides, document](TSXCustomCBRB& ACase) {
        document(impTypeMHTML, ACase.Checked());
        if (piecesVides())
            EmailCBApercu->SetChecked(true);
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };
    EmailCBApercu->OnClick = [this, piecesVides](TSXCustomCBRB& ACase) {
        if (auto* m = GetCibleMail())
            m->OptionsEmail().ApercuDansEditeur = ACase.Checked();
        // Fitting the picture to the editor has a meaning only while there is a picture in the
        // body. The box is greyed but its stored choice is kept.
        EmailCBAjusterDansEditeur->setEnabled(ACase.Checked());
        if (piecesVides())
            EmailCBAvecPDF->SetChecked(true);
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };
    EmailCBAjusterDansEditeur->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* m = GetCibleMail())
            m->OptionsEmail().AjusterDansEditeur = ACase.Checked();
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };
    EmailCBProtegerPDF->OnClick = [this](TSXCustomCBRB& ACase) {
        // The box says "protect" while the option says "modifiable", hence the negation here and
        // in AfficherOptionsCible. The option is written before ActiverImprimableEmail, which
        // reads it to decide whether the print permission can be changed.
        if (auto* m = GetCibleMail())
            m->OptionsEmail().PDFModifiable = !ACase.Checked();
        ActiverImprimableEmail();
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };
    EmailCBPDFImprimable->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* m = GetCibleMail())
            m->OptionsEmail().PDFImprimable = ACase.Checked();
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
        if (OptionsMailOnClick)
            OptionsMailOnClick(this);
    };

    // PDF.
    PDFCBUnDocumentParRessource->OnClick = [this](TSXCustomCBRB& ACase) {
        // This callback runs before the option is written, so a handler that reads the PDF options
        // here finds the previous value. OptionsPDFOnClick, called last, finds the new one.
        if (OnClickUnDocumentParRessourcePDF)
            OnClickUnDocumentParRessourcePDF(this);
        if (auto* p = GetCiblePDF())
            p->OptionsPDF().UnDocumentParRessource = ACase.Checked();
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
    };
    PDFCBProtegerPDF->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* p = GetCiblePDF())
            p->OptionsPDF().PDFModifiable = !ACase.Checked();
        // The print permission can be changed only for a protected PDF, the same rule
        // AfficherOptionsCible applies when it fills the boxes.
        PDFCBPDFImprimable->setEnabled(ACase.Checked());
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
    };
    PDFCBPDFImprimable->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* p = GetCiblePDF())
            p->OptionsPDF().PDFImprimable = ACase.Checked();
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
    };
    PDFCBOuvertureDossier->OnClick = [this](TSXCustomCBRB& ACase) {
        if (auto* p = GetCiblePDF())
            p->OptionsPDF().OuvertureDossier = ACase.Checked();
        if (OptionsPDFOnClick)
            OptionsPDFOnClick(this);
    };

    // Document sizes of both.
    for (TTailleFormat* t : {&EmailTaille, &PDFTaille}) {
        // The e-mail and the PDF each have their own set of size controls. The target kind is
        // captured with the handlers so that each set acts for its own target only.
        const TC genre = t == &EmailTaille ? TC::impCibleMail : TC::impCiblePDF;
        const auto format = [this, genre](TypeFormatDocument AFormat) {
            return [this, genre, AFormat](TSXCustomCBRB& ARadio) {
                // Three cases are ignored: the radio button that loses its check, a change made
                // while AfficherOptionsCible is filling the controls, and a button of the target
                // that is not shown. In the last case RenduCourant would return the options of the
                // other target.
                if (!ARadio.Checked() || FAffichageCible || FCibleImpression != genre)
                    return;
                if (TOptionsCibleImage* o = RenduCourant())
                    o->RenduImage.FormatDocument = AFormat;
                AfficherCible(genre);
            };
        };
        t->RBA5->OnClick = format(TypeFormatDocument::impA5);
        t->RBA4->OnClick = format(TypeFormatDocument::impA4);
        t->RBA3->OnClick = format(TypeFormatDocument::impA3);
        t->RBPersonnalise->OnClick = format(TypeFormatDocument::impPersonnalise);
        for (TSXbsSkinComboBox* c : {t->ComboL, t->ComboH})
            c->OnChange = [this, t, c] {
                TOptionsCibleImage* o = RenduCourant();
                if (!o)
                    return;
                // Width and height share a single unit, so the other combo follows the one just
                // changed. The combo index is the numeric value of the unit, and an absent
                // selection (-1) is taken as 0.
                o->RenduImage.UniteDocumentPersonnalise = TypeUniteImageImp(std::max(0, c->currentIndex()));
                (c == t->ComboL ? t->ComboH : t->ComboL)->InitIndex(c->currentIndex());
                // The size is kept in pixels, so a change of unit only rewrites the two displayed
                // numbers; the document keeps its size.
                AfficherTailles(*t, *o);
            };
        // A left click on these fields is caught by eventFilter, which opens the in-place entry
        // through SaisirTaille.
        t->EditL->installEventFilter(this);
        t->EditH->installEventFilter(this);
    }

    // Margins, font, header, title and footer.
    for (TSXbsSkinMaskEdit* e : {EHaut, EBas, EGauche, EDroite})
        e->installEventFilter(this);
    EFont->OnChange = [this] {
        if (TOptionsImprimable* o = OptionsImprimable())
            o->Police.Nom = EFont->currentText();
    };
    ETailleFont->OnChange = [this] {
        // Entry 0 is the smallest size on offer. If TailleFontMin() were 6, entry 4 would give
        // size 10; ActualiserMiseEnPageOptions does the reverse subtraction.
        if (TOptionsImprimable* o = OptionsImprimable())
            o->Police.TailleSouhaitee = ETailleFont->currentIndex() + TailleFontMin();
    };
    // The pointer to member names the flag to write, so one handler body serves the four header
    // boxes.
    const auto entete = [this](TSXSkinCheckBox* ACase, bool TOptionsRapport::*AChamp) {
        ACase->OnClick = [this, AChamp](TSXCustomCBRB& AEmetteur) {
            if (FRapport)
                FRapport->Options().*AChamp = AEmetteur.Checked();
        };
    };
    entete(ImpressionDateEtHeure, &TOptionsRapport::AvecDate);
    entete(ImpressionNumeroPage, &TOptionsRapport::AvecPage);
    entete(ImpressionEtablissement, &TOptionsRapport::AvecEtab);
    entete(AvecNomBase, &TOptionsRapport::AvecBase);
    ChkTitre->OnClick = [this](TSXCustomCBRB& ACase) {
        // AvecTitre belongs to the list options, whereas the title text is in the options common
        // to printables. That is why the box goes through OptionsListe and the edit through
        // OptionsImprimable.
        if (TOptionsImprimableListe* o = OptionsListe())
            o->AvecTitre = ACase.Checked();
        ETitre->setEnabled(ACase.Checked());
    };
    // textChanged is also emitted when the program sets the text, so ActualiserMiseEnPageOptions
    // blocks the signals of this edit and of the footer edit while it fills them.
    QObject::connect(ETitre, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        if (TOptionsImprimable* o = OptionsImprimable())
            o->Titre = ATexte;
    });
    ChkPied->OnClick = [this](TSXCustomCBRB& ACase) {
        if (FRapport)
            FRapport->Options().AvecPied = ACase.Checked();
        EPied->setEnabled(ACase.Checked());
    };
    QObject::connect(EPied, &QLineEdit::textChanged, this, [this](const QString& ATexte) {
        // The report keeps the footer as a list of lines; the refresh joins them again with the
        // same character.
        if (FRapport)
            FRapport->Options().Pied = ATexte.split(QLatin1Char('\n'));
    });
}

bool TSXSkinImprimanteListe::eventFilter(QObject* AObjet, QEvent* AEvenement)
{
    // The entry opens when the left button is released over a filtered field; other events go to
    // the base class.
    if (AEvenement->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(AEvenement)->button() == Qt::LeftButton) {
        if (AObjet == EHaut)
            SaisirMarge(MargeHaut);
        else if (AObjet == EBas)
            SaisirMarge(MargeBas);
        else if (AObjet == EGauche)
            SaisirMarge(MargeGauche);
        else if (AObjet == EDroite)
            SaisirMarge(MargeDroite);
        else if (AObjet == EmailTaille.EditL || AObjet == PDFTaille.EditL)
            SaisirTaille(TypeAxeImp::impAbscisse);
        else if (AObjet == EmailTaille.EditH || AObjet == PDFTaille.EditH)
            SaisirTaille(TypeAxeImp::impOrdonnee);
        else
            return TSXSkinImprimanteListeDesign::eventFilter(AObjet, AEvenement);
        // The release is consumed once a field has matched, even if that field is disabled and the
        // entry method returned without opening anything.
        return true;
    }
    return TSXSkinImprimanteListeDesign::eventFilter(AObjet, AEvenement);
}

// ---- Printer ----

void TSXSkinImprimanteListe::RemplirFormatsPapier()
{
    auto* c = GetCibleImprimante();
    if (!c)
        return;
    TOptionsCibleImprimante& o = c->OptionsImprimante();
    // The target's configuration is read here only while the list of papers is empty. A caller
    // that wants a fresh list after a change of printer must have called LireConfigurationCible
    // first, as ConfigurerImprimante does.
    if (o.FormatPapierDisponible.isEmpty())
        c->LireConfigurationCible();
    ELabelFormat->InitClear();
    // -1 means that no listed paper has the number held in the options; the combo then shows its
    // first entry. If a number occurs twice, the last occurrence is chosen.
    int choisi = -1;
    for (qsizetype i = 0; i < o.FormatPapierDisponible.size(); ++i) {
        ELabelFormat->InitAddStrComboBox(o.FormatPapierDisponible[i].Nom);
        if (o.FormatPapierDisponible[i].Numero == o.FormatPapier)
            choisi = int(i);
    }
    if (ELabelFormat->count() > 0)
        ELabelFormat->InitIndex(choisi >= 0 ? choisi : 0);
}

void TSXSkinImprimanteListe::ActualiserImprimante()
{
    auto* c = GetCibleImprimante();
    if (!c)
        return;
    const QString nom = NomImprimanteCourante ? NomImprimanteCourante() : QString();
    // Without a known name the label keeps the text it had.
    if (!nom.isEmpty()) {
        LabelImp2->setText(nom);
        LabelImp2->setToolTip(nom);
    }
    TOptionsCibleImprimante& o = c->OptionsImprimante();
    // Three copies select entry 2; a number beyond the list selects the last entry. The combo must
    // already be filled, because std::clamp requires an upper bound no lower than the lower one.
    ELabelCopies->InitIndex(std::clamp(o.NbCopies - 1, 0, ELabelCopies->count() - 1));
    for (qsizetype i = 0; i < o.FormatPapierDisponible.size(); ++i)
        if (o.FormatPapierDisponible[i].Numero == o.FormatPapier)
            ELabelFormat->InitIndex(int(i));
    // The options shown are then applied to the target, so the screen and the target agree on
    // leaving.
    c->ConfigurerCible();
}

bool TSXSkinImprimanteListe::DialogueImpressionSysteme(bool& ACopiesTriees)
{
    // The system print dialog over the current printer; its collate choice comes back.
    QPrinter imprimante(QPrinter::HighResolution);
    if (NomImprimanteCourante && !NomImprimanteCourante().isEmpty())
        imprimante.setPrinterName(NomImprimanteCourante());
    imprimante.setCollateCopies(ACopiesTriees);
    QPrintDialog dialogue(&imprimante, window());
    // On cancel ACopiesTriees keeps the value the caller passed in.
    if (dialogue.exec() != QDialog::Accepted)
        return false;
    ACopiesTriees = imprimante.collateCopies();
    // Another printer chosen there is where the next jobs go.
    const QString avant = NomImprimanteCourante ? NomImprimanteCourante() : QString();
    // The change is reported only when the dialog ends on a printer with a name other than the
    // current one, so a plain confirmation does not select the same printer again.
    if (ChoisirImprimanteCourante && !imprimante.printerName().isEmpty() && imprimante.printerName() != avant)
        ChoisirImprimanteCourante(imprimante.printerName());
    return true;
}

void TSXSkinImprimanteListe::ConfigurerImprimante()
{
    auto* c = GetCibleImprimante();
    if (!c)
        return;
    // The name is noted before the dialog opens, since that is the only way to tell afterwards
    // that the printer has changed.
    const QString avant = NomImprimanteCourante ? NomImprimanteCourante() : QString();
    c->ConfigurerCible();
    // The dialog works on a copy, so cancelling leaves the stored collate choice untouched.
    // DialogueImpression, when set, takes the place of the system dialog.
    bool triees = c->OptionsImprimante().CopiesTriees;
    const bool confirme = DialogueImpression ? DialogueImpression(triees) : DialogueImpressionSysteme(triees);
    if (confirme) {
        c->OptionsImprimante().CopiesTriees = triees;
        // The configuration is read before the papers are listed and the controls refreshed, as
        // both work from what the target holds. The paper list is rebuilt only for another
        // printer.
        c->LireConfigurationCible();
        if ((NomImprimanteCourante ? NomImprimanteCourante() : QString()) != avant)
            RemplirFormatsPapier();
        ActualiserImprimante();
        if (ConfigurationOnClickButton)
            ConfigurationOnClickButton(this);
    }
    // Done after a cancel as well as after a confirmation. The non-printable margins are the
    // minimum used by RegleMarge.
    if (Imprimantes)
        c->OptionsImprimante().CalculerMargesNonImprimable(*Imprimantes);
    ActualiserLargeurPage();
}

// ---- E-mail and PDF ----

void TSXSkinImprimanteListe::ActiverImprimableEmail()
{
    const auto* m = GetCibleMail();
    // Three conditions must hold: a PDF is attached, there is an e-mail target, and that PDF is
    // protected. Handlers that alter one of them call this method afterwards.
    EmailCBPDFImprimable->setEnabled(EmailCBAvecPDF->Checked() && m && !m->OptionsEmail().PDFModifiable);
}

void TSXSkinImprimanteListe::AfficherTailles(TTailleFormat& ATaille, const TOptionsCibleImage& AOptions)
{
    const TRenduImage& r = AOptions.RenduImage;
    // The size fields and units can be used only with a custom format. SaisirTaille relies on
    // this, as it refuses a disabled field.
    const bool perso = r.FormatDocument == TypeFormatDocument::impPersonnalise;
    for (QWidget* w : {static_cast<QWidget*>(ATaille.LabelL), static_cast<QWidget*>(ATaille.LabelH),
                       static_cast<QWidget*>(ATaille.EditL), static_cast<QWidget*>(ATaille.EditH),
                       static_cast<QWidget*>(ATaille.ComboL), static_cast<QWidget*>(ATaille.ComboH)})
        w->setEnabled(perso);
    ATaille.ComboL->InitIndex(int(r.UniteDocumentPersonnalise));
    ATaille.ComboH->InitIndex(int(r.UniteDocumentPersonnalise));
    // Stored sizes are in pixels and are converted for display only when the unit is the
    // millimetre. The axis is passed along with each conversion, so width and height must not be
    // swapped.
    const bool mm = r.UniteDocumentPersonnalise == TypeUniteImageImp::imgMillimetre;
    const auto montrer = [mm](int32_t APixels, TypeAxeImp AAxe) {
        return QString::number(mm ? TOptionsCibleImage::ConvertirTaille(APixels, TypeUniteConversion::PixelEnMillimetre, AAxe)
                                  : APixels);
    };
    ATaille.EditL->setText(montrer(r.TailleDocumentPersonnaliseX(), TypeAxeImp::impAbscisse));
    ATaille.EditH->setText(montrer(r.TailleDocumentPersonnaliseY(), TypeAxeImp::impOrdonnee));
    // A format that is not A5, A3 or custom falls to the A4 button.
    TSXSkinRadioButton* format = r.FormatDocument == TypeFormatDocument::impA5   ? ATaille.RBA5
                                 : r.FormatDocument == TypeFormatDocument::impA3 ? ATaille.RBA3
                                 : perso                                         ? ATaille.RBPersonnalise
                                                                                 : ATaille.RBA4;
    format->InitialiserChecked(true);
    for (TSXSkinRadioButton* b : {ATaille.RBA5, ATaille.RBA4, ATaille.RBA3, ATaille.RBPersonnalise})
        if (b != format)
            b->InitialiserChecked(false);
}

void TSXSkinImprimanteListe::AfficherOptionsCible(TypeCibleRapport ACible)
{
    // While this flag is up, the document format handlers do nothing, so filling the radio buttons
    // cannot write back to the options. It must come down again on every path, or those buttons
    // would stop responding.
    FAffichageCible = true;
    if (ACible == TC::impCibleMail && GetCibleMail()) {
        const TOptionsCibleEmail& o = GetCibleMail()->OptionsEmail();
        EmailCBAvecPDF->InitialiserChecked(o.Documents & impTypePDF);
        EmailCBProtegerPDF->InitialiserChecked(!o.PDFModifiable);
        EmailCBPDFImprimable->InitialiserChecked(o.PDFImprimable);
        ActiverImprimableEmail();
        EmailCBAvecMhtml->InitialiserChecked(o.Documents & impTypeMHTML);
        EmailCBApercu->InitialiserChecked(o.ApercuDansEditeur);
        EmailCBAjusterDansEditeur->setEnabled(o.ApercuDansEditeur);
        EmailCBAjusterDansEditeur->InitialiserChecked(o.AjusterDansEditeur);
        AfficherTailles(EmailTaille, o);
        // Points into the options of the target, without owning them. RegleMarge reads through it,
        // so the smallest margin allowed follows the target shown; if no branch applies, the
        // previous pointer stays.
        FMargesNonImprimable = &GetCibleMail()->OptionsEmail().MargesNonImprimable;
    } else if (ACible == TC::impCiblePDF && GetCiblePDF()) {
        const TOptionsCiblePDF& o = GetCiblePDF()->OptionsPDF();
        PDFCBOuvertureDossier->InitialiserChecked(o.OuvertureDossier);
        PDFCBUnDocumentParRessource->InitialiserChecked(o.UnDocumentParRessource);
        PDFCBProtegerPDF->InitialiserChecked(!o.PDFModifiable);
        PDFCBPDFImprimable->InitialiserChecked(o.PDFImprimable);
        PDFCBPDFImprimable->setEnabled(!o.PDFModifiable);
        AfficherTailles(PDFTaille, o);
        FMargesNonImprimable = &GetCiblePDF()->OptionsPDF().MargesNonImprimable;
    } else if (ACible == TC::impCibleImprimante && GetCibleImprimante()) {
        const TOptionsCibleImprimante& o = GetCibleImprimante()->OptionsImprimante();
        CBUnDocumentParRessource->InitialiserChecked(o.UnDocumentParRessource);
        ImpressionNoirEtBlanc->InitialiserChecked(o.NoirEtBlanc);
        FMargesNonImprimable = &GetCibleImprimante()->OptionsImprimante().MargesNonImprimable;
    }
    FAffichageCible = false;
    const TOptionsCibleImage* rendu = RenduCourant();
    // With a custom size the orientation follows from the width and height in EtapeTailleDocument,
    // so the user cannot choose it. RenduCourant goes by FCibleImpression, not by ACible, so the
    // two must agree when this method is called.
    Orientation->setEnabled(!rendu || rendu->RenduImage.FormatDocument != TypeFormatDocument::impPersonnalise);
}

void TSXSkinImprimanteListe::EtapeTailleDocument(TypeCibleRapport ACible)
{
    const TOptionsCibleImage* rendu = RenduCourant();
    if ((ACible == TC::impCibleMail || ACible == TC::impCiblePDF) && rendu &&
        rendu->RenduImage.FormatDocument == TypeFormatDocument::impPersonnalise) {
        const int32_t l = rendu->RenduImage.TailleDocumentPersonnaliseX();
        const int32_t h = rendu->RenduImage.TailleDocumentPersonnaliseY();
        // A custom size of 2000 by 1000 selects landscape and 1000 by 2000 portrait. A square
        // leaves the orientation as it is.
        if (l > h && SelectionPortrait())
            Paysage->SetChecked(true);
        else if (l < h && !SelectionPortrait())
            Portrait->SetChecked(true);
    }
    // The target is configured before the margins are checked, because their limit comes from the
    // paper size the report gives.
    if (FRapport && FRapport->CibleRapport())
        FRapport->ConfigurerCible();
    ActualiserLargeurPage();
    if (!FRapport)
        return;
    TMarges& m = FRapport->Options().MargesPage;
    for (auto [slot, edit] : {std::pair{MargeHaut, EHaut}, std::pair{MargeBas, EBas}, std::pair{MargeGauche, EGauche},
                              std::pair{MargeDroite, EDroite}}) {
        // Each margin is checked against the current value of the opposite one, so the order
        // counts. With a limit of 14 and no minimum in play, a top of 8 and a bottom of 10 give a
        // top of 4, after which the bottom of 10 fits and stays.
        m.SetMarge(slot, RegleMarge(slot, m.Marge(slot)));
        edit->SetTexte(TexteMarge(m.Marge(slot)));
    }
}

void TSXSkinImprimanteListe::SaisirTaille(TypeAxeImp AAxe)
{
    TOptionsCibleImage* o = RenduCourant();
    if (!o)
        return;
    TTailleFormat& t = FCibleImpression == TC::impCibleMail ? EmailTaille : PDFTaille;
    TSXbsSkinEdit* edit = AAxe == TypeAxeImp::impAbscisse ? t.EditL : t.EditH;
    if (!edit->isEnabled())
        return;
    bool lu = false;
    int32_t valeur = edit->text().toInt(&lu);
    // Text that is not a whole number starts the entry at 0.
    if (!lu)
        valeur = 0;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (SaisirEntier(edit->parentWidget(), edit->geometry(), false, 0, 9999, false, false, nullptr, touche, valeur, false,
                     QString())) {
        TRenduImage& r = o->RenduImage;
        const bool mm = r.UniteDocumentPersonnalise == TypeUniteImageImp::imgMillimetre;
        const auto enMM = [AAxe](int32_t APixels) {
            return TOptionsCibleImage::ConvertirTaille(APixels, TypeUniteConversion::PixelEnMillimetre, AAxe);
        };
        // The entry accepts 0 to 9999 in either unit; the real bounds are kept in pixels and
        // converted here, so that the value is clamped in the unit the user typed.
        const int32_t min = mm ? enMM(r.TailleMinDocPerso) : r.TailleMinDocPerso;
        const int32_t max = mm ? enMM(r.TailleMaxDocPerso) : r.TailleMaxDocPerso;
        valeur = std::clamp(valeur, min, max);
        // The field shows the clamped value, which may differ from what was typed. Only then is it
        // turned into pixels for storage.
        edit->setText(QString::number(valeur));
        const int32_t pixels =
            mm ? TOptionsCibleImage::ConvertirTaille(valeur, TypeUniteConversion::MillimetreEnPixel, AAxe) : valeur;
        if (AAxe == TypeAxeImp::impAbscisse)
            r.SetTailleDocumentPersonnaliseX(pixels);
        else
            r.SetTailleDocumentPersonnaliseY(pixels);
    }
    // The width may turn the page; the height only changes the paper.
    if (AAxe == TypeAxeImp::impAbscisse || FCibleImpression == TC::impCiblePDF) {
        // For the PDF the height takes this path too, so orientation and margins are checked again
        // for either side. The e-mail height only reconfigures the target and refreshes the width.
        // This part also runs when the entry was cancelled.
        EtapeTailleDocument(FCibleImpression);
    } else {
        if (FRapport && FRapport->CibleRapport())
            FRapport->ConfigurerCible();
        ActualiserLargeurPage();
    }
}

// ---- Margins ----

long double TSXSkinImprimanteListe::LimiteMarges() const
{
    // Without a report there is no paper to measure, so the limit is the largest value the margin
    // entry accepts.
    if (!FRapport)
        return 99;
    const QSize p = FRapport->TaillePapier();
    // The limit bears on the sum of two facing margins and comes from the shorter side for both
    // pairs, so turning the page does not change it. A shorter side of 2100 gives 2100 / 300 * 2 =
    // 14.
    return std::min(p.width(), p.height()) / 300.0L * 2;
}

long double TSXSkinImprimanteListe::RegleMarge(int ASlot, long double AValeur) const
{
    long double v = AValeur;
    if (!FRapport)
        return v;
    const long double opposee = FRapport->Options().MargesPage.Marge(Opposee(ASlot));
    const long double limite = LimiteMarges();
    // The new margin gives way, never the opposite one. With a limit of 14 and an opposite margin
    // of 10, an entry of 6 becomes 4.
    if (v + opposee > limite)
        v = limite - opposee;
    if (FMargesNonImprimable) {
        // Margins are in centimetres, hence the division by 10. This test comes after the limit,
        // so the minimum wins: a margin cut to 0.2 with a non-printable edge of 5 mm ends at 0.5,
        // even if the sum then passes the limit.
        const long double minimum = FMargesNonImprimable->GetMargeEnMillimetres(ASlot) / 10;
        if (v < minimum)
            v = minimum;
    }
    return v;
}

void TSXSkinImprimanteListe::AppliquerMarge(int ASlot, long double AValeur)
{
    if (!FRapport)
        return;
    TMarges& m = FRapport->Options().MargesPage;
    m.SetMarge(ASlot, RegleMarge(ASlot, AValeur));
    // The text is taken from the stored margin, so the user sees the corrected value and not the
    // one typed.
    EditMarge(ASlot)->SetTexte(TexteMarge(m.Marge(ASlot)));
}

TSXbsSkinMaskEdit* TSXSkinImprimanteListe::EditMarge(int ASlot) const
{
    switch (ASlot) {
    case MargeHaut:
        return EHaut;
    case MargeBas:
        return EBas;
    case MargeGauche:
        return EGauche;
    // The right margin is the default case, so every path returns a control.
    default:
        return EDroite;
    }
}

void TSXSkinImprimanteListe::SaisirMarge(int ASlot)
{
    TSXbsSkinMaskEdit* edit = EditMarge(ASlot);
    if (!edit->isEnabled())
        return;
    bool lu = false;
    // Text that does not parse in the current locale starts the entry at 0.
    double valeur = QLocale().toDouble(edit->Texte().trimmed(), &lu);
    if (!lu)
        valeur = 0;
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    // Enter validates, and so does Tab, which goes on to the next field.
    if (!SaisirReel(edit->parentWidget(), edit->geometry(), false, 0, 99, 2, true, false, ValiderSurEntreeOuTabulation, touche,
                    valeur, false, QString()))
        return;
    // The entry allows 0 to 99; the paper and the target narrow that range here, before the move
    // to the next field, whose own limit depends on the margins already stored.
    AppliquerMarge(ASlot, valeur);
    // Forward Tab opens the next field by calling this method again from within itself. The rest
    // of this call, with its exit callback, runs only once that nested entry has ended, so after a
    // run of tabs the callbacks come last field first. A disabled field ends the run.
    if (touche == TypeToucheDeValidation::tvTabulationAvant) {
        // The next field: top, bottom, left, right, then the first header item.
        switch (ASlot) {
        case MargeHaut:
            SaisirMarge(MargeBas);
            break;
        case MargeBas:
            SaisirMarge(MargeGauche);
            break;
        case MargeGauche:
            SaisirMarge(MargeDroite);
            break;
        default:
            ImpressionDateEtHeure->setFocus(Qt::TabFocusReason);
            break;
        }
    }
    // Only the left and right margins alter the usable width, so top and bottom skip the refresh.
    if (ASlot == MargeGauche || ASlot == MargeDroite)
        ActualiserLargeurPage();
    const TOnEvenement& e = ASlot == MargeHaut ? MargeHautOnExit : ASlot == MargeBas ? MargeBasOnExit
                            : ASlot == MargeGauche                                  ? MargeGaucheOnExit
                                                                                    : MargeDroiteOnExit;
    // Reached only after a validated entry; a cancelled one has returned earlier without a
    // callback.
    if (e)
        e(this);
}

// ---- Page-setup refresh ----

void TSXSkinImprimanteListe::ActualiserMiseEnPageOptions()
{
    if (TOptionsImprimable* o = OptionsImprimable()) {
        // A font missing from the combo is replaced by the first entry, and the name is written
        // back so that the options hold what the screen shows.
        const int police = EFont->FindItem(o->Police.Nom);
        if (EFont->count() > 0) {
            EFont->InitIndex(police >= 0 ? police : 0);
            o->Police.Nom = EFont->currentText();
        }
        if (ETailleFont->count() > 0) {
            // The combo has whole sizes only: 9.6 is rounded to 10 and, if the smallest size were
            // 6, selects entry 4. A size outside the list goes to the nearest end, and the size
            // kept is written back to the options.
            const int taille = int(std::lround(double(o->Police.TailleSouhaitee))) - TailleFontMin();
            ETailleFont->InitIndex(std::clamp(taille, 0, ETailleFont->count() - 1));
            o->Police.TailleSouhaitee = ETailleFont->currentIndex() + TailleFontMin();
        }
        // Without the block, setText would run the textChanged handler and write the title back to
        // the options during the refresh.
        ETitre->blockSignals(true);
        ETitre->setText(o->Titre);
        ETitre->blockSignals(false);
    }
    if (TOptionsImprimableListe* l = OptionsListe()) {
        ChkTitre->InitialiserChecked(l->AvecTitre);
        ETitre->setEnabled(l->AvecTitre);
    }
    if (!FRapport)
        return;
    TOptionsRapport& r = FRapport->Options();
    SetSelectionPortrait(r.Orientation == TPrinterOrientation::poPortrait);
    // The margins are shown as stored; they are checked against the paper in EtapeTailleDocument
    // and AppliquerMarge, not here.
    for (int slot : {MargeHaut, MargeGauche, MargeBas, MargeDroite})
        EditMarge(slot)->SetTexte(TexteMarge(r.MargesPage.Marge(slot)));
    ChkPied->InitialiserChecked(r.AvecPied);
    EPied->setEnabled(r.AvecPied);
    // As for the title, the signals are blocked so that filling the edit does not split the text
    // and rewrite the footer lines.
    EPied->blockSignals(true);
    EPied->setText(r.Pied.join(QLatin1Char('\n')));
    EPied->blockSignals(false);
    ImpressionDateEtHeure->InitialiserChecked(r.AvecDate);
    ImpressionNumeroPage->InitialiserChecked(r.AvecPage);
    ImpressionEtablissement->InitialiserChecked(r.AvecEtab);
    AvecNomBase->InitialiserChecked(r.AvecBase);
}

} // namespace orv
