/*
 * Makes a list frame from its class name, then registers it as its kind's display before laying it
 * out, showing and filling it.
 */
#include "app/testing/SaisiesListeProgrammeEssai.h"

#include "display/arbre/RegistreClassesCadres.h"
#include "display/cadres/ImplFrameAffichageListe.h"

#include <QRect>
#include <QString>

namespace orv::test {

QWidget* CreerCadreProgramme(const char* ANomClasse, QWidget& AEcran)
{
    return TRegistreClassesCadres::Programme().Creer(QString::fromLatin1(ANomClasse), &AEcran);
}

void MontrerListeProgramme(QWidget& AEcran, TImplFrameAffichageListe& AListe, TFinListeProgramme& AFin,
                           TypeGenreListe AGenre)
{
    IAffichageListeOV& liste = AListe;
    // AFin's destructor drops this reference before it deletes the frame.
    AFin.Garde = IPtr<IAffichageListeOV>(&liste);
    DefinirAffichageListeDuGenre(SelectionsDesListes()[size_t(AGenre)], AFin.Garde);
    // rect() starts at 0,0 wherever AEcran stands, so the frame is placed in its parent's own
    // coordinates.
    QRect r = AEcran.rect();
    liste.RetaillerAffichage(nullptr, r);
    AEcran.show();
    AListe.show();
    liste.InitialiserListe();
    liste.ActualiserListe();
}

} // namespace orv::test
