/*
 * Edits one TOptionsCibleICAL object through check boxes and radio buttons laid out on two
 * overlapping panels. The options object holds the state and the controls mirror it: a click
 * writes its option straight away, so EcrireOptions has nothing to collect from the controls. The
 * other direction is not automatic, since LireOptions changes the object alone and Actualisation
 * must follow for the controls to show the new values. Placer computes the layout from the frame's
 * current size and needs every child to exist.
 */
#include "screens/impression/ical/FrameImpCibleICAL.h"

#include "screens/impression/ical/Messages.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "core/proprietes/Proprietes.h"
#include "printing/options/OptionsCible.h"

#include <QLabel>
#include <QResizeEvent>

namespace orv {

// The options object exists before any control does, because the click handlers set below
// dereference it.
TFrameImpCibleICAL::TFrameImpCibleICAL(QWidget* AParent)
    : TSXSkinFrame(AParent), FOptionsCibleICAL(FairePossede<TOptionsCibleICAL>())
{
    setObjectName(QStringLiteral("FrameImpCibleICAL"));
    resize(740, 80);
    PanelNom = new QWidget(this);
    PanelNom->setObjectName(QStringLiteral("PanelNom"));
    PanelFormat = new QWidget(this);
    PanelFormat->setObjectName(QStringLiteral("PanelFormat"));

    LabelNomFichier = new QLabel(PanelNom);
    LabelNomFichier->setObjectName(QStringLiteral("LabelNomFichier"));
    LabelNomFichier->setGeometry(8, 4, 120, 18);
    // Each control belongs to its panel through Qt's parent link, and the members are plain
    // pointers that must not be deleted by hand.
    CBNomFichierAvecUID = FairePossede<TSXSkinCheckBox>(PanelNom).release();
    CBNomFichierAvecUID->setObjectName(QStringLiteral("CBNomFichierAvecUID"));
    CBNomFichierAvecUID->setGeometry(130, 4, 220, 16);
    CBNomFichierAvecCleUnique = FairePossede<TSXSkinCheckBox>(PanelNom).release();
    CBNomFichierAvecCleUnique->setObjectName(QStringLiteral("CBNomFichierAvecCleUnique"));
    CBNomFichierAvecCleUnique->setGeometry(130, 20, 230, 16);
    CBDateNomFichier = FairePossede<TSXSkinCheckBox>(PanelNom).release();
    CBDateNomFichier->setObjectName(QStringLiteral("CBDateNomFichier"));
    CBDateNomFichier->setGeometry(130, 36, 230, 16);
    CBOuvertureDossier = FairePossede<TSXSkinCheckBox>(PanelNom).release();
    CBOuvertureDossier->setObjectName(QStringLiteral("CBOuvertureDossier"));

    LabelFormat = new QLabel(PanelFormat);
    LabelFormat->setObjectName(QStringLiteral("LabelFormat"));
    RBFuseauHoraire = FairePossede<TSXSkinRadioButton>(PanelFormat).release();
    RBFuseauHoraire->setObjectName(QStringLiteral("RBFuseauHoraire"));
    RBSansFuseauHoraire = FairePossede<TSXSkinRadioButton>(PanelFormat).release();
    RBSansFuseauHoraire->setObjectName(QStringLiteral("RBSansFuseauHoraire"));
    // Both radio buttons share one group index, as two answers to the same question.
    for (TSXSkinRadioButton* radio : {RBFuseauHoraire, RBSansFuseauHoraire})
        radio->SetGroupeIndex(1);

    CBDateNomFichier->OnClick = [this](TSXCustomCBRB&) {
        FOptionsCibleICAL->AjoutDateNomFichier = CBDateNomFichier->Checked();
    };
    // The two name boxes share one handler because the state of each can depend on the other.
    CBNomFichierAvecUID->OnClick = [this](TSXCustomCBRB&) { ClicNomFichier(); };
    CBNomFichierAvecCleUnique->OnClick = [this](TSXCustomCBRB&) { ClicNomFichier(); };
    CBOuvertureDossier->OnClick = [this](TSXCustomCBRB&) {
        FOptionsCibleICAL->OuvertureDossier = CBOuvertureDossier->Checked();
    };
    RBFuseauHoraire->OnClick = [this](TSXCustomCBRB&) {
        FOptionsCibleICAL->GestionFuseauHoraire = RBFuseauHoraire->Checked();
    };
    // The same option seen from the opposite button: checking this one stores false, checking
    // RBFuseauHoraire stores true, so the two handlers agree whichever runs last.
    RBSansFuseauHoraire->OnClick = [this](TSXCustomCBRB&) {
        FOptionsCibleICAL->GestionFuseauHoraire = !RBSansFuseauHoraire->Checked();
    };
    // Comes last, as Placer dereferences the panels, labels and buttons created above.
    Placer();
}

// Defined here, where TOptionsCibleICAL is a complete type; the header only declares it, which is
// not enough to destroy the owned object.
TFrameImpCibleICAL::~TFrameImpCibleICAL() = default;

void TFrameImpCibleICAL::Init()
{
    CBDateNomFichier->SetCaption(LoadResString(ExportIcalDialogues_RS_DateNomFichier));
    CBDateNomFichier->setToolTip(LoadResString(ExportIcalDialogues_RS_DateNomFichierAide));
    LabelNomFichier->setText(LoadResString(ExportIcalDialogues_RS_NomFichier) + QStringLiteral(":"));
    CBNomFichierAvecUID->SetCaption(LoadResString(ExportIcalDialogues_RS_NomAvecUID));
    CBNomFichierAvecCleUnique->SetCaption(LoadResString(ExportIcalDialogues_RS_NomAvecCleUnique));
    LabelFormat->setText(LoadResString(ExportIcalDialogues_RS_Format) + QStringLiteral(" :"));
    RBFuseauHoraire->SetCaption(LoadResString(ExportIcalDialogues_RS_FuseauWindows));
    RBSansFuseauHoraire->SetCaption(LoadResString(ExportIcalDialogues_RS_SansFuseau));
    CBOuvertureDossier->SetCaption(LoadResString(ExportIcalDialogues_RS_OuvrirDossier));
    Placer();
}

// The controls keep their former state until Actualisation is called.
void TFrameImpCibleICAL::LireOptions(const TProprietes& AProps)
{
    FOptionsCibleICAL->LireProps(AProps);
}

// Writes the options as they stand in the object, including the name choice that Actualisation or
// ClicNomFichier may have corrected.
void TFrameImpCibleICAL::EcrireOptions(TProprietes& AProps) const
{
    FOptionsCibleICAL->EcrireProps(AProps);
}

void TFrameImpCibleICAL::Actualisation()
{
    PanelNom->setVisible(true);
    PanelFormat->setVisible(true);
    Placer();
    // A reference to the live object, not a copy: the correction made further down through
    // FOptionsCibleICAL shows in it as well.
    const TOptionsCibleICAL& o = *FOptionsCibleICAL;
    CBDateNomFichier->InitialiserChecked(o.AjoutDateNomFichier);
    CBNomFichierAvecUID->InitialiserChecked(o.NomFichierAvecUID);
    CBNomFichierAvecCleUnique->InitialiserChecked(o.NomFichierAvecCleUnique);
    // Settings of another version may hold neither: the code and name then name the files.
    if (!o.NomFichierAvecUID && !o.NomFichierAvecCleUnique) {
        // The option is corrected along with the box, so that a later EcrireOptions saves a valid
        // choice even if nobody clicks.
        FOptionsCibleICAL->NomFichierAvecCleUnique = true;
        CBNomFichierAvecCleUnique->InitialiserChecked(true);
    }
    CBOuvertureDossier->InitialiserChecked(o.OuvertureDossier);
    RBFuseauHoraire->InitialiserChecked(o.GestionFuseauHoraire);
    // Derived from the same flag as the other button, so exactly one of the two is asked to be
    // checked.
    RBSansFuseauHoraire->InitialiserChecked(!o.GestionFuseauHoraire);
    RBFuseauHoraire->setEnabled(true);
    RBSansFuseauHoraire->setEnabled(true);
}

void TFrameImpCibleICAL::ClicNomFichier()
{
    // Runs after the click has changed the box. With the identifier box alone checked, clearing it
    // leaves both empty and the code and name box takes over; clearing the code and name box when
    // it is alone checks it again.
    if (!CBNomFichierAvecUID->Checked() && !CBNomFichierAvecCleUnique->Checked())
        CBNomFichierAvecCleUnique->InitialiserChecked(true);
    // Both options are stored after the correction, from the boxes' final state, so the object
    // never receives two false values here.
    FOptionsCibleICAL->NomFichierAvecUID = CBNomFichierAvecUID->Checked();
    FOptionsCibleICAL->NomFichierAvecCleUnique = CBNomFichierAvecCleUnique->Checked();
}

void TFrameImpCibleICAL::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinFrame::resizeEvent(AEvenement);
    Placer();
}

void TFrameImpCibleICAL::Placer()
{
    // The name panel fills the frame; the format panel takes its right half.
    const int demi = width() / 2;
    // At a width of 740 the format panel starts at 370 and is 370 wide; at 741 it still starts at
    // 370 and is 371 wide. Taking the remainder rather than demi again leaves no uncovered column
    // on odd widths.
    PanelNom->setGeometry(0, 0, width(), height());
    PanelFormat->setGeometry(demi, 0, width() - demi, height());
    // The panels are siblings that overlap on the right half, so the format panel must be on top
    // for its buttons to be seen and clicked.
    PanelFormat->raise();
    // The open-folder box in the name panel under the name boxes, aligned with the name label.
    CBOuvertureDossier->setGeometry(LabelNomFichier->x(), 56, demi - LabelNomFichier->x(), 18);
    LabelFormat->setGeometry(0, 8, width() - demi, 18);
    // Positions inside the format panel count from its own left edge; the 10 pixel indent is taken
    // off the width so the buttons end at the panel's right edge.
    RBFuseauHoraire->setGeometry(10, 25, width() - demi - 10, 18);
    RBSansFuseauHoraire->setGeometry(10, 45, width() - demi - 10, 18);
}

} // namespace orv
