/*
 * Gathers the rules shared by the unavailability frames as const methods without state, which work
 * only on the arguments they receive. Two free functions complete them: one lays out the
 * background panel, the other climbs the widget tree to find the display that handles a change of
 * grid kind.
 */
#include "screens/planning/indispoecrans/FrameGrilleImplementIndispos.h"

#include "screens/planning/indispoecrans/PanelBoutonIndispo.h"

#include "screens/planning/cadres/FrameGrille.h"

#include "controls/grillemodele/InfoGrille.h"
#include "controls/grillemodele/OptionsGrille.h"
#include "grid/zones/ActionneurGrilleIndispo.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesSalles.h"

#include <QRect>
#include <QWidget>

#include <algorithm>

namespace orv {

void TFrameGrilleImplementIndispos::GetMessageSiRessourceVide(TypeGenreElementGrille AGenre, QString& AMessage) const
{
    switch (AGenre) {
    case TypeGenreElementGrille::geg_Professeur: AMessage = Txt_(u"EcrAffDonneeGrilleOzMAucuneSelectionProf"); break;
    case TypeGenreElementGrille::geg_Classe: AMessage = Txt_(u"EcrAffDonneeGrilleOzMAucuneSelectionClasse"); break;
    case TypeGenreElementGrille::geg_Salle: AMessage = Txt_(u"EcrAffDonneeGrilleOzMAucuneSelectionSalle"); break;
    case TypeGenreElementGrille::geg_Cours: AMessage = Txt_(u"EcrAffDonneeGrilleOzMAucuneSelectionCours"); break;
    case TypeGenreElementGrille::geg_Groupe: AMessage = Txt_(u"EcrAffDonneeGrilleOzMAucuneSelectionGroupe"); break;
    default: break;
    }
}

void TFrameGrilleImplementIndispos::CreerActionneur(TInfoGrille& AModele, TypeGenreElementGrille AGenre) const
{
    // For a group the model is left untouched: a controller set earlier would stay in place.
    if (AGenre == TypeGenreElementGrille::geg_Groupe)
        return;
    (void)AModele.SetActionneur(FairePossede<TActionneurGrilleIndispo>(&AModele, cCodeZoneIndispo));
}

void TFrameGrilleImplementIndispos::AdapterOptions(TOptionsGrille& AOptions) const
{
    AOptions.Comportement.AvecNotifSurvolSouris = true;
}

void TFrameGrilleImplementIndispos::GetGroupeBoutonSelectionCours(uint8_t& AActifs, uint8_t& AVisibles) const
{
    const uint8_t salles = uint8_t(cBoutonSalleAjoutDemande | cBoutonGroupeSalleAjoutSalle);
    // Only the room bits are cleared, the others keeping the caller's values. The cast is needed
    // because ~ promotes the byte to int.
    AActifs = uint8_t(AActifs & ~salles);
    AVisibles = uint8_t(AVisibles & ~salles);
}

TypeAffichageIndispo TFrameGrilleImplementIndispos::GetTypeAffichageIndispo(TBaseXiOV& ABase,
                                                                            const std::vector<TypeRessourceEx>& ARessources) const
{
    // The size test comes first since front() is undefined on an empty list, and the kind test
    // ensures that only a room's number reaches the room query. Two room groups selected together
    // therefore get the picture, not the counts.
    if (ARessources.size() == 1 && ARessources.front().Genre == TypeGenreRessourceEx::SalleEx
        && ABase.RequetesSalles()->EstUnGroupeDeSalles(ARessources.front().Numero))
        return TypeAffichageIndispo::ai_Nombre;
    return TypeAffichageIndispo::ai_IconeFicheT;
}

void DisposerFondIndispo(QWidget& AFond, const QRect& AZone, QWidget* APanelBouton, QWidget* AGrille)
{
    // AZone is in the coordinates of the background's parent, while the children are placed from
    // the background's own corner, hence the zeros. For a zone at (10, 20) of 800 by 600 and a
    // brush panel 40 high, the grid goes to (0, 40) with 800 by 560.
    AFond.setGeometry(AZone);
    int haut = 0;
    if (APanelBouton != nullptr) {
        APanelBouton->setGeometry(0, 0, AZone.width(), APanelBouton->height());
        haut = APanelBouton->height();
    }
    // A zone 30 high under a 40-high panel gives the grid height 0 rather than -10.
    if (AGrille != nullptr)
        AGrille->setGeometry(0, haut, AZone.width(), std::max(0, AZone.height() - haut));
}

QObject* AffichageSaisieIndispo(QWidget* AWidget)
{
    // The search begins with AWidget itself. The dynamic_cast crosses from QWidget to an interface
    // unrelated to it, which works on the object's real type.
    for (QWidget* w = AWidget; w != nullptr; w = w->parentWidget())
        if (dynamic_cast<IChangementSaisieIndispo*>(w) != nullptr)
            return w;
    return nullptr;
}

} // namespace orv
