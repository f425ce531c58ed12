#pragma once
// The guard of a column rebuild: made by TSXSkinListe::SupprimerColonnes while the list is
// hidden for the rebuild, it shows the list again when its last reference goes, so that the
// columns are rebuilt without painting in between.

#include "core/objet/ObjetInterfacable.h"

#include <QPointer>
#include <QWidget>

namespace orv {

struct IRestaurationVisibilite : virtual IInterface
{
    ORV_INTERFACE("{CF872633-D6C4-4C7F-9D33-D6E6A770DD31}")
};

class TRestaurationVisibilite : public TObjetInterfacable, public IRestaurationVisibilite
{
public:
    // ARestaurer: the list's visibility when the guard was made.
    TRestaurationVisibilite(QWidget* AListe, bool ARestaurer) : FListe(AListe), FRestaurer(ARestaurer) {}
    ~TRestaurationVisibilite() override;
    ORV_INTERFACES(TObjetInterfacable, IRestaurationVisibilite)

private:
    QPointer<QWidget> FListe;
    bool FRestaurer;
};

} // namespace orv
