/*
 * Builds a zone selector model over the shared timetable object, gives it to a standard grid and
 * sizes the window around that grid. The model is dimensioned before the grid takes it over, and
 * the grid is rebuilt last, once its size is set. After that the model is reached through the
 * grid.
 */
#include "grid/fichetest/FicheTestGrille.h"

#include "grid/cours/InfoCommuneGrilleCours.h"
#include "grid/vuestd/SXGrilleStd.h"
#include "grid/zones/InfoGrilleSelecteurZone.h"

#include "controls/formes/SXPanelTitre.h"
#include "controls/grillemodele/InfoCours.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "controls/grillemodele/RangeurBlocsParCliques.h"
#include "controls/grillevue/MultiGrille.h"
#include "platform/rtl/Possede.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <numeric>
#include <vector>

namespace orv {

TFicheTestGrille::TFicheTestGrille(Possede<TInfoCommuneGrilleCours> AInfoCommune, TSXbsSkinData* ASkinData,
                                   QWidget* AParent)
    : TSXSkinFormArrondie(AParent, {}, ASkinData), FInfoCommune(std::move(AInfoCommune))
{
    setObjectName(QStringLiteral("FicheTestGrille"));
    auto modele = FairePossede<TInfoGrilleSelecteurZone>(FInfoCommune.get());
    // A negative day count is raised to 0, as it would become a huge size once unsigned. Six days
    // give the list 0 to 5.
    std::vector<int32_t> jours(size_t(std::max(FInfoCommune->FNbJoursMaster, 0)));
    std::iota(jours.begin(), jours.end(), 0);
    modele->Dimensionner({0}, {0}, jours, FInfoCommune->FNbHorairesMaster, 0);
    modele->SetDomaine(DomainePlein);
    FSXGrille = FairePossede<TSXGrilleStd>(this, true, FairePossede<TRangeurBlocsParCliques>(),
                                               FairePossede<TOptionsGrille>(), nullptr, std::move(modele));
    const int hautTitre = AvecTitre() && Titre() ? Titre()->height() : 0;
    FSXGrille->setGeometry(0, hautTitre, cLargeur, cHauteur);
    // The title's height is added so that the grid keeps its full 391 by 562.
    resize(cLargeur, cHauteur + hautTitre);
    if (const QScreen* ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    FSXGrille->Reconstruire();
}

TFicheTestGrille::~TFicheTestGrille() = default;

TInfoGrilleSelecteurZone* TFicheTestGrille::Selecteur() const
{
    // Null if the grid's model is of another type.
    return dynamic_cast<TInfoGrilleSelecteurZone*>(&FSXGrille->InfoGrille());
}

} // namespace orv
