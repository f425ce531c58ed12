/*
 * Builds the settings form, fills its controls from FMonde and writes each choice back to FMonde
 * as it is clicked, so closing has nothing to save or undo. The constructor does the layout, wires
 * the handlers, then loads the current settings under FSurInitialisation. From then on a radio
 * leads to RadioBtnClick, and the check box to CheckBoxModuleClick, which also renames the radios.
 */
#include "screens/cursus/apports/EcrParamApportMatiere.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cursus/apports/MondeApportMatiere.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

// The form's client area and the places of its controls, in pixels.
struct TDispositionParamApportMatiere
{
    int Largeur = 409;
    int Hauteur = 191;
    int Marge = 8;
    int HauteurLigne = 22;
    int LargeurBouton = 80;
    int HauteurBouton = 25;
};

} // namespace

// FMonde keeps a reference to AMonde, and the click handlers use it, so AMonde must outlive the
// form.
TFicheParamApportMatiere::TFicheParamApportMatiere(QWidget* AParent, IMondeApportMatiere& AMonde)
    : TSXSkinFormArrondie(AParent, Txt_(u"EcrParamApportMatiereParametreDuCursus")), FMonde(AMonde)
{
    const TDispositionParamApportMatiere d;
    setObjectName(QStringLiteral("FicheParamApportMatiere"));
    SetFermer(true);
    OnBoutonFermerTitreClick = [this] { close(); };
    Client()->setFixedSize(d.Largeur, d.Hauteur);

    GB_Options = FairePossede<TSXSkinGroupBox>(Client()).release(); // owned by the client area
    GB_Options->setObjectName(QStringLiteral("GB_Options"));
    GB_Options->SetCaption(Txt_(u"EcrParamApportMatiereMultiSelectionDeDiplome"));
    // Height is 191 - 3 * 8 - 25 = 142: margins above the box, between box and button, and below
    // the button. The box ends at 150 and the button starts at 158.
    GB_Options->setGeometry(d.Marge, d.Marge, d.Largeur - 2 * d.Marge, d.Hauteur - 3 * d.Marge - d.HauteurBouton);

    const int largeur = GB_Options->width() - 2 * d.Marge;
    // Running top of the next row inside the group box: check box at 22, label at 44, radios at
    // 66, 88 and 110. The last row ends at 132, within the box's 142, so one more row of 22 would
    // not fit.
    int haut = d.HauteurLigne;
    CheckBoxModule = FairePossede<TSXSkinCheckBox>(GB_Options).release(); // owned by the group box
    CheckBoxModule->setObjectName(QStringLiteral("CheckBoxModule"));
    CheckBoxModule->SetCaption(Txt_(u"EcrParamapportMatiereAfficherLesModules"));
    CheckBoxModule->setGeometry(d.Marge, haut, largeur, d.HauteurLigne);
    haut += d.HauteurLigne;
    LabelColonnes = FairePossede<QLabel>(Txt_(u"EcrParamapportMatiereOrdreDesColonnes"), GB_Options).release();
    LabelColonnes->setObjectName(QStringLiteral("LabelColonnes"));
    LabelColonnes->setGeometry(d.Marge, haut, largeur, d.HauteurLigne);
    haut += d.HauteurLigne;
    // Rows appear in the order of this table, while Tag is the value stored in FMonde; reordering
    // rows is harmless as long as each keeps its Tag. Bouton points at the member so that the loop
    // can fill it.
    const struct
    {
        TSXSkinRadioButton** Bouton;
        const char* Nom;
        uint32_t Tag;
    } radios[] = {{&RadioBtnDiplome, "RadioBtnDiplome", 1}, {&RadioBtnMatiere, "RadioBtnMatiere", 0}, {&RadioBtnType, "RadioBtnType", 2}};
    for (const auto& r : radios) {
        *r.Bouton = FairePossede<TSXSkinRadioButton>(GB_Options).release(); // owned by the group box
        (*r.Bouton)->setObjectName(QString::fromLatin1(r.Nom));
        (*r.Bouton)->setGeometry(2 * d.Marge, haut, largeur - d.Marge, d.HauteurLigne);
        // Copied because the handler outlives the radios table, which is local to the constructor.
        const uint32_t tag = r.Tag;
        (*r.Bouton)->OnClick = [this, tag](TSXCustomCBRB& ABouton) {
            // A radio that goes off is notified too: only the one checked names the choice.
            if (ABouton.Checked())
                RadioBtnClick(tag);
        };
        haut += d.HauteurLigne;
    }
    BtnFermer = FairePossede<TSXbsSkinButton>(Client()).release(); // owned by the client area
    BtnFermer->setObjectName(QStringLiteral("BtnFermer"));
    BtnFermer->SetCaption(Txt_(u"SupConstFermer"));
    BtnFermer->setGeometry(d.Largeur - d.Marge - d.LargeurBouton, d.Hauteur - d.Marge - d.HauteurBouton, d.LargeurBouton,
                           d.HauteurBouton);
    BtnFermer->OnClick = [this] { close(); };

    // While this is set, the click handlers store nothing, so loading the saved state cannot write
    // it back. The radios already have their OnClick here.
    FSurInitialisation = true;
    CheckBoxModule->InitialiserChecked(FMonde.AfficherModules());
    const uint32_t choix = FMonde.ChoixCumul();
    // Exactly one comparison holds for 0, 1 or 2; any other stored value passes false to all three
    // radios.
    RadioBtnMatiere->InitialiserChecked(choix == 0);
    RadioBtnDiplome->InitialiserChecked(choix == 1);
    RadioBtnType->InitialiserChecked(choix == 2);
    CheckBoxModule->OnClick = [this](TSXCustomCBRB&) { CheckBoxModuleClick(); };
    // Must follow the loading of CheckBoxModule, whose state it reads; the radios have been given
    // no caption before this.
    MettreAJourLeTexteDesRadioBtn();
    FSurInitialisation = false;
}

TFicheParamApportMatiere::~TFicheParamApportMatiere() = default;

void TFicheParamApportMatiere::MettreAJourLeTexteDesRadioBtn()
{
    // Reads the box itself and not the stored setting, so the captions match what the user sees.
    if (CheckBoxModule->Checked()) {
        RadioBtnDiplome->SetCaption(Txt_(u"EcrParamApportMatiereCumulParDiplomeModule"));
        RadioBtnMatiere->SetCaption(Txt_(u"EcrParamApportMatiereCumulParMatièreModule"));
        RadioBtnType->SetCaption(Txt_(u"EcrParamApportMatiereCumulParTypeModule"));
    } else {
        RadioBtnDiplome->SetCaption(Txt_(u"EcrParamApportMatiereCumulParDiplome"));
        RadioBtnMatiere->SetCaption(Txt_(u"EcrParamApportMatiereCumul_par_matière2"));
        RadioBtnType->SetCaption(Txt_(u"EcrParamApportMatiereCumul_par_Type2"));
    }
}

void TFicheParamApportMatiere::RadioBtnClick(uint32_t ATag)
{
    if (!FSurInitialisation)
        FMonde.DefinirChoixCumul(ATag);
}

void TFicheParamApportMatiere::CheckBoxModuleClick()
{
    if (FSurInitialisation)
        return;
    // Stores the new state first, then renames the radios; the chosen total itself is left
    // unchanged.
    FMonde.DefinirAfficherModules(CheckBoxModule->Checked());
    MettreAJourLeTexteDesRadioBtn();
}

} // namespace orv
