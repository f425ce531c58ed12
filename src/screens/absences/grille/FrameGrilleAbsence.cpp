/*
 * Builds a tabbed month-by-month absence grid with two brushes above it that choose the
 * justification code a drag paints. The constructor computes the month list, builds the brush
 * panel and only then creates the grid, because the overrides below read both. The index of a
 * month in that list serves as its tab tag and leads back to the dates of its grid. The chosen
 * brush is one flag shared by the whole frame: it is pushed into the controllers of existing grids
 * and read again when a new controller is made. Models write through the absence service and pass
 * refusals up through the frame's callback.
 */
#include "screens/absences/grille/FrameGrilleAbsence.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/boutons/PinceauxGrille.h"
#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/mobilier/SXbsSkinTabControl.h"
#include "domain/temps/ParametresTemps.h"
#include "grid/absences/InfoCommuneGrilleCoursEmploiDate.h"
#include "grid/absences/InfoGrilleCoursEmploiDate.h"
#include "platform/rtl/Possede.h"
#include "screens/absences/grille/SXGrilleCoursAbsenceMois.h"
#include "grid/standard/InfoGrilleStd.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/FormatSettings.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"

#include <QLabel>

#include <algorithm>
#include <limits>

namespace orv {

TFrameGrilleAbsence::TFrameGrilleAbsence(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille,
                                         IServiceAbsenceEleve* AService, bool AConsultation,
                                         const TReglagesPinceauxAbsence& AReglages)
    : TFrameGrilleAvecOnglet(AOwner, AGenreElementGrille), FService(AService), FConsultation(AConsultation),
      FReglages(AReglages)
{
    // The orv:: prefix is needed because the class has members of the same names. Without a base
    // or its time settings the list stays empty, and so do the tab labels and tags.
    if (const TParametresTemps* temps = XiB() ? XiB()->ParametresTemps() : nullptr)
        FMoisOnglets = orv::MoisOnglets(temps->PremiereDate(), NombreMoisDansLaBase());

    FPanelBouton = FairePossede<QWidget>(this).release(); // owned by the frame
    FPanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    FBtnAbsenceInjust = CreerBoutonPinceau(FPanelBouton, QStringLiteral("PinceauRouge"), QStringLiteral("BtnAbsenceInjust"));
    FBtnAbsenceJust = CreerBoutonPinceau(FPanelBouton, QStringLiteral("PinceauVert"), QStringLiteral("BtnAbsencejust"));
    // The handlers look up the frame when clicked, so the buttons must not outlive it. The labels
    // click their button rather than call ChoisirPinceau, which gives text and button a single
    // path.
    FBtnAbsenceInjust->OnClick = [this] { ChoisirPinceau(false); };
    FBtnAbsenceJust->OnClick = [this] { ChoisirPinceau(true); };
    FLabelAbsenceInjust = CreerLibellePinceau(Txt_(u"EcrFeuilleAppelAbsenceInjustifiee"), FPanelBouton,
                                              [this] { FBtnAbsenceInjust->Click(); });
    FLabelAbsenceJust = CreerLibellePinceau(Txt_(u"EcrFeuilleAppelAbsenceJustifiee"), FPanelBouton,
                                            [this] { FBtnAbsenceJust->Click(); });
    // Items are placed left to right from their real widths, since translated labels vary. With
    // the default settings and a button 20 high, the middle is (20 + 5) / 2 = 12, the button's top
    // is 5 - 2 = 3 and the panel is 25 high.
    const int hauteurBouton = std::max(FBtnAbsenceInjust->height(), 1);
    const int milieu = (hauteurBouton + FReglages.SupplementHauteur) / 2;
    int x = FReglages.GaucheBouton;
    FBtnAbsenceInjust->move(x, FReglages.HautBouton - FReglages.SupplementHauteur / 2);
    x += FBtnAbsenceInjust->width() + FReglages.EcartLabel;
    FLabelAbsenceInjust->move(x, milieu - FLabelAbsenceInjust->height() / 2);
    x += FLabelAbsenceInjust->width() + FReglages.EcartPinceaux;
    FBtnAbsenceJust->move(x, FBtnAbsenceInjust->y());
    x += FBtnAbsenceJust->width() + FReglages.EcartLabel;
    FLabelAbsenceJust->move(x, FLabelAbsenceInjust->y());
    FPanelBouton->setMinimumWidth(x + FLabelAbsenceJust->width());
    FPanelBouton->setFixedHeight(hauteurBouton + FReglages.SupplementHauteur);
    // Matches FJustifie, which starts false: the unjustified brush is the initial one.
    FBtnAbsenceInjust->SetDown(true);

    FTitreFrame = Txt_(u"EcrSaisieAbsencesMoisTitre");
    FEtendreBoutonSelectionCours = true;
    // Kept last: virtual calls made from here reach this class's overrides, which use the month
    // list, the brush state and the panel.
    CreerGrille();
}

TFrameGrilleAbsence::~TFrameGrilleAbsence() = default;

// Counts calendar months touched, not full months: 31 August 2026 to 29 August 2027 gives 13, with
// August at both ends. Returns 0 without time settings.
int32_t TFrameGrilleAbsence::NombreMoisDansLaBase() const
{
    const TParametresTemps* temps = XiB() ? XiB()->ParametresTemps() : nullptr;
    return temps ? orv::NombreMoisDansLaBase(temps->PremiereDate(), temps->DerniereDateCorrecte()) : 0;
}

// Reads the code from the current grid's controller instead of deriving it from FJustifie, so it
// reports what a drag would really use. In consultation the controller itself holds -1.
int32_t TFrameGrilleAbsence::CodeActif() const
{
    const auto* actionneur =
        Grille() ? dynamic_cast<const TActionneurGrilleIndispo*>(Grille()->InfoGrille().Actionneur()) : nullptr;
    return actionneur ? actionneur->CodeZoneActif() : -1;
}

void TFrameGrilleAbsence::ChoisirPinceau(bool AJustifie)
{
    // Leaving here also keeps AppliquerPinceau from replacing the controllers' -1 with a real
    // code, which would make the grids paintable.
    if (FConsultation) {
        // The group's rule put the clicked button down: the brushes stay as they were.
        FBtnAbsenceInjust->SetDown(!FJustifie);
        FBtnAbsenceJust->SetDown(FJustifie);
        return;
    }
    FJustifie = AJustifie;
    FBtnAbsenceInjust->SetDown(!AJustifie);
    FBtnAbsenceJust->SetDown(AJustifie);
    // Tabs already opened keep their own controller, so each existing grid must be updated.
    // Entries whose grid is not yet made are skipped; CreerActionneur gives them the current brush
    // later.
    for (const TGrilleTag& e : Grilles())
        if (e.Grille)
            AppliquerPinceau(*e.Grille);
}

void TFrameGrilleAbsence::AppliquerPinceau(TSXGrilleCours& AVue) const
{
    if (auto* actionneur = dynamic_cast<TActionneurGrilleIndispo*>(AVue.InfoGrille().Actionneur()))
        actionneur->SetCodeZoneActif(FJustifie ? FReglages.CodeJustifie : FReglages.CodeInjustifie);
}

QStringList TFrameGrilleAbsence::GetLibellesOnglets() const
{
    QStringList libelles;
    const TFormatSettings& reglages = FormatSettingsFrancais();
    // Months count from 1 and the name array from 0; the clamp keeps the index within 0 to 11. A
    // year running from August to August shows the same label twice, so the tag, not the text,
    // identifies a month.
    for (const TypeMoisOnglet& m : FMoisOnglets)
        libelles << reglages.ShortMonthNames[size_t(std::clamp<int>(m.Mois, 1, 12) - 1)];
    return libelles;
}

std::vector<int32_t> TFrameGrilleAbsence::GetTagsOnglets() const
{
    std::vector<int32_t> tags(FMoisOnglets.size());
    for (size_t i = 0; i < tags.size(); ++i)
        tags[i] = int32_t(i);
    return tags;
}

void TFrameGrilleAbsence::DimensionnerInfoGrille(TInfoGrille& AModele, int32_t ATag)
{
    auto* modele = dynamic_cast<TInfoGrilleCoursEmploiDate*>(&AModele);
    std::vector<int32_t> dates;
    // A tag outside the month list, or another kind of model, leaves the dates empty. With the
    // list starting in August 2026, tag 1 gives September 2026: 26 dates, Sundays left out.
    if (modele && ATag >= 0 && size_t(ATag) < FMoisOnglets.size())
        dates = modele->CalculerTranches(FMoisOnglets[size_t(ATag)].Annee, FMoisOnglets[size_t(ATag)].Mois);
    // At least one place per day is passed on, even when the settings are absent or give 0.
    const uint32_t places = XiB() && XiB()->ParametresTemps() ? XiB()->ParametresTemps()->PlacesParJour() : 1;
    (void)AModele.Dimensionner({0}, {0}, dates, int32_t(std::max<uint32_t>(places, 1)), 0);
}

Possede<TInfoGrille> TFrameGrilleAbsence::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    // The dated model cannot be built from any other shared information, so a wrong type stops
    // here with an exception.
    auto* commune = dynamic_cast<TInfoCommuneGrilleCoursEmploiDate*>(AInfoCommune);
    if (commune == nullptr)
        throw Exception(QStringLiteral("La saisie mensuelle des absences demande des informations de grille datée."));
    auto modele = FairePossede<TInfoGrilleCoursEmploiDate>(commune, FService);
    // The frame's callback is read at the time of the refusal, so it may be set after the grid is
    // made. The test matters because calling an empty std::function throws.
    modele->SurRefus = [this](const QString& ARefus) {
        if (SurRefus)
            SurRefus(ARefus);
    };
    return modele;
}

Possede<TOptionsGrille> TFrameGrilleAbsence::CreerOptionsGrille()
{
    Possede<TOptionsGrille> options = TFrameGrilleAvecOnglet::CreerOptionsGrille();
    // The rows of a day grow with the frame.
    options->Taille.MAX_TAILLE_HORAIRE = std::numeric_limits<int32_t>::max();
    return options;
}

void TFrameGrilleAbsence::GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                                              bool& AAfficherHint)
{
    AOptions = CreerOptionsGrille();
    ATranchesVerticales = false;
    AAfficherHint = false;
}

TSXGrilleCours* TFrameGrilleAbsence::CreerVueGrille(Possede<TInfoGrille> AModele, TSXMultiGrille* AMultiGrille,
                                                    bool ATranchesVerticales, Possede<TOptionsGrille> AOptions)
{
    // Owned by the frame.
    return FairePossede<TSXGrilleCoursAbsenceMois>(this, ATranchesVerticales, FairePossede<TRangeurBlocsParCliques>(),
                                                   std::move(AOptions), AMultiGrille, std::move(AModele))
        .release();
}

// Reading FJustifie here is what makes a tab opened after a brush change paint with that brush.
void TFrameGrilleAbsence::CreerActionneur(TInfoGrille& AModele)
{
    // In consultation no code is active: a press paints nothing.
    (void)AModele.SetActionneur(FairePossede<TActionneurGrilleIndispo>(
        &AModele, FConsultation ? -1 : (FJustifie ? FReglages.CodeJustifie : FReglages.CodeInjustifie)));
}

void TFrameGrilleAbsence::ApresPreparationVue(TSXGrilleCours& AVue)
{
    // The month grids have no pop-up menu, whatever the program's preparation gave.
    AVue.SetFournisseurPopup(nullptr);
}

bool TFrameGrilleAbsence::AucuneSelection() const
{
    // A month without course still takes absences: only a grid without student shows the message.
    const auto* modele = Grille() ? dynamic_cast<const TInfoGrilleStd*>(&Grille()->InfoGrille()) : nullptr;
    // A missing grid or a model of another type also counts as no selection.
    return modele == nullptr || modele->GetRessources().empty();
}

QString TFrameGrilleAbsence::GetMessageAucuneRessource() const
{
    return Txt_(u"EcrSaisieAbsencesMoisSelectionnerEtudiant");
}

void TFrameGrilleAbsence::ActualiserVisibilite(bool AAvecTitre)
{
    // Uses the same test as the message, so brushes and message do not show together.
    FPanelBouton->setVisible(!AucuneSelection());
    TFrameGrilleAvecOnglet::ActualiserVisibilite(AAvecTitre);
}

void TFrameGrilleAbsence::Disposer()
{
    // The base layout runs first because the positions set below replace its own for the tabs and
    // grids.
    TFrameGrilleAvecOnglet::Disposer();
    // The brushes sit above the month tabs, which move down by the panel's height.
    const QRect zone = ZoneGrilles();
    FPanelBouton->setGeometry(zone.left() + 4, zone.top() + 5, std::max(0, zone.width() - 8), FPanelBouton->height());
    ListeOnglet()->move(zone.left(), zone.top() + FPanelBouton->height() + 8);
    // QRect's bottom() is the last row inside the rectangle, hence the + 1. With the zone at 0, a
    // panel 25 high and tabs 24 high, the tabs start at 33, haut is 57 and the grids start at 60.
    const int haut = ListeOnglet()->geometry().bottom() + 1;
    for (const TGrilleTag& e : Grilles())
        if (e.Grille)
            e.Grille->setGeometry(zone.left() + 3, haut + 3, std::max(0, zone.width() - 6),
                                  std::max(0, zone.bottom() - haut - 4));
}

} // namespace orv
