/*
 * Lets the user pick where a grid goes (printer, mail, PDF or iCal) and edit that output's
 * settings. Init receives the list of targets, the rights and the printer, then settles on a
 * target that can be offered. Actualisation shows the panels of FCibleCourante and loads them from
 * the target's options; the click handlers write straight back into those options. Several panels
 * serve more than one target, so both loading and writing depend on FCibleCourante. Changes are
 * reported through two callbacks, one for the state of the target and one for the preview.
 */
#include "printing/cadres/FrameImpGrilleCible.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/editioncellule/SaisieEnPlace.h"
#include "controls/formes/SXPanelTitre.h"
#include "controls/listes/TypesListe.h"
#include "controls/mobilier/SXSkinPanel.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "controls/saisie/SXbsSkinEdit.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "printing/cadres/EvenementsCadre.h"
#include "printing/cadres/Messages.h"
#include "printing/cadres/TaillesCadres.h"
#include "printing/cibles/CibleRapportEcran.h"
#include "printing/cibles/CibleRapportIcal.h"
#include "printing/cibles/CibleRapportImprimante.h"
#include "printing/cibles/CibleRapportMailImprimante.h"
#include "printing/cibles/CibleRapportPDF.h"
#include "printing/moteur/CibleRapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/ProprietesOptions.h"
#include "printing/plateforme/ImprimanteCourante.h"
#include "runtime/traduction/Dictionnaire.h"
#include "users/base/DroitsFonctionnels.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orv {

using namespace cadres;

namespace {

using TC = TypeCibleRapport;
using TF = TypeFormatDocument;

// Shared by LireOptions and EcrireOptions; changing it would make choices already saved
// unreachable.
const QString CleCibleCourante = QStringLiteral("CibleCourante");

TSXSkinPanel* Panneau(QWidget* AParent)
{
    auto* p = FairePossede<TSXSkinPanel>(AParent).release();
    p->SetBevelOuter(TBevelCut::bvNone);
    p->SetBevelInner(TBevelCut::bvNone);
    return p;
}

TSXSkinCheckBox* Case(QWidget* AParent, const QString& ACaption)
{
    auto* c = FairePossede<TSXSkinCheckBox>(AParent).release();
    c->SetCaption(ACaption);
    return c;
}

TSXSkinRadioButton* Bouton(QWidget* AParent, const QString& ACaption)
{
    auto* r = FairePossede<TSXSkinRadioButton>(AParent).release();
    r->SetCaption(ACaption);
    return r;
}

// Bounds are in pixels, so a size typed in millimetres has to be converted before it comes here.
int32_t Borner(int32_t APixels)
{
    return std::clamp(APixels, TFrameImpGrilleCible::TailleImageMin, TFrameImpGrilleCible::TailleImageMax);
}

} // namespace

// Starts with no target at all; ActualiserAffichageAvecOptions turns that into the printer. The
// widgets must exist before the handlers are attached to them.
TFrameImpGrilleCible::TFrameImpGrilleCible(QWidget* AParent) : TSXSkinFrame(AParent), FCibleCourante(TC::impCibleAucune)
{
    Construire();
    LierHandlers();
}

// Stacks all the panels in one column, whatever the target. Actualisation later hides them and
// shows the ones in use, so a new panel must also be added to its hiding list.
void TFrameImpGrilleCible::Construire()
{
    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->setSpacing(2);

    PanelTypeSortie = FairePossede<TSXCustomPanelTitre>(this).release();
    PanelTypeSortie->SetDegrade(false);
    PanelTypeSortie->setMinimumHeight(26);
    auto* type = new QHBoxLayout(PanelTypeSortie);
    type->setContentsMargins(120, 2, 4, 2);
    RBCibleImprimante = Bouton(PanelTypeSortie, TxtImprimante());
    RBCibleEmail = Bouton(PanelTypeSortie, TxtEmail());
    RBCiblePDF = Bouton(PanelTypeSortie, TxtPDF());
    RBCibleICAL = Bouton(PanelTypeSortie, TxtICal());
    for (TSXSkinRadioButton* r : {RBCibleImprimante, RBCibleEmail, RBCiblePDF, RBCibleICAL})
        type->addWidget(r);
    disposition->addWidget(PanelTypeSortie);

    PanelImprimante = Panneau(this);
    auto* imprimante = new QGridLayout(PanelImprimante);
    LabelNom = new QLabel(PanelImprimante);
    LabelNomImprimante = new QLabel(PanelImprimante);
    BtnConfigurerImprimante = FairePossede<TSXbsSkinButton>(PanelImprimante).release();
    BtnConfigurerImprimante->setFixedSize(24, 22);
    LabelNombreCopie = new QLabel(PanelImprimante);
    EditNbCopies = FairePossede<TSXbsSkinEdit>(PanelImprimante).release();
    // The validator bounds a finished entry to 1 to 999, but Qt still lets the field be empty
    // while typing, which the handler has to cope with.
    EditNbCopies->setValidator(new QIntValidator(1, 999, EditNbCopies));
    EditNbCopies->setMaxLength(3);
    EditNbCopies->setFixedWidth(40);
    CheckBoxCopiesTriees = Case(PanelImprimante, QString());
    LabelFormat = new QLabel(PanelImprimante);
    ComboBoxFormatPapier = FairePossede<TSXbsSkinComboBox>(PanelImprimante).release();
    imprimante->addWidget(LabelNom, 0, 0);
    imprimante->addWidget(LabelNomImprimante, 0, 1, 1, 2);
    imprimante->addWidget(BtnConfigurerImprimante, 0, 3);
    imprimante->addWidget(LabelNombreCopie, 1, 0);
    imprimante->addWidget(EditNbCopies, 1, 1);
    imprimante->addWidget(CheckBoxCopiesTriees, 1, 2);
    imprimante->addWidget(LabelFormat, 2, 0);
    imprimante->addWidget(ComboBoxFormatPapier, 2, 1, 1, 3);
    disposition->addWidget(PanelImprimante);

    PanelPDF = Panneau(this);
    auto* pdf = new QVBoxLayout(PanelPDF);
    CBUnDocParRessource = Case(PanelPDF, TxtUnDocParRessource());
    pdf->addWidget(CBUnDocParRessource);
    disposition->addWidget(PanelPDF);

    PanelEmail = Panneau(this);
    auto* email = new QGridLayout(PanelEmail);
    LabelJoindre = new QLabel(TxtJoindre(), PanelEmail);
    CBAvecPDF = Case(PanelEmail, TxtAvecPDF());
    CBAvecImageEmail = Case(PanelEmail, TxtApercuDansLeCorps());
    CBAjusterImage = Case(PanelEmail, TxtAjusterImage());
    CBAvecICAL = Case(PanelEmail, TxtAvecICAL());
    CBAvecMhtml = Case(PanelEmail, TxtAvecMhtml());
    email->addWidget(LabelJoindre, 0, 0);
    email->addWidget(CBAvecPDF, 1, 0);
    email->addWidget(CBAvecImageEmail, 2, 0);
    email->addWidget(CBAjusterImage, 3, 0);
    email->addWidget(CBAvecICAL, 4, 0);
    email->addWidget(CBAvecMhtml, 5, 0);
    disposition->addWidget(PanelEmail);

    // Used by both the PDF and the mail outputs, as are the two size panels below.
    PanelProtectionPDF = Panneau(this);
    auto* protection = new QHBoxLayout(PanelProtectionPDF);
    CBProtectionPDF = Case(PanelProtectionPDF, TxtProtege());
    CBProtectionPDF->setToolTip(TxtBulleProtege());
    CBPDFImprimable = Case(PanelProtectionPDF, TxtImprimable());
    CBPDFImprimable->setToolTip(TxtBulleImprimable());
    protection->addWidget(CBProtectionPDF);
    protection->addWidget(CBPDFImprimable);
    disposition->addWidget(PanelProtectionPDF);

    PanelFormatPDF = Panneau(this);
    auto* format = new QHBoxLayout(PanelFormatPDF);
    LabelTitreFormatPDF = new QLabel(AvecDeuxPoints(TxtFormat()), PanelFormatPDF);
    RB_A5 = Bouton(PanelFormatPDF, QStringLiteral("A5"));
    RB_A4 = Bouton(PanelFormatPDF, QStringLiteral("A4"));
    RB_A3 = Bouton(PanelFormatPDF, QStringLiteral("A3"));
    RB_Personnalise = Bouton(PanelFormatPDF, TxtPersonnalise());
    format->addWidget(LabelTitreFormatPDF);
    for (TSXSkinRadioButton* r : {RB_A5, RB_A4, RB_A3, RB_Personnalise})
        format->addWidget(r);
    disposition->addWidget(PanelFormatPDF);

    PanelTaille = Panneau(this);
    auto* taille = new QHBoxLayout(PanelTaille);
    auto unite = [](QWidget* AParent) {
        auto* c = FairePossede<TSXbsSkinComboBox>(AParent).release();
        c->setFixedWidth(48);
        return c;
    };
    EditTailleImageX = FairePossede<TSXbsSkinEdit>(PanelTaille).release();
    EditTailleImageY = FairePossede<TSXbsSkinEdit>(PanelTaille).release();
    // Read-only because the value is typed in a separate in-place editor that SaisirTaille opens
    // over the field.
    for (TSXbsSkinEdit* e : {EditTailleImageX, EditTailleImageY}) {
        e->setReadOnly(true);
        e->setFixedWidth(48);
    }
    ComboTailleImageX = unite(PanelTaille);
    ComboTailleImageY = unite(PanelTaille);
    taille->addWidget(new QLabel(TxtL(), PanelTaille));
    taille->addWidget(EditTailleImageX);
    taille->addWidget(ComboTailleImageX);
    taille->addWidget(new QLabel(TxtH(), PanelTaille));
    taille->addWidget(EditTailleImageY);
    taille->addWidget(ComboTailleImageY);
    disposition->addWidget(PanelTaille);

    PanelICAL = Panneau(this);
    auto* ical = new QVBoxLayout(PanelICAL);
    LabelNomFichier = new QLabel(TxtNomDuFichier(), PanelICAL);
    CBAjoutDateNomFichier = Case(PanelICAL, TxtAjoutDate());
    CBAjoutDateNomFichier->setToolTip(TxtBulleAjoutDate());
    CBAvecUID = Case(PanelICAL, TxtAvecUID());
    CBAvecCleUnique = Case(PanelICAL, TxtAvecCleUnique());
    ical->addWidget(CBAjoutDateNomFichier);
    ical->addWidget(LabelNomFichier);
    ical->addWidget(CBAvecUID);
    ical->addWidget(CBAvecCleUnique);
    disposition->addWidget(PanelICAL);

    // Shared by the iCal output and by mails with an iCal attachment.
    PanelFormatICAL = Panneau(this);
    auto* fuseau = new QVBoxLayout(PanelFormatICAL);
    fuseau->addWidget(new QLabel(AvecDeuxPoints(TxtFormat()), PanelFormatICAL));
    RBAvecFuseauHoraire = Bouton(PanelFormatICAL, TxtAvecFuseau());
    RBSansFuseauHoraire = Bouton(PanelFormatICAL, TxtSansFuseau());
    fuseau->addWidget(RBAvecFuseauHoraire);
    fuseau->addWidget(RBSansFuseauHoraire);
    disposition->addWidget(PanelFormatICAL);

    CBOuvertureDossier = Case(this, TxtOuvertureDossier());
    disposition->addWidget(CBOuvertureDossier);
    // Takes the free height at the bottom, so the visible panels stay packed at the top when
    // others are hidden.
    disposition->addStretch(1);
}

// The handlers look up their target at each event instead of capturing it. They therefore do
// nothing to the options before Init, and follow the new list if Init is called again.
void TFrameImpGrilleCible::LierHandlers()
{
    // The four radios share one handler that looks at which one is checked and not at the sender.
    // If none is, the target stays the same and the panels are simply reloaded.
    for (TSXSkinRadioButton* r : {RBCibleImprimante, RBCibleEmail, RBCiblePDF, RBCibleICAL})
        r->OnClick = [this](TSXCustomCBRB&) {
            if (RBCibleImprimante->Checked())
                FCibleCourante = TC::impCibleImprimante;
            else if (RBCiblePDF->Checked())
                FCibleCourante = TC::impCiblePDF;
            else if (RBCibleICAL->Checked())
                FCibleCourante = TC::impCibleICAL;
            else if (RBCibleEmail->Checked())
                FCibleCourante = TC::impCibleMail;
            Actualisation();
        };

    // Null when there is no list yet, when the list has no printer target, or when that target is
    // of another class; callers treat the three cases alike.
    auto imprimante = [this]() -> TCibleRapportImprimante* {
        return FListeCible ? dynamic_cast<TCibleRapportImprimante*>(FListeCible->GetCible(TC::impCibleImprimante)) : nullptr;
    };
    // textEdited is emitted for typing and not for setText, so filling the field from the options
    // doesn't come back here.
    QObject::connect(EditNbCopies, &QLineEdit::textEdited, this, [imprimante](const QString& ATexte) {
        // An emptied field converts to 0 and is ignored: going from 12 to an empty field passes
        // through 1, which stays as the number of copies until a new digit is typed.
        if (TCibleRapportImprimante* c = imprimante(); c && ATexte.toInt() > 0)
            c->OptionsImprimante().NbCopies = ATexte.toInt();
    });
    CheckBoxCopiesTriees->OnClick = [this, imprimante](TSXCustomCBRB&) {
        if (TCibleRapportImprimante* c = imprimante())
            c->OptionsImprimante().CopiesTriees = CheckBoxCopiesTriees->Checked();
    };
    ComboBoxFormatPapier->OnChange = [this, imprimante] {
        TCibleRapportImprimante* c = imprimante();
        const int i = ComboBoxFormatPapier->currentIndex();
        // The combo entries are in the same order as FormatPapierDisponible, so the index serves
        // for both. The list is tested again in case it no longer matches the combo.
        if (!c || i < 0 || i >= c->OptionsImprimante().FormatPapierDisponible.size())
            return;
        TOptionsCibleImprimante& options = c->OptionsImprimante();
        const int16_t code = options.FormatPapierDisponible[i].Numero;
        // Picking the current format again stops here, so the margins are not reset for nothing.
        if (code == options.FormatPapier)
            return;
        // The order counts: the new format is stored, passed on to the target, and only then are
        // the margins reset and the preview redrawn from it.
        options.FormatPapier = code;
        c->ConfigurerCible();
        if (ProcReinitMarge)
            ProcReinitMarge();
        MajVisualisation();
    };
    BtnConfigurerImprimante->OnClick = [this] { ConfigurerImprimante(); };

    // Builds the handler of one format radio. It acts on the image options of the current target,
    // so the same four radios serve mail and PDF.
    auto format = [this](TF AFormat) {
        return [this, AFormat](TSXCustomCBRB& AEmetteur) {
            // Ignores a call from a radio that is not checked, so that it can't overwrite the
            // format of the one that is.
            if (!static_cast<TSXSkinRadioButton&>(AEmetteur).Checked())
                return;
            TOptionsCibleImage* options = OptionsImageCourante();
            if (!options)
                return;
            // Stored before the calls below, since ActiverTailles reads it to open or close the
            // size fields.
            options->RenduImage.FormatDocument = AFormat;
            ConfigurerCibleCourante();
            ActiverTailles();
            Notifier();
            MajVisualisation();
        };
    };
    RB_A3->OnClick = format(TF::impA3);
    RB_A4->OnClick = format(TF::impA4);
    RB_A5->OnClick = format(TF::impA5);
    RB_Personnalise->OnClick = format(TF::impPersonnalise);
    // Both combos edit one shared unit. Changing either goes through ChargerTailles, which puts
    // the other on the same entry and shows both sizes in the new unit.
    for (TSXbsSkinComboBox* combo : {ComboTailleImageX, ComboTailleImageY})
        combo->OnChange = [this, combo] {
            TOptionsCibleImage* options = OptionsImageCourante();
            if (!options || combo->currentIndex() < 0)
                return;
            options->RenduImage.UniteDocumentPersonnalise =
                combo->currentIndex() == 0 ? TypeUniteImageImp::imgMillimetre : TypeUniteImageImp::imgPixel;
            ChargerTailles();
        };
    // A release of the left button on the field opens the editor for that axis.
    SurRelachementGauche(EditTailleImageX, [this] { SaisirTaille(TypeAxeImp::impAbscisse); });
    SurRelachementGauche(EditTailleImageY, [this] { SaisirTaille(TypeAxeImp::impOrdonnee); });

    // Looks for the mail options whatever the current target is; the handlers of shared boxes test
    // FCibleCourante themselves.
    auto email = [this]() -> TOptionsCibleEmail* {
        TCibleRapport* c = FListeCible ? FListeCible->GetCible(TC::impCibleMail) : nullptr;
        return c ? dynamic_cast<TOptionsCibleEmail*>(&c->Options()) : nullptr;
    };
    auto pdf = [this]() -> TOptionsCiblePDF* {
        TCibleRapport* c = FListeCible ? FListeCible->GetCible(TC::impCiblePDF) : nullptr;
        return c ? dynamic_cast<TOptionsCiblePDF*>(&c->Options()) : nullptr;
    };
    auto ical = [this]() -> TOptionsCibleICAL* {
        TCibleRapport* c = FListeCible ? FListeCible->GetCible(TC::impCibleICAL) : nullptr;
        return c ? dynamic_cast<TOptionsCibleICAL*>(&c->Options()) : nullptr;
    };
    // Ties a box to one bit of the attached documents. With PDF and iCal attached, unticking PDF
    // clears its bit and leaves iCal. ActiverEmail then updates the controls that depend on the
    // attachments.
    auto document = [this, email](TSXSkinCheckBox* ACase, TypeExtensionDocument ADocument) {
        ACase->OnClick = [this, email, ACase, ADocument](TSXCustomCBRB&) {
            TOptionsCibleEmail* o = email();
            if (!o)
                return;
            o->Documents = ACase->Checked() ? TypeExtensionsDocument(o->Documents | ADocument)
                                            : TypeExtensionsDocument(o->Documents & ~ADocument);
            ActiverEmail();
        };
    };
    document(CBAvecPDF, impTypePDF);
    document(CBAvecMhtml, impTypeMHTML);
    document(CBAvecICAL, impTypeICAL);
    CBAvecImageEmail->OnClick = [this, email](TSXCustomCBRB&) {
        if (TOptionsCibleEmail* o = email())
            o->ApercuDansEditeur = CBAvecImageEmail->Checked();
        // Fitting the image makes sense just when there is an image in the body.
        CBAjusterImage->setEnabled(CBAvecImageEmail->Checked());
    };
    CBAjusterImage->OnClick = [this, email](TSXCustomCBRB&) {
        if (TOptionsCibleEmail* o = email())
            o->AjusterDansEditeur = CBAjusterImage->Checked();
    };
    // The box says the reverse of the option: ticked means PDFModifiable is false. The mail case
    // goes through ActiverEmail because there the printing box also depends on a PDF being
    // attached.
    CBProtectionPDF->OnClick = [this, email, pdf](TSXCustomCBRB&) {
        if (FCibleCourante == TC::impCibleMail) {
            if (TOptionsCibleEmail* o = email())
                o->PDFModifiable = !CBProtectionPDF->Checked();
            ActiverEmail();
        } else if (FCibleCourante == TC::impCiblePDF) {
            if (TOptionsCiblePDF* o = pdf())
                o->PDFModifiable = !CBProtectionPDF->Checked();
            CBPDFImprimable->setEnabled(CBProtectionPDF->Checked());
        }
    };
    // Same box for two targets: the current one decides which options receive the value.
    CBPDFImprimable->OnClick = [this, email, pdf](TSXCustomCBRB&) {
        if (FCibleCourante == TC::impCibleMail) {
            if (TOptionsCibleEmail* o = email())
                o->PDFImprimable = CBPDFImprimable->Checked();
        } else if (FCibleCourante == TC::impCiblePDF) {
            if (TOptionsCiblePDF* o = pdf())
                o->PDFImprimable = CBPDFImprimable->Checked();
        }
    };
    // Stored separately for PDF and iCal, so each keeps its own answer when the user switches
    // between them.
    CBOuvertureDossier->OnClick = [this, pdf, ical](TSXCustomCBRB&) {
        if (FCibleCourante == TC::impCiblePDF) {
            if (TOptionsCiblePDF* o = pdf())
                o->OuvertureDossier = CBOuvertureDossier->Checked();
        } else if (FCibleCourante == TC::impCibleICAL) {
            if (TOptionsCibleICAL* o = ical())
                o->OuvertureDossier = CBOuvertureDossier->Checked();
        }
    };
    CBUnDocParRessource->OnClick = [this, pdf](TSXCustomCBRB&) {
        if (TOptionsCiblePDF* o = pdf())
            o->UnDocumentParRessource = CBUnDocParRessource->Checked();
    };
    CBAjoutDateNomFichier->OnClick = [this, ical](TSXCustomCBRB&) {
        if (TOptionsCibleICAL* o = ical())
            o->AjoutDateNomFichier = CBAjoutDateNomFichier->Checked();
    };
    // The file name keeps the identifier or the identification fields, never neither.
    CBAvecUID->OnClick = [this, ical](TSXCustomCBRB&) {
        if (TOptionsCibleICAL* o = ical())
            o->NomFichierAvecUID = CBAvecUID->Checked();
        if (!CBAvecUID->Checked() && !CBAvecCleUnique->Checked())
            CBAvecCleUnique->SetChecked(true);
    };
    CBAvecCleUnique->OnClick = [this, ical](TSXCustomCBRB&) {
        // Unticking the last remaining box is undone, and the handler leaves before the unticked
        // state could be stored.
        if (!CBAvecUID->Checked() && !CBAvecCleUnique->Checked()) {
            CBAvecCleUnique->SetChecked(true);
            return;
        }
        if (TOptionsCibleICAL* o = ical())
            o->NomFichierAvecCleUnique = CBAvecCleUnique->Checked();
    };
    // Reading one radio of the pair is enough, since the other is its opposite. The answer goes to
    // the mail or to the iCal options depending on the target.
    for (TSXSkinRadioButton* r : {RBAvecFuseauHoraire, RBSansFuseauHoraire})
        r->OnClick = [this, email, ical](TSXCustomCBRB&) {
            const bool avec = RBAvecFuseauHoraire->Checked();
            if (FCibleCourante == TC::impCibleMail) {
                if (TOptionsCibleEmail* o = email())
                    o->GestionFuseauHoraire = avec;
            } else if (FCibleCourante == TC::impCibleICAL) {
                if (TOptionsCibleICAL* o = ical())
                    o->GestionFuseauHoraire = avec;
            }
        };
}

// Keeps pointers to the list, the rights and the printer, which must all outlive the frame or be
// replaced by another Init. The callbacks are stored before the display is updated at the end.
void TFrameImpGrilleCible::Init(TListeCibleRapport& AListeCible, const TypeDroitsFonctionnels& ADroits,
                                IImprimanteCourante& AImprimante, std::function<void()> AProcActualisationCible,
                                std::function<void()> AProcMajVisualisation)
{
    FListeCible = &AListeCible;
    FDroits = &ADroits;
    FImprimante = &AImprimante;
    FProcActualisationCible = std::move(AProcActualisationCible);
    FProcMajVisualisation = std::move(AProcMajVisualisation);

    // A list that holds a publication target changes the title of the top panel.
    const bool publication = AListeCible.GetCible(TC::impCiblePublication) != nullptr;
    PanelTypeSortie->SetCaption(QStringLiteral("  ") +
                                (publication ? Txt_(u"FrameImpressionGrilleCibleTailleImageOZMPublication") : TxtTypeDeSortie()) +
                                QStringLiteral(" :"));
    LabelNom->setText(AvecDeuxPoints(Txt_(u"SupConstNom")));
    BtnConfigurerImprimante->setToolTip(Txt_(u"SupConstConfigurer1"));
    LabelNombreCopie->setText(AvecDeuxPoints(Txt_(u"EcrImpressionEmploiNbDeCopies")));
    CheckBoxCopiesTriees->SetCaption(Txt_(u"EcrImpressionEmploiCopiesTriees"));
    LabelFormat->setText(AvecDeuxPoints(Txt_(u"SupConstFormat1")));
    // Emptied first, so that a second Init doesn't double the entries. The order is relied on
    // elsewhere: millimetres at index 0, pixels at index 1.
    for (TSXbsSkinComboBox* c : {ComboTailleImageX, ComboTailleImageY}) {
        c->InitClear();
        c->InitAddStrComboBox(TxtMm());
        c->InitAddStrComboBox(TxtPx());
    }
    for (TypeCibleRapport cible : {TC::impCibleImprimante, TC::impCibleMail, TC::impCiblePDF, TC::impCibleICAL})
        RadioDe(cible)->setVisible(RadioVisible(cible));
    // Paper copies of mails print with the dialog's printer settings.
    auto* imprimante = dynamic_cast<TCibleRapportImprimante*>(AListeCible.GetCible(TC::impCibleImprimante));
    auto* mail = dynamic_cast<TCibleRapportMailImprimante*>(AListeCible.GetCible(TC::impCibleMail));
    if (imprimante && mail)
        mail->SetOptionsImprimante(imprimante->OptionsImprimante());
    // Comes last because choosing a target that can be offered needs both the list and the rights.
    ActualiserAffichageAvecOptions();
    TaillerControles(this);
}

// Null for a target without a radio, such as the publication. The loops that use the result
// directly go through the four targets listed here, and must keep to them.
TSXSkinRadioButton* TFrameImpGrilleCible::RadioDe(TypeCibleRapport ACible) const
{
    switch (ACible) {
    case TC::impCibleImprimante: return RBCibleImprimante;
    case TC::impCibleMail: return RBCibleEmail;
    case TC::impCiblePDF: return RBCiblePDF;
    case TC::impCibleICAL: return RBCibleICAL;
    default: return nullptr;
    }
}

// A target is offered when it is in the list and the user holds the matching right. The
// publication falls in the default case and gives false, so callers have to treat it apart.
bool TFrameImpGrilleCible::RadioVisible(TypeCibleRapport ACible) const
{
    if (!FListeCible || !FDroits || !FListeCible->GetCible(ACible))
        return false;
    switch (ACible) {
    case TC::impCibleImprimante: return FDroits->ActivationImpressions;
    case TC::impCibleMail: return FDroits->ActivationEnvoiMails;
    case TC::impCiblePDF: return FDroits->ActivationGenerationPDF;
    case TC::impCibleICAL: return FDroits->ActivationExportOzmEnICal;
    default: return false;
    }
}

void TFrameImpGrilleCible::LireOptions(const TProprietes& AProps)
{
    int32_t cible = int32_t(FCibleCourante);
    LireOptionImp(AProps, CleCibleCourante, cible);
    // Checked before the cast: a saved value of 0, a negative one or one beyond
    // impCiblePublication falls back to the printer. A target whose value came after
    // impCiblePublication would need this bound moved.
    if (cible <= 0 || cible > int32_t(TC::impCiblePublication))
        cible = int32_t(TC::impCibleImprimante);
    FCibleCourante = TypeCibleRapport(cible);
}

void TFrameImpGrilleCible::EcrireOptions(TProprietes& AProps) const
{
    EcrireOptionImp(AProps, CleCibleCourante, int32_t(FCibleCourante));
}

// Replaces a target that is not offered, then updates the radios and configures the target. The
// panels are not touched here; that is the work of Actualisation.
void TFrameImpGrilleCible::ActualiserAffichageAvecOptions()
{
    if (FCibleCourante == TC::impCibleAucune)
        FCibleCourante = TC::impCibleImprimante;
    // Takes the first target if it is offered and the second otherwise.
    auto ou = [this](TC APremier, TC ASecond) { return RadioVisible(APremier) ? APremier : ASecond; };
    // The publication is exempt because it has no radio, and would otherwise look as if it were
    // not offered.
    if (FCibleCourante != TC::impCiblePublication && !RadioVisible(FCibleCourante)) {
        switch (FCibleCourante) {
        case TC::impCibleImprimante: FCibleCourante = ou(TC::impCiblePDF, TC::impCibleMail); break;
        case TC::impCibleMail: FCibleCourante = ou(TC::impCibleImprimante, TC::impCiblePDF); break;
        // For example, a saved PDF choice without the right to produce PDFs becomes the printer if
        // that is offered, and mail if not.
        case TC::impCiblePDF: FCibleCourante = ou(TC::impCibleImprimante, TC::impCibleMail); break;
        case TC::impCibleICAL: FCibleCourante = ou(TC::impCibleImprimante, TC::impCiblePDF); break;
        default: break;
        }
    }
    for (TypeCibleRapport cible : {TC::impCibleImprimante, TC::impCibleMail, TC::impCiblePDF, TC::impCibleICAL})
        RadioDe(cible)->InitialiserChecked(cible == FCibleCourante);
    ConfigurerCibleCourante();
}

// Does nothing when the list is not set or lacks the current target.
void TFrameImpGrilleCible::ConfigurerCibleCourante()
{
    if (TCibleRapport* c = FListeCible ? FListeCible->GetCible(FCibleCourante) : nullptr)
        c->ConfigurerCible();
}

// Just these three targets have a page size to edit. For the printer and iCal the result is null,
// and callers use that as the sign that there is no size to handle.
TOptionsCibleImage* TFrameImpGrilleCible::OptionsImageCourante() const
{
    if (FCibleCourante != TC::impCibleMail && FCibleCourante != TC::impCiblePDF && FCibleCourante != TC::impCiblePublication)
        return nullptr;
    TCibleRapport* c = FListeCible ? FListeCible->GetCible(FCibleCourante) : nullptr;
    return c ? dynamic_cast<TOptionsCibleImage*>(&c->Options()) : nullptr;
}

// Reloads the whole frame for the current target. To be run after the target changes, since the
// shared panels would otherwise keep showing the options of the previous one.
void TFrameImpGrilleCible::Actualisation()
{
    // Read first, so that the panels below are filled from up-to-date options.
    if (TCibleRapport* c = FListeCible ? FListeCible->GetCible(FCibleCourante) : nullptr)
        c->LireConfigurationCible();
    // Everything is hidden before the display method shows its own panels, which spares each of
    // them from knowing the panels of the others.
    for (QWidget* w : std::initializer_list<QWidget*>{PanelImprimante, PanelPDF, PanelEmail, PanelICAL, PanelProtectionPDF,
                                                      PanelFormatPDF, PanelTaille, PanelFormatICAL, CBOuvertureDossier})
        w->hide();
    switch (FCibleCourante) {
    case TC::impCibleImprimante: AfficherImprimante(); break;
    case TC::impCibleMail: AfficherEmail(); break;
    case TC::impCiblePDF: AfficherPDF(); break;
    case TC::impCibleICAL: AfficherICAL(); break;
    // The publication has neither a format nor a document choice to show, just the image size.
    case TC::impCiblePublication:
        PanelTypeSortie->show();
        PanelTaille->show();
        ChargerTailles();
        ActiverTailles();
        break;
    default: break;
    }
    // Reported once the panels are loaded, so the callbacks find the frame in its new state.
    Notifier();
    MajVisualisation();
}

// Needs the list from Init, which it uses without a test. Also called after the printer dialog to
// show what was changed there.
void TFrameImpGrilleCible::AfficherImprimante()
{
    auto* c = dynamic_cast<TCibleRapportImprimante*>(FListeCible->GetCible(TC::impCibleImprimante));
    PanelImprimante->show();
    if (!c)
        return;
    MajVisualisation();
    // With no default printer, or no printer object, the name is left blank.
    const std::optional<TInfosImprimante> infos = FImprimante ? FImprimante->ImprimanteParDefaut() : std::nullopt;
    LabelNomImprimante->setText(infos ? infos->Nom : QString());
    const TOptionsCibleImprimante& options = c->OptionsImprimante();
    EditNbCopies->setText(QString::number(options.NbCopies));
    CheckBoxCopiesTriees->InitialiserChecked(options.CopiesTriees);
    ComboBoxFormatPapier->InitClear();
    // If the current format is not among those available, the first entry is shown while the
    // option itself stays unchanged.
    int choisi = 0;
    for (int i = 0; i < options.FormatPapierDisponible.size(); ++i) {
        ComboBoxFormatPapier->InitAddStrComboBox(options.FormatPapierDisponible[i].Nom);
        if (options.FormatPapierDisponible[i].Numero == options.FormatPapier)
            choisi = i;
    }
    // An empty list has no entry to select, so the combo is left empty.
    if (!options.FormatPapierDisponible.isEmpty())
        ComboBoxFormatPapier->InitIndex(choisi);
    c->ConfigurerCible();
}

// Needs the list from Init. The panels are shown even without mail options, but are then left
// unfilled.
void TFrameImpGrilleCible::AfficherEmail()
{
    TCibleRapport* c = FListeCible->GetCible(TC::impCibleMail);
    auto* o = c ? dynamic_cast<TOptionsCibleEmail*>(&c->Options()) : nullptr;
    PanelEmail->show();
    PanelFormatPDF->show();
    PanelTaille->show();
    PanelFormatICAL->show();
    PanelProtectionPDF->show();
    if (!o)
        return;
    CBAvecPDF->InitialiserChecked(o->Documents & impTypePDF);
    CBAvecMhtml->InitialiserChecked(o->Documents & impTypeMHTML);
    CBAvecICAL->InitialiserChecked(o->Documents & impTypeICAL);
    // Inverted, as in the click handler: protected means not modifiable.
    CBProtectionPDF->InitialiserChecked(!o->PDFModifiable);
    CBPDFImprimable->InitialiserChecked(o->PDFImprimable);
    CBAvecImageEmail->InitialiserChecked(o->ApercuDansEditeur);
    CBAjusterImage->InitialiserChecked(o->AjusterDansEditeur);
    CBAjusterImage->setEnabled(o->ApercuDansEditeur);
    RBAvecFuseauHoraire->InitialiserChecked(o->GestionFuseauHoraire);
    RBSansFuseauHoraire->InitialiserChecked(!o->GestionFuseauHoraire);
    ChargerTailles();
    // Comes last because it sets the enabled states from the options, and ends with the size
    // fields.
    ActiverEmail();
}

// Opens or closes the mail controls according to the attachments. With MHTML alone, the page
// formats are enabled while the protection boxes and the time zone radios are greyed.
void TFrameImpGrilleCible::ActiverEmail()
{
    TCibleRapport* c = FListeCible ? FListeCible->GetCible(TC::impCibleMail) : nullptr;
    auto* o = c ? dynamic_cast<TOptionsCibleEmail*>(&c->Options()) : nullptr;
    if (!o)
        return;
    const bool avecPDF = o->Documents & impTypePDF;
    const bool avecMhtml = o->Documents & impTypeMHTML;
    CBProtectionPDF->setEnabled(avecPDF);
    // Allowing printing is a detail of protection, so it takes both an attached PDF and a
    // protected one.
    CBPDFImprimable->setEnabled(avecPDF && !o->PDFModifiable);
    // PDF and MHTML both have a page format; one of them is enough to make the choice useful.
    for (TSXSkinRadioButton* r : {RB_A5, RB_A4, RB_A3, RB_Personnalise})
        r->setEnabled(avecPDF || avecMhtml);
    for (TSXSkinRadioButton* r : {RBAvecFuseauHoraire, RBSansFuseauHoraire})
        r->setEnabled(o->Documents & impTypeICAL);
    ActiverTailles();
}

// Needs the list from Init. It sets the enabled state of the shared controls itself, since the
// mail display may have left them greyed.
void TFrameImpGrilleCible::AfficherPDF()
{
    TCibleRapport* c = FListeCible->GetCible(TC::impCiblePDF);
    auto* o = c ? dynamic_cast<TOptionsCiblePDF*>(&c->Options()) : nullptr;
    PanelPDF->show();
    PanelProtectionPDF->show();
    PanelFormatPDF->show();
    PanelTaille->show();
    CBOuvertureDossier->show();
    // Depends on the frame's flag and not on the options, so it is set even when there are none.
    CBUnDocParRessource->setVisible(FUnDocParRessourceDisponible);
    if (!o)
        return;
    CBUnDocParRessource->InitialiserChecked(o->UnDocumentParRessource);
    CBProtectionPDF->InitialiserChecked(!o->PDFModifiable);
    // A mail without an attached PDF greys this box; for the PDF output it must be usable again.
    CBProtectionPDF->setEnabled(true);
    CBPDFImprimable->InitialiserChecked(o->PDFImprimable);
    CBPDFImprimable->setEnabled(!o->PDFModifiable);
    CBOuvertureDossier->InitialiserChecked(o->OuvertureDossier);
    for (TSXSkinRadioButton* r : {RB_A5, RB_A4, RB_A3, RB_Personnalise})
        r->setEnabled(true);
    ChargerTailles();
    ActiverTailles();
}

void TFrameImpGrilleCible::AfficherICAL()
{
    TCibleRapport* c = FListeCible->GetCible(TC::impCibleICAL);
    auto* o = c ? dynamic_cast<TOptionsCibleICAL*>(&c->Options()) : nullptr;
    PanelICAL->show();
    PanelFormatICAL->show();
    CBOuvertureDossier->show();
    if (!o)
        return;
    CBAjoutDateNomFichier->InitialiserChecked(o->AjoutDateNomFichier);
    CBAvecUID->InitialiserChecked(o->NomFichierAvecUID);
    CBAvecCleUnique->InitialiserChecked(o->NomFichierAvecCleUnique);
    CBOuvertureDossier->InitialiserChecked(o->OuvertureDossier);
    RBAvecFuseauHoraire->InitialiserChecked(o->GestionFuseauHoraire);
    RBSansFuseauHoraire->InitialiserChecked(!o->GestionFuseauHoraire);
    // Enabled again for the same reason: a mail without an iCal attachment disables both.
    for (TSXSkinRadioButton* r : {RBAvecFuseauHoraire, RBSansFuseauHoraire})
        r->setEnabled(true);
}

// Shows the size, unit and format of the current target. It also writes to the options: a stored
// size out of bounds is brought back within them before it is shown.
void TFrameImpGrilleCible::ChargerTailles()
{
    TOptionsCibleImage* o = OptionsImageCourante();
    if (!o)
        return;
    TRenduImage& rendu = o->RenduImage;
    const bool mm = rendu.UniteDocumentPersonnalise == TypeUniteImageImp::imgMillimetre;
    ComboTailleImageX->InitIndex(mm ? 0 : 1);
    ComboTailleImageY->InitIndex(mm ? 0 : 1);
    // Clamped in pixels before the millimetre size is read, so both units describe the corrected
    // size.
    rendu.SetTailleDocumentPersonnaliseX(Borner(rendu.TailleDocumentPersonnaliseX()));
    rendu.SetTailleDocumentPersonnaliseY(Borner(rendu.TailleDocumentPersonnaliseY()));
    if (mm) {
        const QSize dixiemes = rendu.TailleDocumentPersonnaliseMM();
        // The millimetre size comes in tenths, and the integer division drops the remainder: 1234
        // is shown as 123.
        EditTailleImageX->setText(QString::number(dixiemes.width() / 10));
        EditTailleImageY->setText(QString::number(dixiemes.height() / 10));
    } else {
        EditTailleImageX->setText(QString::number(rendu.TailleDocumentPersonnaliseX()));
        EditTailleImageY->setText(QString::number(rendu.TailleDocumentPersonnaliseY()));
    }
    const TF f = rendu.FormatDocument;
    RB_A5->InitialiserChecked(f == TF::impA5);
    RB_A4->InitialiserChecked(f == TF::impA4);
    RB_A3->InitialiserChecked(f == TF::impA3);
    RB_Personnalise->InitialiserChecked(f == TF::impPersonnalise);
}

// The size fields are open for the custom format alone. It must be called again whenever the
// format, the target or the attachments change.
void TFrameImpGrilleCible::ActiverTailles()
{
    TOptionsCibleImage* o = OptionsImageCourante();
    bool actif = o && o->RenduImage.FormatDocument == TF::impPersonnalise;
    if (actif && FCibleCourante == TC::impCibleMail) {
        // The cast relies on the mail target carrying TOptionsCibleEmail as its options, which is
        // why the target is tested first.
        const auto* email = static_cast<const TOptionsCibleEmail*>(o);
        // A mail with neither PDF nor MHTML has no page to size, so the fields stay closed even
        // with the custom format.
        actif = (email->Documents & (impTypePDF | impTypeMHTML)) != 0;
    }
    for (QWidget* w : std::initializer_list<QWidget*>{EditTailleImageX, EditTailleImageY, ComboTailleImageX, ComboTailleImageY})
        w->setEnabled(actif);
}

// Opens the in-place editor over the read-only field, then hands a confirmed value to
// AppliquerSaisieTaille. An entry that is not confirmed leaves the size alone and just reports.
void TFrameImpGrilleCible::SaisirTaille(TypeAxeImp AAxe)
{
    TSXbsSkinEdit* edit = AAxe == TypeAxeImp::impAbscisse ? EditTailleImageX : EditTailleImageY;
    // The mouse release can arrive on a disabled field, so the state is tested here as well.
    if (!edit->isEnabled() || !OptionsImageCourante())
        return;
    int32_t valeur = edit->text().toInt();
    TypeToucheDeValidation touche = TypeToucheDeValidation::tvAucune;
    if (SaisirEntier(edit->parentWidget(), edit->geometry(), false, 0, 9999, true, true, nullptr, touche, valeur, false,
                     QString()))
        AppliquerSaisieTaille(AAxe, valeur, touche);
    else
        Notifier();
}

// Takes the value in the displayed unit, converts it to pixels for its axis, clamps it and stores
// it. In pixels, a value above TailleImageMax is stored and shown as TailleImageMax.
void TFrameImpGrilleCible::AppliquerSaisieTaille(TypeAxeImp AAxe, int32_t AValeur, TypeToucheDeValidation AToucheFinale)
{
    TOptionsCibleImage* o = OptionsImageCourante();
    if (!o)
        return;
    TRenduImage& rendu = o->RenduImage;
    const bool mm = rendu.UniteDocumentPersonnalise == TypeUniteImageImp::imgMillimetre;
    const int32_t pixels =
        Borner(mm ? TOptionsCibleImage::ConvertirTaille(AValeur, TypeUniteConversion::MillimetreEnPixel, AAxe) : AValeur);
    TSXbsSkinEdit* edit = AAxe == TypeAxeImp::impAbscisse ? EditTailleImageX : EditTailleImageY;
    if (AAxe == TypeAxeImp::impAbscisse)
        rendu.SetTailleDocumentPersonnaliseX(pixels);
    else
        rendu.SetTailleDocumentPersonnaliseY(pixels);
    // Shows what was stored and not what was typed: the clamp and the two conversions may have
    // changed it.
    edit->setText(QString::number(
        mm ? TOptionsCibleImage::ConvertirTaille(pixels, TypeUniteConversion::PixelEnMillimetre, AAxe) : pixels));
    ConfigurerCibleCourante();
    MajVisualisation();
    // Tab goes from the width to the height, then from the height to the first unit combo,
    // skipping the combo between the two fields.
    if (AToucheFinale == TypeToucheDeValidation::tvTabulationAvant) {
        if (AAxe == TypeAxeImp::impAbscisse)
            EditTailleImageY->setFocus();
        else
            ComboTailleImageX->setFocus();
    }
    Notifier();
}

// Returns true when the custom size dictates the orientation, which APortrait then holds: 800 wide
// by 600 high gives landscape, and a square counts as portrait. Otherwise returns false with
// APortrait set to true.
bool TFrameImpGrilleCible::ForcerOrientation(bool& APortrait) const
{
    APortrait = true;
    const TOptionsCibleImage* o = OptionsImageCourante();
    if (!o || o->RenduImage.FormatDocument != TF::impPersonnalise)
        return false;
    APortrait = o->RenduImage.TailleDocumentPersonnaliseY() >= o->RenduImage.TailleDocumentPersonnaliseX();
    return true;
}

// Brings the field in line with a number of copies changed elsewhere, while the printer is the
// current target.
void TFrameImpGrilleCible::MajEditImprimanteNombreCopies()
{
    if (FCibleCourante != TC::impCibleImprimante || !FListeCible)
        return;
    auto* c = dynamic_cast<TCibleRapportImprimante*>(FListeCible->GetCible(TC::impCibleImprimante));
    if (!c)
        return;
    const QString copies = QString::number(c->OptionsImprimante().NbCopies);
    // Rewritten just when it differs, because setText would move the cursor of someone typing in
    // the field.
    if (EditNbCopies->text() != copies)
        EditNbCopies->setText(copies);
    c->ConfigurerCible();
}

void TFrameImpGrilleCible::ConfigurerImprimante()
{
    auto* c = FListeCible ? dynamic_cast<TCibleRapportImprimante*>(FListeCible->GetCible(TC::impCibleImprimante)) : nullptr;
    if (!c)
        return;
    // The target is configured before the dialog opens, so that the choices made here are in place
    // by then.
    c->ConfigurerCible();
    bool triees = c->OptionsImprimante().CopiesTriees;
    // Without a dialog function, or when it returns false, the options are not changed by this
    // block.
    if (DialogueImpression && DialogueImpression(triees)) {
        c->OptionsImprimante().CopiesTriees = triees;
        // The configuration is read back first, even when no margin function is set; the margins
        // are reset if that call returns true.
        if (c->LireConfigurationCible() && ProcReinitMarge)
            ProcReinitMarge();
        AfficherImprimante();
    }
    // Outside the block above, so the unprintable margins are computed again even after a
    // cancelled dialog.
    if (FImprimante)
        c->OptionsImprimante().CalculerMargesNonImprimable(*FImprimante);
    Notifier();
}

// Tested because the callback is empty until Init, and calling an empty std::function throws.
void TFrameImpGrilleCible::Notifier()
{
    if (FProcActualisationCible)
        FProcActualisationCible();
}

void TFrameImpGrilleCible::MajVisualisation()
{
    if (FProcMajVisualisation)
        FProcMajVisualisation();
}

} // namespace orv
