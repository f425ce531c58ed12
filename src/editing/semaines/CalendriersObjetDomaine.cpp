/*
 * Resolves a rank in the calendar list to a calendar number through the user's visible calendars,
 * then reads that calendar's record from the base. One function makes it the user's current
 * calendar and fills the widget's period buttons from it; the other draws its label on a canvas.
 * Nothing is kept between calls.
 */
#include "editing/semaines/CalendriersObjetDomaine.h"

#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/socle/Canevas.h"
#include "controls/socle/DessinTexte.h"
#include "domain/referentiel/Calendrier.h"
#include "timetable/base/BaseXiOV.h"

#include <QFont>
#include <QRect>

namespace orv {

void ChoisirCalendrierCourant(TBaseXiOV& ABase, ICalendriersUtilisateur& ACalendriers, QWidget* AObjetDomaine,
                              int32_t ARang)
{
    auto* objet = dynamic_cast<TSXSkinObjetDomaine*>(AObjetDomaine);
    if (ARang < 0 || !objet)
        return;
    const uint32_t numero = ACalendriers.CalendrierVisibleDeRang(uint32_t(ARang));
    // Done before the number is checked, so a rank without a calendar stores 0 as the current one
    // while the buttons keep their periods.
    ACalendriers.DefinirCalendrierCourant(numero);
    TypeCalendrier calendrier;
    if (numero == 0 || !ABase.XiCalendrier()->TryGet(numero, calendrier))
        return;
    for (size_t i = 0; i < calendrier.Calendrier.size(); ++i) {
        // Relies on the period buttons having consecutive enum values from BoutonP1, in the order
        // of the periods: i = 1 gives BoutonP2.
        const auto bouton = TypeBoutonDomaine(int(TypeBoutonDomaine::BoutonP1) + int(i));
        objet->SetDomaineBouton(bouton, calendrier.Calendrier[i]);
        objet->SetLibelleBouton(bouton, calendrier.LibPeriodes[i]);
    }
}

void DessinerLibelleCalendrier(TBaseXiOV& ABase, const ICalendriersUtilisateur& ACalendriers, TCanevas& ACanevas,
                               int32_t ARang, const QRect& ARect)
{
    if (ARang < 0)
        return;
    const uint32_t numero = ACalendriers.CalendrierVisibleDeRang(uint32_t(ARang));
    TypeCalendrier calendrier;
    if (numero == 0 || !ABase.XiCalendrier()->TryGet(numero, calendrier))
        return;
    QFont police(QStringLiteral("Arial"));
    police.setPointSize(8);
    police.setBold(true);
    ACanevas.Police = police;
    DessinerTexteCelluleAvecMarges(ACanevas, ARect, 4, DT_SINGLELINE | DT_VCENTER, calendrier.Libelle, 0);
}

} // namespace orv
