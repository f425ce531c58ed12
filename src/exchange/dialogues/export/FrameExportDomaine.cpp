/*
 * Lets the user choose an export period as a set of weeks plus a first and a last working day. The
 * week panel holds the weeks, and the two lists show the dates of the working days in its first
 * and last week. User changes in the panel or the lists reach Modifie, which has Recalculer derive
 * FJourDebut and FJourFin and refill both lists, then calls the owner's callback. FRemplissage is
 * raised while lists are refilled, so that those changes do not start the cycle again. Init must
 * run to give the panel its weeks, its calendars and the callback.
 */
#include "exchange/dialogues/export/FrameExportDomaine.h"
#include "presentation/panneaux/ParametrageDomaines.h"

#include "controls/domaine/SXSkinCustomDomaine.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "exchange/dialogues/export/MondeExport.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QLabel>

#include <algorithm>

namespace orv {

namespace {

// The designed sizes of the frame, in pixels.
struct TDimensionsDomaine
{
    int HauteurLigne = 22;
    int LargeurLabel = 30;
    int LargeurListe = 220;
    int HauteurDomaine = 44;
    int MargeDomaine = 5;
    int GaucheSemaines = 40;
    // The month background of the week-set panel: a light yellow (0x00BBGGRR).
    int32_t CouleurFondMois = 8454143;
};

const TDimensionsDomaine& DimensionsDomaine()
{
    static const TDimensionsDomaine d;
    return d;
}

} // namespace

TFrameExportDomaine::TFrameExportDomaine(IMondeExport& AMonde, const TParametresTemps& ATemps, QWidget* AParent)
    : TSXSkinFrame(AParent), FMonde(AMonde), FTemps(ATemps)
{
    setObjectName(QStringLiteral("FrameExportDomaine"));
    const TDimensionsDomaine& d = DimensionsDomaine();
    LabelDuDateDebut = new QLabel(TxtOuDefaut(u"SupConstDuDate", QStringLiteral("du")), this);
    LabelDuDateDebut->setObjectName(QStringLiteral("LabelDuDateDebut"));
    LabelAuDateFin = new QLabel(TxtOuDefaut(u"SupConstAuDate", QStringLiteral("au")), this);
    LabelAuDateFin->setObjectName(QStringLiteral("LabelAuDateFin"));
    // The raw pointer is kept for use only: the frame, passed as parent, owns the widget and
    // deletes it.
    CBDateDebut = FairePossede<TSXbsSkinComboBox>(this).release();
    CBDateDebut->setObjectName(QStringLiteral("CBDateDebut"));
    CBDateFin = FairePossede<TSXbsSkinComboBox>(this).release();
    CBDateFin->setObjectName(QStringLiteral("CBDateFin"));
    LabelDuDateDebut->setGeometry(d.MargeDomaine, 2, d.LargeurLabel, d.HauteurLigne);
    CBDateDebut->setGeometry(d.MargeDomaine + d.LargeurLabel, 0, d.LargeurListe, d.HauteurLigne);
    // The second pair follows the first: label at 5 + 30 + 220 + 15 = 270, list 30 pixels further
    // at 300, ending at 520.
    LabelAuDateFin->setGeometry(d.MargeDomaine + d.LargeurLabel + d.LargeurListe + 15, 2, d.LargeurLabel, d.HauteurLigne);
    CBDateFin->setGeometry(d.MargeDomaine + 2 * d.LargeurLabel + d.LargeurListe + 15, 0, d.LargeurListe, d.HauteurLigne);

    DomaineImp = FairePossede<TSXSkinObjetDomaine>(this).release();
    DomaineImp->setObjectName(QStringLiteral("DomaineImp"));
    // The program's week colours and edit button first: they also set the editor's fonts.
    AppliquerCouleursObjetDomaine(1, *DomaineImp, 0, CouleurDomaineRessource, nullptr, ImageDomaineRessource);
    DomaineImp->SetOptionDomaine(TypeOptionDomaine::OdEdition);
    // The panel holds a single set of weeks, numbered 1, hence DonnerDomaine(1) throughout.
    DomaineImp->SetNombreDomaines(1);
    DomaineImp->DonnerDomaine(1).SetLibelle(QString());
    DomaineImp->SetAfficherTotal(true);
    DomaineImp->SetCellHint(true);
    DomaineImp->SetInfosMois(true);
    DomaineImp->SetCouleurFondMois(d.CouleurFondMois);
    DomaineImp->SetOrientationBoutons(TypeOrientationBoutons::ObDroite);

    // The grid's working days, in its order.
    const TJoursOuvres& jours = FTemps.JoursOuvres();
    // Entry i of either list stands for FJours[i]; JourDeLEntree and Remplir both rely on this
    // shared order. The days are copied once, here.
    for (int32_t i = 0; i < jours.Count(); ++i)
        FJours.push_back(jours.IJourDansLaGrilleEnIJourOV(i));

    CBDateDebut->OnChange = [this] { Modifie(); };
    CBDateFin->OnChange = [this] { Modifie(); };
    DomaineImp->SurPostModificationDomaine = [this](TSXSkinObjetDomaine&, int32_t) { Modifie(); };
    DomaineImp->SurChangeCalendrier = [this](TSXSkinObjetDomaine&, int32_t) { Modifie(); };
    DomaineImp->SurClickBoutonCalendrier2 = [this](TSXFlatBoutonImage&) {
        // The calendar settings, then the panel's calendars again.
        if (FMonde.EditerCalendriers())
            FMonde.LierCalendriers(*DomaineImp, true);
    };
}

// The calendars are unbound while the panel still exists, since Qt deletes the children after this
// body. FMonde must therefore outlive the frame.
TFrameExportDomaine::~TFrameExportDomaine()
{
    FMonde.LierCalendriers(*DomaineImp, false);
}

// The panel starts at 22 + 6 = 28 and stops 2 pixels above the bottom: a frame 100 high gives it
// 70. Below a height of 74 it keeps its 44 pixels and runs past the frame's edge.
void TFrameExportDomaine::resizeEvent(QResizeEvent* AEvent)
{
    TSXSkinFrame::resizeEvent(AEvent);
    const TDimensionsDomaine& d = DimensionsDomaine();
    // 5 pixels from the left, 10 pixels narrower than the frame.
    DomaineImp->setGeometry(d.MargeDomaine, d.HauteurLigne + 6, std::max(0, width() - 2 * d.MargeDomaine),
                            std::max(d.HauteurDomaine, height() - d.HauteurLigne - 8));
}

// Starts on the first working day of the set's first week. An empty set has no first week, so week
// 1 stands in.
void TFrameExportDomaine::Init(const TypeDomaine& ADomaine, bool AAvecSemainesCalendaires,
                               std::function<void()> AProcPostModif)
{
    const TypeJourOV premier = FTemps.JoursOuvres().RecupererLePremierJourOuvre();
    const uint32_t semaine = ADomaine.EstVide() ? 1 : ADomaine.PremiereSemaine();
    Init(ADomaine, AAvecSemainesCalendaires, std::move(AProcPostModif), DateDe(premier, semaine));
}

// AProcPostModif is called before this returns, through Modifie, so what it uses must be ready.
// Just the weekday of AJourDebut counts in the end: Recalculer places it in the first week of
// ADomaine. A day that is not worked selects the last entry. The end list is not filled here, so a
// selection it already has is kept.
void TFrameExportDomaine::Init(const TypeDomaine& ADomaine, bool AAvecSemainesCalendaires,
                               std::function<void()> AProcPostModif, TDateTime AJourDebut)
{
    FProcPostModif = std::move(AProcPostModif);
    DomaineImp->SetLeftDomaines(DimensionsDomaine().GaucheSemaines);
    DomaineImp->SetPremierJourTexte(DateToStr(FTemps.PremiereDate(), FormatSettingsFrancais()));
    DomaineImp->SetSur1Chiffre(true);
    DomaineImp->SetSemainesCalendaires(AAvecSemainesCalendaires);
    DomaineImp->DonnerDomaine(1).SetDomaine(ADomaine);
    FMonde.LierCalendriers(*DomaineImp, true);
    FJourDebut = AJourDebut;
    {
        // The first day's entry, without a change told.
        FRemplissage = true;
        const TypeJourOV jour = TJourOV::JourOVDuJourDeDate(AJourDebut);
        const auto it = std::find(FJours.begin(), FJours.end(), jour);
        Remplir(*CBDateDebut, ADomaine.EstVide() ? 1 : ADomaine.PremiereSemaine(),
                it != FJours.end() ? jour : TypeJourOV(0), ADomaine.EstVide());
        // Lowered before Modifie, which would otherwise return without computing the dates or
        // calling the callback.
        FRemplissage = false;
    }
    // As the binding of the calendars tells a change: the dialog reads the period once.
    Modifie();
}

TypeDomaine TFrameExportDomaine::Domaine() const
{
    return DomaineImp->DonnerDomaine(1).Domaine();
}

// Goes through Recalculer rather than Modifie, so this method does not itself call the callback.
void TFrameExportDomaine::SetDomaine(const TypeDomaine& ADomaine)
{
    DomaineImp->DonnerDomaine(1).SetDomaine(ADomaine);
    Recalculer();
}

TDateTime TFrameExportDomaine::DateDe(TypeJourOV AJour, uint32_t ASemaine) const
{
    return TJourOV::DateDuJourOVEtDeLaSemaineNumero(AJour, int32_t(ASemaine), FTemps.PremiereDate());
}

// An index outside the list, such as -1 for no selection, gives 0, which Recalculer replaces with
// the first or last working day.
TypeJourOV TFrameExportDomaine::JourDeLEntree(int AEntree) const
{
    return AEntree >= 0 && AEntree < int(FJours.size()) ? FJours[size_t(AEntree)] : TypeJourOV(0);
}

// Rebuilds the list with the dates of ASemaine, selects AJour and returns the date selected. A day
// missing from FJours falls back to the last entry. An empty set, or no working day at all, leaves
// the list empty and returns a default date.
TDateTime TFrameExportDomaine::Remplir(TSXbsSkinComboBox& AListe, uint32_t ASemaine, TypeJourOV AJour, bool AVide)
{
    AListe.InitClear();
    AListe.setEnabled(!AVide);
    if (AVide || FJours.empty())
        return TDateTime();
    const TFormatSettings& reglages = FormatSettingsFrancais();
    for (const TypeJourOV jour : FJours)
        AListe.InitAddStrComboBox(FormatDateTime(reglages.LongDateFormat, DateDe(jour, ASemaine), reglages));
    const auto it = std::find(FJours.begin(), FJours.end(), AJour);
    const int entree = it != FJours.end() ? int(it - FJours.begin()) : int(FJours.size()) - 1;
    AListe.InitIndex(entree);
    return DateDe(FJours[size_t(entree)], ASemaine);
}

// Reads the selected weekdays before Remplir clears the lists, then moves them to the current
// first and last weeks. With weeks 3 to 5 changed to 4 to 6, a period from the second working day
// of week 3 now starts on the second of week 4.
void TFrameExportDomaine::Recalculer()
{
    const TypeDomaine domaine = Domaine();
    const bool vide = domaine.EstVide();
    const uint32_t premiere = vide ? 1 : domaine.PremiereSemaine();
    const uint32_t derniere = vide ? 1 : domaine.DerniereSemaine();
    const TJoursOuvres& jours = FTemps.JoursOuvres();
    TypeJourOV jourDebut = JourDeLEntree(CBDateDebut->ItemIndex());
    if (jourDebut == 0)
        jourDebut = jours.RecupererLePremierJourOuvre();
    TypeJourOV jourFin = JourDeLEntree(CBDateFin->ItemIndex());
    if (jourFin == 0)
        jourFin = jours.RecupererLeDernierJourOuvre();
    FJourDebut = DateDe(jourDebut, premiere);
    FJourFin = DateDe(jourFin, derniere);
    // A last day before the first becomes the first.
    if (FJourFin.Valeur() < FJourDebut.Valeur()) {
        FJourFin = FJourDebut;
        jourFin = jourDebut;
    }
    FRemplissage = true;
    const TDateTime debut = Remplir(*CBDateDebut, premiere, jourDebut, vide);
    // For an empty set Remplir returns a default date, so the one computed in week 1 is kept.
    if (!vide)
        FJourDebut = debut;
    const TDateTime fin = Remplir(*CBDateFin, derniere, jourFin, vide);
    if (!vide)
        FJourFin = fin;
    // Remplir may have moved the start to the last entry, so the order is checked again on the
    // dates really selected.
    if (!vide && FJourFin.Valeur() < FJourDebut.Valeur()) {
        FJourFin = FJourDebut;
        (void)Remplir(*CBDateFin, derniere, jourDebut, vide);
    }
    FRemplissage = false;
}

void TFrameExportDomaine::Modifie()
{
    if (FRemplissage)
        return;
    Recalculer();
    if (FProcPostModif)
        FProcPostModif();
}

} // namespace orv
