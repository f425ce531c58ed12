/*
 * Narrows the general grid frame to a single day. The constructor creates the grid, then its
 * arrows; the overridden hooks supply the options, the model, the selection mode and the size.
 * FJour ties them together: SetJour stores it before asking for the grid to be configured again,
 * because DimensionnerInfoGrille reads it when the model is sized.
 */
#include "screens/appels/ecran/FrameGrilleAvecFleche.h"

#include "screens/planning/cadres/FrameEnsembleGrille.h"
#include "screens/planning/grille/InfoGrilleCoursEmploiJour.h"
#include "screens/planning/grille/SXGrilleCours.h"

#include "controls/boutons/SXFlatBoutonImage.h"
#include "controls/grillemodele/ActionneurGrilleSelec.h"
#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillevue/FournisseurPopupGrille.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Possede.h"
#include "timetable/base/BaseXiOV.h"

#include <algorithm>
#include <limits>

namespace orv {

TFrameGrilleAvecFleche::TFrameGrilleAvecFleche(TFrameEnsembleGrille* AOwner, TypeGenreElementGrille AGenreElementGrille)
    : TFrameGrille(AOwner, AGenreElementGrille)
{
    // Called here and not left to the base's constructor, since virtual calls reach this class's
    // overrides only once the base is built. The arrows come second because they are children of
    // the grid; without a grid both pointers stay null.
    CreerGrille();
    CreerFleches();
}

TFrameGrilleAvecFleche::~TFrameGrilleAvecFleche() = default;

void TFrameGrilleAvecFleche::CreerFleches()
{
    if (FGrille == nullptr)
        return;
    const auto creer = [this](const QString& AImage, const QString& ANom) {
        auto* b = FairePossede<TSXFlatBoutonImage>(FGrille).release(); // owned by the grid
        b->setObjectName(ANom);
        b->AffecterGlyphDepuisRessourcePng(AImage);
        b->hide();
        return b;
    };
    FFlecheGauche = creer(QStringLiteral("ImpPagePrecedente"), QStringLiteral("FlecheGauche"));
    FFlecheDroite = creer(QStringLiteral("ImpPageSuivante"), QStringLiteral("FlecheDroite"));
}

void TFrameGrilleAvecFleche::SetJour(int32_t AJour)
{
    // A day out of range, or the one already set, costs nothing: with FJour at 3, both SetJour(8)
    // and SetJour(3) return here without touching the grid.
    if (AJour < 1 || AJour > 7 || AJour == FJour)
        return;
    FJour = AJour;
    // The tag is not read: the frame has one grid.
    ReconfigurerGrille(FGrille, 0);
}

Possede<TOptionsGrille> TFrameGrilleAvecFleche::CreerOptionsGrille()
{
    // Starts from the base's options, so that what is not changed below stays as in the other grid
    // frames.
    Possede<TOptionsGrille> options = TFrameGrille::CreerOptionsGrille();
    // The hours grow with the frame; a click marks one course only.
    options->Taille.MAX_TAILLE_HORAIRE = std::numeric_limits<int32_t>::max();
    options->Comportement.AutoriserMultiMarques = false;
    return options;
}

void TFrameGrilleAvecFleche::GetParametresGrille(Possede<TOptionsGrille>& AOptions, bool& ATranchesVerticales,
                                                 bool& AAfficherHint)
{
    AOptions = CreerOptionsGrille();
    ATranchesVerticales = JoursVerticaux();
    AAfficherHint = false;
}

void TFrameGrilleAvecFleche::DimensionnerInfoGrille(TInfoGrille& AModele, int32_t)
{
    const TParametresTemps* temps = XiB() ? XiB()->ParametresTemps() : nullptr;
    // The model gets at least one place: no base, no time parameters or a count of 0 all give 1,
    // while 20 places a day give 20.
    const int32_t places = temps ? int32_t(std::max<uint32_t>(temps->PlacesParJour(), 1)) : 1;
    // The model's own lanes, copied: the model replaces them while it is sized.
    const TypeListeCouloirs couloirs = AModele.ListeCouloirs().empty() ? TypeListeCouloirs{0} : AModele.ListeCouloirs();
    (void)AModele.Dimensionner({0}, couloirs, {FJour}, places, 0);
}

Possede<TInfoGrille> TFrameGrilleAvecFleche::CreerInfoGrille(TInfoCommuneGrilleCours* AInfoCommune)
{
    // A null pointer fails this cast too, so the exception is raised before a model is built on
    // information it cannot use.
    if (dynamic_cast<TInfoCommuneGrilleCoursEmploiJour*>(AInfoCommune) == nullptr)
        throw Exception(QStringLiteral("La grille de la feuille d'appel demande des informations de grille par jour."));
    return FairePossede<TInfoGrilleCoursEmploiJourUnique>(AInfoCommune);
}

void TFrameGrilleAvecFleche::CreerActionneur(TInfoGrille& AModele)
{
    (void)AModele.SetActionneur(FairePossede<TActionneurGrilleSelec>(&AModele, TypeModeSelection::cSelecCours));
}

void TFrameGrilleAvecFleche::ApresPreparationVue(TSXGrilleCours& AVue)
{
    // The day's grid has no pop-up menu, whatever the program's preparation gave.
    AVue.SetFournisseurPopup(nullptr);
}

void TFrameGrilleAvecFleche::ActualiserAffichage()
{
    ActualiserVisibilite(true);
}

QString TFrameGrilleAvecFleche::GetTitre() const
{
    return GetRessources().empty() ? QString() : TFrameGrille::GetTitre();
}

} // namespace orv
