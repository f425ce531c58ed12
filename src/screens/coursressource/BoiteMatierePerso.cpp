/*
 * Delays, builds, places and drops a small box tied to a held mouse press. Presser starts a
 * single-shot wait, Construire fills the frame and shows the box only if the frame asks for it,
 * and Relacher closes the box or, while the wait still runs, leaves a mark that makes Construire
 * give up. FEnPreparation covers the time from the press to the box and FBoite the time it exists;
 * together they block a second press.
 */
#include "screens/coursressource/BoiteMatierePerso.h"

#include "controls/dialogues/SXSkinBoiteDeDialogue.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/cours/detailcfa/EcrDetailCoursMatierePerso.h"

#include <QPointer>
#include <QRect>
#include <QTimer>

#include <algorithm>

namespace orv {

namespace {

// How long a press waits before the box is built.
constexpr int DelaiBoiteMatierePerso = 10;

} // namespace

TBoiteMatierePerso::TBoiteMatierePerso(QWidget& AProprietaire, TSXSkinListe& AListe, TBaseXiOV& ABase,
                                       TPlacementBoiteMatierePerso APlacement)
    : FProprietaire(AProprietaire), FListe(AListe), FBase(ABase), FPlacement(APlacement)
{
}

TBoiteMatierePerso::~TBoiteMatierePerso() = default;

void TBoiteMatierePerso::Presser(QPoint AGlobal, uint32_t ACours)
{
    if (Occupee() || ACours == 0)
        return;
    FEnPreparation = true;
    FFermerApresConstruction = false;
    // The wait ends with its owner.
    QPointer<QWidget> garde(&FProprietaire);
    QTimer::singleShot(DelaiBoiteMatierePerso, &FProprietaire, [this, garde, ACours, AGlobal] {
        if (garde)
            Construire(ACours, AGlobal);
    });
}

void TBoiteMatierePerso::Construire(uint32_t ACours, QPoint AGlobal)
{
    // Released before the box was built: nothing to show.
    if (FFermerApresConstruction) {
        FEnPreparation = false;
        FFermerApresConstruction = false;
        return;
    }
    auto boite = FairePossede<TSXSkinBoiteDeDialogue>(&FProprietaire, nullptr, CreerCadre<TCadreDetailCoursMatierePerso>(),
                                                      Txt_(u"EcrDetailCoursMatierePersoTitre"), 0u);
    auto* cadre = dynamic_cast<TCadreDetailCoursMatierePerso*>(boite->Cadre());
    bool aAfficher = false;
    if (cadre)
        cadre->Initialiser(FBase, ACours, aAfficher);
    FEnPreparation = false;
    // aAfficher stays false when the frame has another class or Initialiser does not raise it. The
    // local box is then destroyed on return without having been shown.
    if (!aAfficher || FFermerApresConstruction) {
        FFermerApresConstruction = false;
        return;
    }
    // At the mouse, but not left of the list, nor below the list's bottom.
    const QRect liste(FListe.mapToGlobal(QPoint(0, 0)), FListe.size());
    const int x = FPlacement.BordDroitALaSouris ? AGlobal.x() - boite->width() : AGlobal.x();
    // With a list from y 100 to 499 and a box 150 high, a press at y 400 puts the box at 349. A
    // box taller than the list starts at the list's top.
    const QPoint position(std::max(x, liste.left()), std::min(AGlobal.y(), std::max(liste.top(), liste.bottom() - boite->height())));
    boite->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (FPlacement.SansActivation)
        boite->setAttribute(Qt::WA_ShowWithoutActivating, true);
    boite->setModal(false);
    boite->move(position);
    boite->show();
    FBoite = std::move(boite);
}

void TBoiteMatierePerso::Fermer()
{
    if (!FBoite)
        return;
    // The list is not repainted while the box goes.
    FListe.Liste()->setUpdatesEnabled(false);
    FBoite.reset();
    FListe.Liste()->setUpdatesEnabled(true);
}

void TBoiteMatierePerso::Relacher()
{
    if (FEnPreparation)
        FFermerApresConstruction = true;
    Fermer();
}

} // namespace orv
