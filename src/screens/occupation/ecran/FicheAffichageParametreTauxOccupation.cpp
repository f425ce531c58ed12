/*
 * Builds the settings dialog of the occupancy rates, and works out from the timetable base the
 * days, slots and lunch window that describe a grid of excluded places. The dialog keeps its
 * values in two ways: the boxes and radio buttons write to the user's settings at each click,
 * while the excluded places stay in the grid until they are validated. Cancelling puts back the
 * display choices noted when the dialog was made. Both ways out set FValide before hiding the
 * dialog, so the caller can tell them apart afterwards.
 */
#include "screens/occupation/ecran/FicheAffichageParametreTauxOccupation.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "domain/enums/Enumerations.h"
#include "domain/temps/JourOV.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/dialogues/ControleNomme.h"
#include "screens/occupation/ecran/ControlesParametresOccupation.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/parametres/LibelleHeure.h"
#include "timetable/parametres/ParametresDemiPension.h"
#include "users/parametres/InfosListes.h"
#include "users/parametres/ParametresUtilisateur.h"

#include <QLabel>

#include <memory>

namespace orv {

namespace {

constexpr int KLargeurClient = 424;
constexpr int KHauteurClient = 669;
constexpr int KBord = 5;
constexpr int KHauteurCase = 20;
constexpr int KPasCase = 22;
constexpr int KHautTitreGroupe = 20;
constexpr int KHauteurBouton = 25;
constexpr int KHauteurTexte = 32;

TSXSkinRadioButton* CreerRadio(QWidget* AParent, const char* ANom, const QString& ALibelle, int ARang, int ATag)
{
    auto* r = ControleNomme<TSXSkinRadioButton>(AParent, ANom); // owned by the group
    r->setGeometry(KBord * 2, KHautTitreGroupe + ARang * KPasCase, KLargeurClient - 6 * KBord, KHauteurCase);
    r->SetCaption(ALibelle);
    r->setProperty("Tag", ATag);
    return r;
}

} // namespace

// The titles and the lunch window are filled in only when the base has the matching settings;
// otherwise the fields keep their defaults.
TDispositionGrillePlacesExclues DispositionGrillePlacesExcluesDeBase(const TBaseXiOV& ABase, TypeGenreListe AGenreListe)
{
    TDispositionGrillePlacesExclues d;
    const TBaseXiOV& base = ABase;
    const TParametresTemps& temps = *base.ParametresTemps();
    d.NombreJours = uint32_t(temps.JoursOuvres().Count());
    d.PlacesParJour = temps.PlacesParJour();
    // One title for each worked day, in week order; days off take no column title.
    for (TypeJourOV j = JourLundi; j <= JourDimanche; ++j)
        if (temps.JoursOuvres().EstUnJourOuvre(j))
            d.TitresJours << TJourOV::JourToStr(j, false, false, true);
    // A slot whose label is hidden still adds an empty string, so that the title at index p
    // belongs to slot p. Skipping it would shift all the following labels up by one slot.
    if (const TParametresLibelleHeure* libelles = base.LibelleHeure())
        for (uint32_t p = 0; p < d.PlacesParJour && p <= TParametresTemps::PlacesParJourMax; ++p)
            d.TitresHeures << (libelles->GetVisibleEcran(TypePositionPlage::H_Debut, p)
                                   ? libelles->GetLibelleHeure(TypePositionPlage::H_Debut, p)
                                   : QString());
    if (const TParametresDemiPension* dp = base.DemiPension()) {
        // The half-day mark is taken even when the lunch break is not active; only the window
        // below depends on the activation.
        d.PlaceDemiJournee = int32_t(dp->PlaceDemiJournee());
        // The lunch window of the courses list, or of a list whose resources take the break.
        const bool concerne = AGenreListe == TypeGenreListe::GL_Cours
                           || dp->GenresRessources().Contient(
                                  GenreRessourceEnGenreRessourceEx(GenreRessourceDuGenreListe(AGenreListe)));
        // The end of the break is exclusive and the last slot is inclusive: from 8 to 10 the
        // window covers slots 8 and 9. A break whose end is not after its start sets no window.
        if (dp->Activation() && concerne && dp->Fin() > dp->Debut()) {
            d.PremierePlaceDemiPension = int32_t(dp->Debut());
            d.DernierePlaceDemiPension = int32_t(dp->Fin()) - 1;
        }
    }
    return d;
}

// The order counts: the controls are made first, their states are set from the settings, and only
// then are the click handlers attached, so that filling in the dialog cannot write to the
// settings.
TFicheAffichageParametreTauxOccupation::TFicheAffichageParametreTauxOccupation(
    const TContexteParametreTauxOccupation& AContexte, QWidget* AParent)
    : TSXSkinFormArrondie(AParent), FContexte(AContexte)
{
    setObjectName(QStringLiteral("FicheAffichageParametreTauxOccupation"));
    SetCaption(Txt_(u"EcrParametresTauxOccupationTitre"));
    SetMaximiser(false);
    TParametresUtilisateur& p = FContexte.Parametres;
    QWidget* client = Client();
    const int largeurGroupe = KLargeurClient - 2 * KBord;

    FGBPrefCalcul = ControleNomme<TSXSkinGroupBox>(client, "GBPrefCalcul");
    FGBPrefCalcul->SetCaption(Txt_(u"SupConstPreferencesDeCalcul") + QLatin1Char(' '));
    FGBPrefCalcul->setGeometry(KBord, KBord, largeurGroupe, KHautTitreGroupe + 6 * KPasCase + KBord);
    FCheckBoxOccupationCoursExtrait =
        CreerCaseOccupation(FGBPrefCalcul, "CheckBoxOccupationCoursExtrait", Txt_(u"EcrParametresTauxOccupationCBCoursExtrait"), 0,
                  p.OccupationCompterCoursExtrait());
    FCheckBoxOccupationJoursFeries = CreerCaseOccupation(FGBPrefCalcul, "CheckBoxOccupationJoursFeries",
                                               Txt_(u"SupConstComptabiliser_les_jours_fériés6"), 1,
                                               p.OccupationCompterJoursFeries());
    FCheckBoxOccupationCoursNonPlaces = CreerCaseOccupation(FGBPrefCalcul, "CheckBoxOccupationCoursNonPlaces",
                                                  Txt_(u"SupConstComptabiliserCoursNonPlacesEtNonPlacables"), 2,
                                                  p.OccupationCompterCoursNonPlaces());
    FRadioBtnVolHoraire = CreerRadio(FGBPrefCalcul, "RadioBtnVolHoraire", Txt_(u"SupConstVolumeHoraire"), 3, 1);
    FRadioBtnOccupationDureeBrute = CreerRadio(FGBPrefCalcul, "RadioBtnOccupationDureeBrute",
                                               Txt_(u"EcrParametrePreferenceDonneesApportOccDureeBrute"), 4, 2);
    FRadioBtnTauxOccup = CreerRadio(FGBPrefCalcul, "RadioBtnTauxOccup", Txt_(u"SupConstTauxDOccupation"), 5, 2);

    FGBPrefAffichage = ControleNomme<TSXSkinGroupBox>(client, "GBPrefAffichage");
    FGBPrefAffichage->SetCaption(Txt_(u"EcrParametresTauxOccupationModeCalcul"));
    // The bottom of a Qt rectangle is its last pixel, hence the + 1. The first group covers 5 to
    // 161, so this one starts at 161 + 1 + 5 = 167.
    FGBPrefAffichage->setGeometry(KBord, FGBPrefCalcul->geometry().bottom() + 1 + KBord, largeurGroupe,
                                  KHautTitreGroupe + 2 * KPasCase + KBord);
    FRadioBtnOccupationTotale = CreerRadio(FGBPrefAffichage, "RadioBtnOccupationTotale",
                                           Txt_(u"EcrParametrePreferenceDonneesApportOccTotale"), 0, 1);
    FRadioBtnOccupationPartielle = CreerRadio(FGBPrefAffichage, "RadioBtnOccupationPartielle",
                                              Txt_(u"EcrParametrePreferenceDonneesApportOccPartielle"), 1, 0);

    auto* texte = ControleNomme<QLabel>(client, "TextGrilleTauxOccupation");
    texte->setWordWrap(true);
    texte->setText(Txt_(u"EcrParametresTauxOccupationTexte"));
    FTexteGrille = texte;
    // The grid starts from the stored excluded places and the layout given by the context. After
    // the release its Qt parent deletes it.
    FGrille = FairePossede<TGrillePlacesExclues>(FContexte.Disposition, p.DisponibiliteTauxOccupationSalle, client)
                  .release(); // owned by the client area

    // DisposerClient takes a non-null FBtnValider as the sign that it can place everything, so the
    // buttons must be made after the groups, the text and the grid.
    const TBoutonsValidationOccupation boutons =
        CreerBoutonsValidationOccupation(client, [this] { BtnValiderClick(); }, [this] { BtnAnnulerClick(); });
    FBtnValider = boutons.Valider;
    FBtnAnnuler = boutons.Annuler;
    // Closing from the title bar counts as a cancel, so the display choices are put back there
    // too.
    OnBoutonFermerTitreClick = [this] { BtnAnnulerClick(); };

    // What a cancel puts back.
    FAncienEnTaux = p.OccupationAffichageEnTaux();
    FAncienTotale = p.OccupationTotale();
    FAncienDureeBrute = p.OccupationDureeBrute();
    // The raw duration is tested first and wins if both settings are on; with neither on, the
    // hourly volume is selected.
    TSXSkinRadioButton* affichage = p.OccupationDureeBrute()         ? FRadioBtnOccupationDureeBrute
                                    : p.OccupationAffichageEnTaux() ? FRadioBtnTauxOccup
                                                                     : FRadioBtnVolHoraire;
    affichage->InitialiserChecked(true);
    (p.OccupationTotale() ? FRadioBtnOccupationTotale : FRadioBtnOccupationPartielle)->InitialiserChecked(true);
    // Total or partial has no bearing on a raw duration, so the pair is greyed out here just as
    // RadioBtnTauxOccupClick does after a click.
    FRadioBtnOccupationTotale->setEnabled(!p.OccupationDureeBrute());
    FRadioBtnOccupationPartielle->setEnabled(!p.OccupationDureeBrute());

    // The boxes and the display choices write at once.
    FCheckBoxOccupationCoursExtrait->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetOccupationCompterCoursExtrait(ACase.Checked());
    };
    FCheckBoxOccupationJoursFeries->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetOccupationCompterJoursFeries(ACase.Checked());
    };
    FCheckBoxOccupationCoursNonPlaces->OnClick = [this](TSXCustomCBRB& ACase) {
        FContexte.Parametres.SetOccupationCompterCoursNonPlaces(ACase.Checked());
    };
    // The three buttons share one handler, which reads the state of the buttons again instead of
    // relying on which one was clicked.
    for (TSXSkinRadioButton* r : {FRadioBtnVolHoraire, FRadioBtnOccupationDureeBrute, FRadioBtnTauxOccup})
        r->OnClick = [this](TSXCustomCBRB&) { RadioBtnTauxOccupClick(); };
    for (TSXSkinRadioButton* r : {FRadioBtnOccupationTotale, FRadioBtnOccupationPartielle})
        r->OnClick = [this](TSXCustomCBRB& ARadio) {
            // The test keeps a button that is not selected from writing its value. Tag 1 stands
            // for total and 0 for partial.
            if (ARadio.Checked())
                FContexte.Parametres.SetOccupationTotale(ARadio.property("Tag").toInt() == 1);
        };

    // Sized last, so a layout set off by this call finds all its controls in place.
    SetTailleClient(KLargeurClient, KHauteurClient);
}

TFicheAffichageParametreTauxOccupation::~TFicheAffichageParametreTauxOccupation() = default;

// Two settings encode three choices: the rate gives true and false, the raw duration false and
// true, the hourly volume false for both. They are always written together, so a previous choice
// leaves nothing behind.
void TFicheAffichageParametreTauxOccupation::RadioBtnTauxOccupClick()
{
    TParametresUtilisateur& p = FContexte.Parametres;
    p.SetOccupationAffichageEnTaux(FRadioBtnTauxOccup->Checked());
    p.SetOccupationDureeBrute(FRadioBtnOccupationDureeBrute->Checked());
    const bool denominateur = !FRadioBtnOccupationDureeBrute->Checked();
    FRadioBtnOccupationTotale->setEnabled(denominateur);
    FRadioBtnOccupationPartielle->setEnabled(denominateur);
}

// The places are stored before SurChangementCopies is called, because that function receives the
// settings and has to find the new places in them. The settings are marked as modified even if the
// grid was not touched.
void TFicheAffichageParametreTauxOccupation::BtnValiderClick()
{
    TParametresUtilisateur& p = FContexte.Parametres;
    p.DisponibiliteTauxOccupationSalle = FGrille->Places();
    p.SetSontModifies(true);
    // The business layer keeps its copy of the excluded places.
    if (p.SurChangementCopies)
        p.SurChangementCopies(p);
    FValide = true;
    hide();
}

// The excluded places need no restoring: until validation they exist only in the grid.
void TFicheAffichageParametreTauxOccupation::BtnAnnulerClick()
{
    TParametresUtilisateur& p = FContexte.Parametres;
    p.SetOccupationTotale(FAncienTotale);
    p.SetOccupationAffichageEnTaux(FAncienEnTaux);
    p.SetOccupationDureeBrute(FAncienDureeBrute);
    FValide = false;
    hide();
}

// Only the text, the grid and the buttons depend on the client size; the groups keep the places
// given in the constructor.
void TFicheAffichageParametreTauxOccupation::DisposerClient()
{
    // Before the controls are made the client zone has nothing to place.
    if (!FBtnValider)
        return;
    QWidget* client = Client();
    // With the second group at 167 and 69 pixels high, the text starts at 241 and the grid at 273.
    const int haut = FGBPrefAffichage->geometry().bottom() + 1 + KBord;
    FTexteGrille->setGeometry(KBord, haut, client->width() - 10, KHauteurTexte);
    // The buttons take the bottom strip: in a client 669 high the grid ends at 669 - 25 - 10 =
    // 634, which leaves it 361 pixels. In a smaller window its height stops at 0 instead of going
    // negative.
    const int basGrille = client->height() - KHauteurBouton - 2 * KBord;
    FGrille->setGeometry(KBord, haut + KHauteurTexte, client->width() - 2 * KBord,
                         std::max(0, basGrille - haut - KHauteurTexte));
    PlacerBoutonsValidationOccupation({FBtnValider, FBtnAnnuler}, client->width(), basGrille + KBord);
}

} // namespace orv
