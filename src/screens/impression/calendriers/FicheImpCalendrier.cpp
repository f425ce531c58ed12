/*
 * Runs a print dialog from its controls and saved settings through to the report it sends out.
 * Construire builds the controls once, and Preparer creates the first report and loads the stored
 * choices. A change of layout then follows a fixed order: save under the old layout, change
 * FCalendrierAImprimer, recreate the report, load, update the controls. The click handlers copy
 * the choices into the dialog's fields, and EcrireReglages and ApercuOuImprimer read those fields,
 * not the controls. SousArbre picks the settings branch from FCalendrierAImprimer, so that field
 * must name the right layout before anything is saved or loaded.
 */
#include "screens/impression/calendriers/FicheImpCalendrier.h"

#include "controls/cases/SXSkinCheckBox.h"
#include "controls/cases/SXSkinRadioButton.h"
#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/TypesDomaine.h"
#include "controls/mobilier/ControlesFiche.h"
#include "controls/mobilier/SXSkinGroupBox.h"
#include "controls/mobilier/SXbsSkinPageControl.h"
#include "controls/saisie/SansEvenement.h"
#include "controls/socle/Skin.h"
#include "core/proprietes/Proprietes.h"
#include "platform/rtl/Possede.h"
#include "presentation/panneaux/ParametrageDomaines.h"
#include "printing/calendriers/ImprimableCalendriers.h"
#include "printing/calendriers/SelectionCalendriers.h"
#include "screens/impression/apercu/LancerApercu.h"
#include "screens/impression/calendriers/MondeImpressionCalendrier.h"
#include "screens/impression/formats/FicheFormatImpression.h"
#include "printing/listes/DecompteImp.h"
#include "printing/listesimprimables/ImprimableOldListe.h"
#include "printing/options/OptionsRapport.h"
#include "printing/panneauliste/SXSkinImprimanteListe.h"
#include "printing/rapportsliste/RapportOldListeOV.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "users/base/DroitsFonctionnels.h"


#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Holds the layout's number at the root of the settings. The two keys below name the sub-trees,
// one shared by the four detailed layouts and one for the by-period layout. Settings already saved
// are found by these exact names.
const QString CleCalendrierAImprimer = QStringLiteral("CalendrierAImprimer");
const QString CleGeneral = QStringLiteral("CalendrierGeneral");
const QString CleDetaille = QStringLiteral("CalendrierDetaille");

constexpr int HauteurFiche = 570;
constexpr int LargeurFiche = 560;
// With the print settings management button the strip of buttons needs more room.
constexpr int LargeurFicheAvecFormat = 660;
// Used twice, for the panel made by PoserPanneau and for the room reserved in the list print
// panel, which must agree.
constexpr int HauteurChoixImpression = 76;
constexpr int EcartGroupes = 5;
// The red of the holiday weeks' numbers in the month control.
constexpr int32_t CouleurSemainesFeriees = 0x000000FF;

// The settings and the printable each have their own enumeration, so the value is mapped by name
// and never cast. With no default case, a compiler can warn when a layout is added and not mapped
// here. The annual table by day is also the result for a value outside the enumeration.
TDispositionCalendrier Disposition(TypeCalendrierAImprimer ACalendrier)
{
    switch (ACalendrier) {
    case TypeCalendrierAImprimer::ParJourMois:
        return TDispositionCalendrier::ParJourMois;
    case TypeCalendrierAImprimer::ParPeriode:
        return TDispositionCalendrier::ParPeriode;
    case TypeCalendrierAImprimer::ParSemaineAnnuel:
        return TDispositionCalendrier::ParSemaineAnnuel;
    case TypeCalendrierAImprimer::ParSemaineMois:
        return TDispositionCalendrier::ParSemaineMois;
    case TypeCalendrierAImprimer::ParJourAnnuel:
        break;
    }
    return TDispositionCalendrier::ParJourAnnuel;
}

// The stored set of periods 1..5: period n at bit n of its byte.
uint8_t PeriodesEnSet(uint8_t APeriodes)
{
    // The dialog keeps period n at bit n - 1, so the mask moves up one place. Periods 1, 2, 4 and
    // 5 are 0x1B here and 0x36 once stored. The mask 0x1F drops anything above period 5 before the
    // shift.
    return uint8_t((APeriodes & 0x1F) << 1);
}

// The inverse of PeriodesEnSet: bit 0 of the stored byte, which stands for no period, falls off in
// the shift, and bits above 5 are masked out. A stored 0x04 gives 0x02, period 2 alone.
uint8_t PeriodesDeSet(uint8_t ASet)
{
    return uint8_t((ASet >> 1) & 0x1F);
}

// The weeks of the year whose seven days are all holidays.
TypeDomaine SemainesFeriees(const TAnneeCalendrier& AAnnee)
{
    TypeDomaine feriees;
    // EstFerie is an optional function: without it no week is marked, and Ferie is not called.
    if (!AAnnee.EstFerie)
        return feriees;
    // Week s covers the days 7 * (s - 1) to 7 * (s - 1) + 6 counted from the first date, so week 8
    // covers days 49 to 55. The inner loop stops at the first day that is not a holiday, and a
    // partly free week is left out.
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s) {
        bool toutes = true;
        for (int j = 0; j < 7 && toutes; ++j)
            toutes = AAnnee.Ferie(TDateTime(AAnnee.PremiereDate.Valeur() + double(7 * (s - 1) + uint32_t(j))));
        if (toutes)
            feriees.Ajouter(s);
    }
    return feriees;
}

} // namespace

TFicheImpCalendrier::TFicheImpCalendrier(IMondeImpressionCalendrier& AMonde, QWidget* AProprietaire)
    : TFicheImpressionPresentations(AProprietaire), FMonde(AMonde), FDroits(std::make_unique<TypeDroitsFonctionnels>())
{
    setObjectName(QStringLiteral("FicheImpCalendrier"));
    // Taken once and kept for the life of the dialog: the report's printable, the month control
    // and the conversions between months and weeks all work from this copy.
    FAnnee = FMonde.Annee();
    // Starts with the whole year. LireReglages sets the weeks in the detailed layouts only, so
    // this value stands as long as the dialog has only been by period.
    for (uint32_t s = 1; s <= TypeDomaine::NombreSemainesAnnee; ++s)
        FSemaineAImprimer.Inclure(s);
    Construire();
}

TFicheImpCalendrier::~TFicheImpCalendrier()
{
    // The report is bound to the panel: it goes first.
    FImprimable = nullptr;
    FRapportListe.reset();
}

// Runs from the constructor, before any report or settings exist. It therefore only creates
// controls and handlers; their states come later from ArrangerControles.
void TFicheImpCalendrier::Construire()
{
    PoserPanneau(LargeurFiche - 20, HauteurChoixImpression);
    QWidget* client = Client();
    struct TRadio
    {
        // A reference to the dialog's own pointer, so the loop below fills the public member
        // through the table.
        TSXSkinRadioButton*& Radio;
        const char* Nom;
        const char16_t* Cle;
        const char* Defaut;
        TypeCalendrierAImprimer Valeur;
        QRect Geometrie;
    };
    const TRadio radios[] = {
        {RadioButtonParJourAnnuel, "RadioButtonParJourAnnuel", u"EcrImpCalendrierParJourAnnuel", "Par jour (un tableau annuel)",
         TypeCalendrierAImprimer::ParJourAnnuel, QRect(10, 16, 250, 18)},
        {RadioButtonParJourMois, "RadioButtonParJourMois", u"EcrImpCalendrierParJourMois", "Par jour (un tableau par mois)",
         TypeCalendrierAImprimer::ParJourMois, QRect(10, 34, 250, 18)},
        {RadioButtonParPeriode, "RadioButtonParPeriode", u"EcrImpCalendrierParPeriode", "Par période",
         TypeCalendrierAImprimer::ParPeriode, QRect(10, 52, 250, 18)},
        {RadioButtonParSemaineAnnuel, "RadioButtonParSemaineAnnuel", u"EcrImpCalendrierParSemaineAnnuel",
         "Par semaine (un tableau annuel)", TypeCalendrierAImprimer::ParSemaineAnnuel, QRect(270, 16, 250, 18)},
        {RadioButtonParSemaineMois, "RadioButtonParSemaineMois", u"EcrImpCalendrierParSemaineMois",
         "Par semaine (un tableau par mois)", TypeCalendrierAImprimer::ParSemaineMois, QRect(270, 34, 250, 18)},
    };
    for (const TRadio& r : radios) {
        r.Radio = Controle<TSXSkinRadioButton>(GBChoixImpression, r.Nom, r.Geometrie);
        r.Radio->SetCaption(TxtOuDefaut(QStringView(r.Cle), QString::fromUtf8(r.Defaut)));
        const TypeCalendrierAImprimer valeur = r.Valeur;
        // The layout is captured by value because the table is gone once Construire returns. The
        // test on the current layout keeps a click on the button already chosen from saving,
        // recreating the report and loading again for nothing.
        r.Radio->OnClick = [this, valeur](TSXCustomCBRB& ARadio) {
            if (ARadio.Checked() && valeur != FCalendrierAImprimer)
                ChoisirDisposition(valeur);
        };
    }

    const QString contenu = EntreBlancs(TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));
    GroupBoxDisposition = Groupe(client, "GroupBoxDisposition",
                                 EntreBlancs(TxtOuDefaut(u"SupImpressionDisposition", QStringLiteral("Disposition"))),
                                 QRect(0, 0, 300, 44));
    CheckBoxUnCalendrierParPage = Controle<TSXSkinCheckBox>(GroupBoxDisposition, "CheckBoxUnCalendrierParPage", QRect(10, 18, 280, 18));
    CheckBoxUnCalendrierParPage->SetCaption(
        TxtOuDefaut(u"EcrImpCalendrierUnClaendrierParPage", QStringLiteral("Un calendrier par page")));
    CheckBoxUnCalendrierParPage->OnClick = [this](TSXCustomCBRB& ACase) { FAvecUnCalendrierParPage = ACase.Checked(); };

    GroupBoxContenu = Groupe(client, "GroupBoxContenu", contenu, QRect(0, 0, 300, 44));
    CheckBoxAvecPeriodeVide = Controle<TSXSkinCheckBox>(GroupBoxContenu, "CheckBoxAvecPeriodeVide", QRect(10, 18, 280, 18));
    CheckBoxAvecPeriodeVide->SetCaption(
        TxtOuDefaut(u"EcrImpCalendrierImprimerPeriodeVide", QStringLiteral("Imprimer les périodes vides")));
    CheckBoxAvecPeriodeVide->OnClick = [this](TSXCustomCBRB& ACase) { FAvecPeriodeVide = ACase.Checked(); };

    GroupBoxContenuDetaille = Groupe(client, "GroupBoxContenuDetaille", contenu, QRect(0, 0, 300, 62));
    CheckBoxNumeroSemaine = Controle<TSXSkinCheckBox>(GroupBoxContenuDetaille, "CheckBoxNumeroSemaine", QRect(10, 18, 280, 18));
    CheckBoxNumeroSemaine->SetCaption(
        TxtOuDefaut(u"EcrImpCalendrierImprimerNumeroSemaine", QStringLiteral("Imprimer le numéro des semaines")));
    CheckBoxNumeroSemaine->OnClick = [this](TSXCustomCBRB& ACase) { FAvecNumeroSemaine = ACase.Checked(); };
    CheckBoxLegendePeriode = Controle<TSXSkinCheckBox>(GroupBoxContenuDetaille, "CheckBoxLegendePeriode", QRect(10, 38, 280, 18));
    CheckBoxLegendePeriode->SetCaption(
        TxtOuDefaut(u"EcrImpCalendrierImprimerLegendePeriode", QStringLiteral("Imprimer la légende des périodes")));
    CheckBoxLegendePeriode->OnClick = [this](TSXCustomCBRB& ACase) { FAvecLegendePeriode = ACase.Checked(); };

    GroupBoxPeriodeAImprimer =
        Groupe(client, "GroupBoxPeriodeAImprimer",
               EntreBlancs(TxtOuDefaut(u"EcrImpCalendrierImprimerPeriodesAImprimer", QStringLiteral("Périodes à imprimer"))),
               QRect(0, 0, 500, 44));
    const QString periode = TxtOuDefaut(u"SupConstPériode2", QStringLiteral("Période"));
    // Box p stands for period p + 1. The boxes are 96 pixels apart, so the fifth starts at 394 and
    // ends at 486, inside the group's 500.
    for (int p = 0; p < 5; ++p) {
        const QByteArray nom = QByteArrayLiteral("CheckBoxPeriode") + QByteArray::number(p + 1);
        CheckBoxPeriode[size_t(p)] = Controle<TSXSkinCheckBox>(GroupBoxPeriodeAImprimer, nom.constData(), QRect(10 + 96 * p, 18, 92, 18));
        CheckBoxPeriode[size_t(p)]->SetCaption(periode + QLatin1Char(' ') + QString::number(p + 1));
        // Each click rebuilds the whole mask from the five boxes instead of flipping one bit, so
        // the field cannot drift from what is shown. With period 3 alone unchecked the result is 1
        // + 2 + 8 + 16 = 0x1B.
        CheckBoxPeriode[size_t(p)]->OnClick = [this](TSXCustomCBRB&) {
            uint8_t periodes = 0;
            for (size_t i = 0; i < CheckBoxPeriode.size(); ++i)
                if (CheckBoxPeriode[i]->Checked())
                    periodes = uint8_t(periodes | (1u << i));
            FPeriodeAImprimer = periodes;
        };
    }

    GroupBoxMoisAImprimer = Groupe(client, "GroupBoxMoisAImprimer",
                                   EntreBlancs(TxtOuDefaut(u"EcrImpCalendrierImprimerMoisAImprimer", QStringLiteral("Mois à imprimer"))),
                                   QRect(0, 0, 500, 64));
    DomaineMoisImp = Controle<TSXSkinCustomDomaine>(GroupBoxMoisAImprimer, "DomaineMoisImp", QRect(6, 16, 488, 42));
    DomaineMoisImp->SurPostModificationDomaine = [this](TSXSkinCustomDomaine&) { MoisModifies(); };

    GroupBoxOptionPreciserLeJour =
        Groupe(client, "GroupBoxOptionPreciserLeJour", TxtOuDefaut(u"EcrImpCalendrierOption", QStringLiteral("Option")),
               QRect(0, 0, 300, 44));
    CheckBoxPreciserLeJour = Controle<TSXSkinCheckBox>(GroupBoxOptionPreciserLeJour, "CheckBoxPreciserLeJour", QRect(10, 18, 280, 18));
    CheckBoxPreciserLeJour->SetCaption(TxtOuDefaut(u"EcrImpCalendrierPreciserLeJour", QStringLiteral("Préciser le jour")));
    CheckBoxPreciserLeJour->OnClick = [this](TSXCustomCBRB& ACase) { FPreciserLeJour = ACase.Checked(); };

    // None of these groups belongs to the window as such: ArrangerControles hands those of the
    // current layout to the pages of the list print panel and keeps the others hidden.
    for (QWidget* g : std::initializer_list<QWidget*>{GroupBoxDisposition, GroupBoxContenu, GroupBoxContenuDetaille,
                                                      GroupBoxPeriodeAImprimer, GroupBoxMoisAImprimer, GroupBoxOptionPreciserLeJour})
        g->hide();

    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    p.SetBoutonsVisible(TousLesBoutons);
    p.SetTailleFontMin(8);
    p.SetTailleFontMax(14);
    p.SetOptions_Affichage(true);
    p.SetHauteurPanel(TypePanelInsertion::PanelSurChoixDonnees, HauteurChoixImpression);
    p.FinChargement();
    p.AffectationPanelInsertion(TypePanelInsertion::PanelSurChoixDonnees, GBChoixImpression, TAlign::alClient);
    // Buttons other than preview and print are ignored here. The result is dropped because
    // ApercuOuImprimer closes the dialog itself on success and leaves it open otherwise.
    p.OnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t ANumero) {
        if (ANumero == uint32_t(TypeBouton::BoutonApercu) || ANumero == uint32_t(TypeBouton::BoutonImprimer))
            (void)ApercuOuImprimer(ANumero == uint32_t(TypeBouton::BoutonApercu));
    };
    p.FormatImpressionOnClickButton = [this](TSXSkinImprimanteListeDesign*, uint32_t) { FormatImpressionClick(); };
}

std::vector<uint32_t> TFicheImpCalendrier::Selection() const
{
    // The cast gives null when no object was handed over or when it is of another type, and the
    // selection is then empty. The order of the numbers is kept and becomes the order of printing.
    const auto* selection = dynamic_cast<const TSelectionCalendriers*>(ObjetGenerique());
    return selection ? selection->Numeros : std::vector<uint32_t>();
}

bool TFicheImpCalendrier::Annuel() const
{
    // These are the two layouts that offer and apply the option on the day; the two monthly
    // layouts and the by-period one do not.
    return FCalendrierAImprimer == TypeCalendrierAImprimer::ParJourAnnuel ||
           FCalendrierAImprimer == TypeCalendrierAImprimer::ParSemaineAnnuel;
}

// The counterpart of the table in Construire. It always gives a button, the one by day over the
// year being the fallback, so ArrangerControles can dereference the result.
TSXSkinRadioButton* TFicheImpCalendrier::RadioDe(TypeCalendrierAImprimer ADisposition) const
{
    switch (ADisposition) {
    case TypeCalendrierAImprimer::ParJourMois:
        return RadioButtonParJourMois;
    case TypeCalendrierAImprimer::ParPeriode:
        return RadioButtonParPeriode;
    case TypeCalendrierAImprimer::ParSemaineAnnuel:
        return RadioButtonParSemaineAnnuel;
    case TypeCalendrierAImprimer::ParSemaineMois:
        return RadioButtonParSemaineMois;
    case TypeCalendrierAImprimer::ParJourAnnuel:
        break;
    }
    return RadioButtonParJourAnnuel;
}

TProprietes* TFicheImpCalendrier::SousArbre() const
{
    // Depends on the layout at the moment of the call. The four detailed layouts share one
    // sub-tree, so a box changed by day is found again by week.
    return SousArbreReglages(Detaille() ? CleDetaille : CleGeneral);
}

void TFicheImpCalendrier::Preparer()
{
    // Set before the work, so a ChoisirDisposition or ApercuOuImprimer reached meanwhile would not
    // start the preparation again.
    FPrepare = true;
    SetSize(HauteurFiche, AccesFormatImpression() ? LargeurFicheAvecFormat : LargeurFiche);
    SetCaption(TxtOuDefaut(u"EcrImpCalendrierImpressionCalendrier", QStringLiteral("Impression des calendriers")));
    *FDroits = FMonde.Droits();
    // Comes after the rights have been copied into FDroits, because the report is given a
    // reference to that object. The object itself is allocated once, so later reports refer to the
    // same one.
    CreerRapport();
    const int32_t lu = PresentationReglee(CleCalendrierAImprimer, int32_t(FCalendrierAImprimer), {CleGeneral, CleDetaille});
    // A stored number outside 0 to 4 names no layout and falls back to 0: 3 gives the annual table
    // by week, 7 the annual table by day.
    FCalendrierAImprimer = lu >= 0 && lu <= 4 ? TypeCalendrierAImprimer(lu) : TypeCalendrierAImprimer::ParJourAnnuel;
    LireReglages();
    ArrangerControles();
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    p.SetAccesFormatImpression(AccesFormatImpression());
    // The panel gets both counts: the calendars handed over as a selection, and those of the whole
    // base for the extraction.
    p.SetNombreMaxSelection(uint32_t(Selection().size()), true);
    p.SetNombreMaxExtraction(uint32_t(FMonde.NumerosCalendriers().size()), true);
    p.SetToutEnabled(false);
}

void TFicheImpCalendrier::CreerRapport()
{
    // FImprimable points into the report, which owns the printable, so it is cleared before the
    // report goes. The old report is destroyed before the new one is attached to the same panel.
    // Pointers obtained earlier from Rapport() or Imprimable() are dead after this call.
    FImprimable = nullptr;
    FRapportListe.reset();
    TServicesRapportListe services{FMonde.Imprimante(), FMonde.Dialogues(), FMonde.OptionsCommunes(), *FDroits, this,
                                   AfficherApercuRapport};
    FRapportListe = std::make_unique<TRapportOldListeOV>(FMonde.IdentiteRapport(), services);
    // The printable receives FAnnee itself, which is why FAnnee is declared before the report in
    // the class and destroyed after it.
    FImprimable = &FRapportListe->CreerImprimable<TImprimableCalendriers>(FAnnee);
    FRapportListe->InitInterface(*QRVCLImprimante1);
}

// Loads the current layout's values into the fields without touching the controls;
// ArrangerControles must follow. Without a sub-tree the check box fields stay as they are, whereas
// in a detailed layout the periods, months and weeks go back to their defaults.
void TFicheImpCalendrier::LireReglages()
{
    TOptionsImprimableListe& liste = FRapportListe->GetOptionsImprimable();
    liste.AvecTitre = !Detaille();
    liste.Titre = TxtOuDefaut(u"SupConstCalendriers1", QStringLiteral("Calendriers"));
    TProprietes* arbre = SousArbre();
    if (!Detaille()) {
        if (arbre) {
            arbre->Lier(QStringLiteral("AvecUnCalendrierParPage"), FAvecUnCalendrierParPage, TypeSensLiaison::sLire);
            arbre->Lier(QStringLiteral("AvecPeriodeVide"), FAvecPeriodeVide, TypeSensLiaison::sLire);
        }
    } else {
        if (arbre) {
            arbre->Lier(QStringLiteral("AvecNumeroSemaine"), FAvecNumeroSemaine, TypeSensLiaison::sLire);
            arbre->Lier(QStringLiteral("AvecLegendePeriode"), FAvecLegendePeriode, TypeSensLiaison::sLire);
            if (Annuel())
                arbre->Lier(QStringLiteral("PreciserLeJour"), FPreciserLeJour, TypeSensLiaison::sLire);
        }
        // The default comes first and a stored set replaces it only when GetSet succeeds. The
        // months and weeks below follow the same pattern, each read into a local variable so that
        // a failed read leaves the default whole.
        FPeriodeAImprimer = 0x1F;
        uint8_t periodes = 0;
        if (arbre && arbre->GetSet(QStringLiteral("PeriodeAImprimer"), &periodes, 1))
            FPeriodeAImprimer = PeriodesDeSet(periodes);
        // The months the user's displayed weeks touch, and their weeks.
        FMoisAImprimer = FMonde.DomaineAffichage().MoisCouverts(FAnnee.PremiereDate);
        // The default weeks come from the default months, not directly from the displayed weeks.
        // If weeks 1 to 4 of a year starting on 1 September are displayed, the month is September
        // and its weeks are what gets printed.
        FSemaineAImprimer = TypeDomaine::DepuisMois(FMoisAImprimer, FAnnee.PremiereDate).FSemaines();
        TypeDomaineMensuel mois;
        if (arbre && arbre->GetSet(QStringLiteral("MoisAImprimer"), &mois.FBits, 2))
            FMoisAImprimer = mois;
        TypeDomaineHebdomadaire semaines;
        if (arbre && arbre->GetSet(QStringLiteral("SemaineAImprimer"), semaines.Octets.data(), 7))
            FSemaineAImprimer = semaines;
    }
    // Comes last, so the title set above is already in place when the report reads its own options
    // from the same sub-tree.
    if (arbre)
        (void)FRapportListe->LireOptions(*arbre);
}

// Writes into the branch of the current layout, so it must run before FCalendrierAImprimer
// changes. Without settings, sub-tree or report it leaves everything as it was.
void TFicheImpCalendrier::EcrireReglages()
{
    TProprietes* reglages = OptionsFiche();
    TProprietes* arbre = SousArbre();
    if (!reglages || !arbre || !FRapportListe)
        return;
    // Emptying the branch removes whatever was saved before. Each value to keep, including the
    // report's own options at the end, therefore has to be written again below.
    arbre->Vider();
    if (!Detaille()) {
        arbre->Affecter(QStringLiteral("AvecUnCalendrierParPage"), TypeValeurProp::DepuisBoolean(FAvecUnCalendrierParPage));
        arbre->Affecter(QStringLiteral("AvecPeriodeVide"), TypeValeurProp::DepuisBoolean(FAvecPeriodeVide));
    } else {
        arbre->Affecter(QStringLiteral("PreciserLeJour"), TypeValeurProp::DepuisBoolean(FPreciserLeJour));
        arbre->Affecter(QStringLiteral("AvecNumeroSemaine"), TypeValeurProp::DepuisBoolean(FAvecNumeroSemaine));
        arbre->Affecter(QStringLiteral("AvecLegendePeriode"), TypeValeurProp::DepuisBoolean(FAvecLegendePeriode));
        uint8_t periodes = PeriodesEnSet(FPeriodeAImprimer);
        arbre->AffecterSet(QStringLiteral("PeriodeAImprimer"), &periodes, 1);
        // Two bytes hold the months, masked to the bits that stand for a month; LireReglages reads
        // the same two bytes back. The weeks take seven bytes, 56 bits for 52 weeks.
        uint16_t mois = uint16_t(FMoisAImprimer.FBits & TypeDomaineMensuel::Masque);
        arbre->AffecterSet(QStringLiteral("MoisAImprimer"), &mois, 2);
        arbre->AffecterSet(QStringLiteral("SemaineAImprimer"), FSemaineAImprimer.Octets.data(), 7);
    }
    // Goes to the root and not into the sub-tree, since it is needed to know which sub-tree to
    // open.
    reglages->Affecter(CleCalendrierAImprimer, TypeValeurProp::DepuisInteger(int32_t(FCalendrierAImprimer)));
    (void)FRapportListe->EcrireOptions(*arbre);
}

// Brings the panel and the controls in line with the fields. It is called after LireReglages, once
// the report is attached, and can run again for each change of layout.
void TFicheImpCalendrier::ArrangerControles()
{
    TSXSkinImprimanteListe& p = *QRVCLImprimante1;
    const bool detaille = Detaille();
    if (!detaille) {
        for (QWidget* g : std::initializer_list<QWidget*>{GroupBoxContenuDetaille, GroupBoxPeriodeAImprimer, GroupBoxMoisAImprimer,
                                                          GroupBoxOptionPreciserLeJour})
            g->hide();
        p.AffectationPremierePage(GroupBoxDisposition, TAlign::alTop);
        p.AffectationOptions(GroupBoxContenu, TAlign::alTop);
    } else {
        GroupBoxDisposition->hide();
        GroupBoxContenu->hide();
        // Stacked from the top of the options page, 5 pixels apart.
        int y = 0;
        // Placed by hand, since alNone leaves the position to the caller. With the heights given
        // in Construire, 62, 44 and 64, the groups start at 0, 67 and 116.
        for (QWidget* g : std::initializer_list<QWidget*>{GroupBoxContenuDetaille, GroupBoxPeriodeAImprimer, GroupBoxMoisAImprimer}) {
            p.AffectationOptions(g, TAlign::alNone);
            g->move(0, y);
            y += g->height() + EcartGroupes;
        }
        if (Annuel())
            p.AffectationPremierePage(GroupBoxOptionPreciserLeJour, TAlign::alTop);
        else
            GroupBoxOptionPreciserLeJour->hide();
    }
    // Week numbers are an option of the monthly tables by day alone. Elsewhere the box is greyed
    // but keeps its state, which is still saved.
    CheckBoxNumeroSemaine->setEnabled(FCalendrierAImprimer == TypeCalendrierAImprimer::ParJourMois);
    p.PageControlePpy->setCurrentIndex(0);
    p.PageControlePpy->setTabText(2, TxtOuDefaut(u"SupImpressionContenu", QStringLiteral("Contenu")));

    // From here on the states are set without running OnClick. Otherwise the period boxes would
    // rebuild the mask halfway through: going from 0x1F to 0x02, clearing the first box would
    // store 0x1E, and the loop would then read that value for the next boxes.
    CocherRadioSansClic(*RadioDe(FCalendrierAImprimer), true);
    CocherCaseSansClic(*CheckBoxUnCalendrierParPage, FAvecUnCalendrierParPage);
    CocherCaseSansClic(*CheckBoxAvecPeriodeVide, FAvecPeriodeVide);
    CocherCaseSansClic(*CheckBoxNumeroSemaine, FAvecNumeroSemaine);
    CocherCaseSansClic(*CheckBoxLegendePeriode, FAvecLegendePeriode);
    CocherCaseSansClic(*CheckBoxPreciserLeJour, FPreciserLeJour);
    for (size_t i = 0; i < CheckBoxPeriode.size(); ++i)
        CocherCaseSansClic(*CheckBoxPeriode[i], (FPeriodeAImprimer >> i) & 1u);
    PreparerDomaineMois();
}

// Gives the control the year, its length and its holidays before the months, which are counted
// from the first date.
void TFicheImpCalendrier::PreparerDomaineMois()
{
    TSXSkinCustomDomaine& d = *DomaineMoisImp;
    AppliquerCouleursDomaine(d, CouleurClaireSkinCourant(), nullptr, QString());
    d.SetModeEdition(TypeModeEditionCustomDomaine::meMois);
    d.SetOptions(TypeOptionCustomDomaine(Ocd_Nombres));
    d.SetPremierJour(FAnnee.PremiereDate);
    d.SetNombreSemaines(int32_t(TypeDomaine::NombreSemainesAnnee));
    d.SetSemainesCalendaires(FAnnee.SemainesCalendaires);
    d.SetCouleurPoliceFerie(CouleurSemainesFeriees);
    d.SetDomaineFerie(SemainesFeriees(FAnnee));
    // The handler is taken out while the months are set. If it ran, MoisModifies would replace
    // FSemaineAImprimer with the weeks of those months and lose the weeks just loaded from the
    // settings.
    const auto handler = std::exchange(d.SurPostModificationDomaine, {});
    d.SetMois(FMoisAImprimer);
    d.SurPostModificationDomaine = handler;
}

void TFicheImpCalendrier::MoisModifies()
{
    TypeDomaineMensuel mois;
    // Thirteen, because a year of 52 weeks that starts in mid-month touches thirteen calendar
    // months: from 15 September 2026 it runs to 13 September 2027.
    for (uint32_t m = 1; m <= 13; ++m)
        if (DomaineMoisImp->Mois().Contient(m))
            mois.Inclure(m);
    FMoisAImprimer = mois;
    // Changed together with the months, so that the weeks handed to the printable follow what the
    // user has just picked.
    FSemaineAImprimer = SemainesDeLAnnee(DomaineMoisImp->Domaine().FSemaines());
}

void TFicheImpCalendrier::ChoisirDisposition(TypeCalendrierAImprimer ADisposition)
{
    // Called before the first showing, the switch first needs a report and loaded settings;
    // otherwise there would be nothing sound to save.
    if (!FPrepare)
        Preparer();
    // Saving comes before the new value, since SousArbre would otherwise send the old layout's
    // choices to the new branch. From by day and month to by period, CalendrierDetaille is
    // written, then CalendrierGeneral is read. The number at the root stays that of the layout
    // left until the next save.
    EcrireReglages();
    FCalendrierAImprimer = ADisposition;
    CreerRapport();
    LireReglages();
    ArrangerControles();
}

void TFicheImpCalendrier::FormatImpressionClick()
{
    if (!FPrepare)
        return;
    // The current choices are written first, so the settings are up to date when the management
    // window opens.
    EcrireReglages();
    TProprietes* reglages = ChoisirFormatImpression(FMonde.ContexteFormatImpression(), CleProprietes(), this);
    // Null means that no settings were reloaded: the report, the fields and the controls stay as
    // they are.
    if (!reglages)
        return;
    SetOptionsFiche(reglages);
    // Read after SetOptionsFiche, hence from the reloaded tree, with the same bounds as in
    // Preparer. The layout may have changed, so the report is recreated as for a switch.
    const int32_t lu = OptionsFiche()->Get(CleCalendrierAImprimer, int32_t(0));
    FCalendrierAImprimer = lu >= 0 && lu <= 4 ? TypeCalendrierAImprimer(lu) : TypeCalendrierAImprimer::ParJourAnnuel;
    CreerRapport();
    LireReglages();
    ArrangerControles();
}

bool TFicheImpCalendrier::ApercuOuImprimer(bool AApercu)
{
    if (!FPrepare)
        Preparer();
    TImprimableCalendriers& imp = *FImprimable;
    TOptionsImprimableOldListe& liste = FRapportListe->GetOptionsOldImprimable();
    const bool detaille = Detaille();
    if (detaille) {
        // The fixed lines depend on the layout: 1 or 2 for a detailed one, according to the title,
        // and 4 by period. The larger line height is set for the detailed layouts alone; it cannot
        // linger by period, because a switch creates a new report.
        liste.NombreLignesFixes = liste.AvecTitre ? 1 : 2;
        liste.GonflageHauteurLigne = 1.3L;
        FRapportListe->Options().NomDuJob =
            TxtOuDefaut(u"EcrImpCalendrierDetaille", QStringLiteral("Impression des calendriers détaillés"));
    } else {
        liste.NombreLignesFixes = 4;
        FRapportListe->Options().NomDuJob =
            TxtOuDefaut(u"EcrImpCalendrierGeneral", QStringLiteral("Impression des calendriers par période"));
    }
    // The printable knows nothing of the dialog: it gets the choices here, just before the output,
    // and they must be complete before its Preparer runs.
    imp.Disposition = Disposition(FCalendrierAImprimer);
    imp.AvecUnCalendrierParPage = FAvecUnCalendrierParPage;
    imp.AvecPeriodeVide = FAvecPeriodeVide;
    imp.AvecNumeroSemaine = FAvecNumeroSemaine;
    imp.AvecLegendePeriode = FAvecLegendePeriode;
    // The field keeps its value when the user moves from an annual layout to a monthly one, so it
    // is filtered here.
    imp.PreciserLeJour = Annuel() && FPreciserLeJour;
    imp.FPeriodeAImprimer = FPeriodeAImprimer;
    imp.FSemaineAImprimer = FSemaineAImprimer;

    // Any choice other than the selection prints the calendars of the whole base.
    const bool selection = QRVCLImprimante1->ChoixDonnees() == TypeChoixDonneesImp::impSelection;
    const std::vector<TCalendrierAImprimer> calendriers =
        FMonde.Calendriers(selection ? Selection() : FMonde.NumerosCalendriers());
    imp.Preparer(calendriers);

    // Stops the progress display on leaving the function, whether by success, by refusal or by an
    // exception. It is created just after the start, so there is always something to stop.
    struct TFinProgression
    {
        TRapportOldListeOV& Rapport;
        ~TFinProgression() { Rapport.ArreterProgression(); }
    };
    FRapportListe->LancerProgression(TSXPatienceOptions(SXPOAvecInterruption));
    const TFinProgression fin{*FRapportListe};
    FRapportListe->RecupereInfosBande();
    TOptionsLignesCalendriers options;
    options.ParPeriode = !detaille;
    options.AvecPeriodeVide = FAvecPeriodeVide;
    options.AvecUnCalendrierParPage = FAvecUnCalendrierParPage;
    // At least one line per page, even if the report gives zero.
    options.LignesParPage = std::max(1, liste.NombreLignesParPage);
    const std::vector<TypeImpression> lignes =
        LignesImpressionCalendriers(calendriers, options, TxtOuDefaut(u"SupConstPériode2", QStringLiteral("Période")));
    // The report is told only how many lines there are. When the output does not go through, the
    // dialog stays open with its choices, ready for another try.
    if (!FRapportListe->LancementImpression(AApercu, int32_t(lignes.size())))
        return false;
    // Set before close(), so that whatever reacts to the closing already finds the outcome.
    SetDeroulementOK(true);
    close();
    return true;
}

} // namespace orv
