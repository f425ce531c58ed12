/*
 * Keeps the table of active lists in step with the frame on screen. Entering puts the frame in the
 * entry of its kind and then initialises the list; leaving deactivates the list and empties the
 * entries. The table holds counted references, so an entry left behind would keep the frame alive.
 */
#include "display/cadres/ImplFrameAffichageListe.h"

#include "display/composition/SXCompositionAffichage.h"
#include "display/cadres/Messages.h"
#include "platform/rtl/Exception.h"
#include "users/parametres/InfosListes.h"

#include <QRect>

namespace orv {

bool TImplFrameAffichageListe::TrouverInterface(const TGUID& AIID, IInterface** AObjet)
{
    if (AIID == IAffichageListeOV::IID) {
        *AObjet = static_cast<IAffichageListeOV*>(this);
        _AddRef();
        return true;
    }
    return TImplFrameAffichage::TrouverInterface(AIID, AObjet);
}

uint8_t TImplFrameAffichageListe::GetGenreListe()
{
    // The cast to an unsigned type turns a negative kind into a huge value, so one comparison
    // refuses both ends before the value is used as an index.
    const auto genre = static_cast<size_t>(GenreListe());
    if (genre >= NombreGenresListe)
        throw ERangeError(QString::fromUtf8(msg_cadres::ValeurHorsLimites));
    return uint8_t(genre);
}

void TImplFrameAffichageListe::AfficherDansParent(QWidget* AParent)
{
    TImplFrameAffichage::AfficherDansParent(AParent);
    CreerDefautPopupListe();
}

void TImplFrameAffichageListe::Retailler(uint16_t AIndices, TRectangle& ARect)
{
    const TypeInfoRetaillage info = InfoRetaillage(AIndices);
    QRect rect(ARect.Gauche, ARect.Haut, ARect.Largeur(), ARect.Hauteur());
    RetaillerAffichage(&info, rect);
    // The edges are rebuilt from position and width, since QRect::right() is one less: x 10 and
    // width 100 must give 110, not 109.
    ARect = TRectangle{rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
}

void TImplFrameAffichageListe::EntrerAffichage()
{
    // The entry is set before InitialiserListe, so code run by the initialisation already finds
    // this frame as the active list.
    DefinirAffichageListeDuGenre(InfosListes()[GetGenreListe()], IPtr<IAffichageListeOV>(this));
    InitialiserListe();
}

void TImplFrameAffichageListe::SortirAffichage()
{
    DesactiverListe();
    DefinirAffichageListeDuGenre(InfosListes()[size_t(GenreListeCourant())], nullptr);
    // Its own kind's entry too, when the current kind is another one: the frame is freed with its
    // display and the table must not keep it.
    TypeInfosListe& propre = InfosListes()[GetGenreListe()];
    // Both sides are compared as the same IInterface base, since pointers to different bases of
    // one object can differ. An entry taken meanwhile by another frame is left alone.
    if (static_cast<IInterface*>(propre.FInfosListe.get()) == static_cast<IInterface*>(static_cast<IAffichageListeOV*>(this)))
        DefinirAffichageListeDuGenre(propre, nullptr);
}

} // namespace orv
