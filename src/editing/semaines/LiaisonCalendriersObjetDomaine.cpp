/*
 * Ties a week-set widget to the user's visible calendars by installing two handlers, filling the
 * list and choosing a rank. The widget speaks in ranks of the visible list and the callers in
 * calendar numbers, with ICalendriersUtilisateur translating between them. Both handlers keep
 * references, so unbinding has to come before the base or the calendars go.
 */
#include "editing/semaines/LiaisonCalendriersObjetDomaine.h"

#include "business/calendriers/Calendriers.h"
#include "controls/domaine/SXSkinObjetDomaine.h"
#include "controls/saisie/SXbsSkinComboBox.h"
#include "domain/referentiel/Calendrier.h"
#include "editing/semaines/CalendriersObjetDomaine.h"
#include "timetable/base/BaseXiOV.h"

namespace orv {

void LierCalendriersObjetDomaine(TSXSkinObjetDomaine& AObjet, TBaseXiOV& ABase, ICalendriersUtilisateur& ACalendriers)
{
    // The handler first: choosing the current calendar below already goes through it.
    AObjet.SurChangeCalendrier = [&ABase, &ACalendriers](TSXSkinObjetDomaine& AEmetteur, int32_t ARang) {
        ChoisirCalendrierCourant(ABase, ACalendriers, &AEmetteur, ARang);
    };
    AObjet.SurAccederInfoFantome = [&ABase](TSXSkinObjetDomaine&, TSXSkinCustomDomaine&, int32_t ASemaine) {
        return InfoSemaineObjetDomaine(ABase, ASemaine);
    };
    AObjet.SetCellHint(true);
    const uint32_t nombre = ACalendriers.NombreCalendriersVisibles();
    // A count that does not change keeps the list's items: they are set afresh.
    AObjet.SetNombreCalendriers(0);
    AObjet.SetNombreCalendriers(int32_t(nombre));
    TSXbsSkinComboBox& liste = AObjet.ListeCalendrier();
    // The list's own count also bounds the loop, so no label is written past its items. A calendar
    // the base does not find leaves its item's text as it was.
    for (uint32_t rang = 0; rang < nombre && int(rang) < liste.count(); ++rang) {
        TypeCalendrier calendrier;
        if (ABase.XiCalendrier()->TryGet(ACalendriers.CalendrierVisibleDeRang(rang), calendrier))
            liste.setItemText(int(rang), calendrier.Libelle);
    }
    if (nombre > 0)
        AObjet.SetItemIndexCalendriers(int32_t(ACalendriers.RangCalendrierVisible(ACalendriers.CalendrierCourant())));
}

void DelierCalendriersObjetDomaine(TSXSkinObjetDomaine& AObjet)
{
    // The handlers go before the list is emptied, so that a change it reports can no longer reach
    // the base.
    AObjet.SurChangeCalendrier = nullptr;
    AObjet.SurAccederInfoFantome = nullptr;
    AObjet.SetNombreCalendriers(0);
}

bool SuivreCalendrierObjetDomaine(TSXSkinObjetDomaine& AObjet, const ICalendriersUtilisateur& ACalendriers,
                                  uint32_t ACalendrier)
{
    if (ACalendrier == 0)
        return false;
    // A calendar the user sees is the one its own visible rank gives back.
    const uint32_t rang = ACalendriers.RangCalendrierVisible(ACalendrier);
    // A rank already chosen counts as no move, and the index is not set again.
    if (ACalendriers.CalendrierVisibleDeRang(rang) != ACalendrier || AObjet.ItemIndexCalendriers() == int32_t(rang))
        return false;
    AObjet.SetItemIndexCalendriers(int32_t(rang));
    return true;
}

QString InfoSemaineObjetDomaine(TBaseXiOV& ABase, int32_t ASemaine)
{
    // Weeks count from 1. Without the test, −1 would become 4294967295 in the unsigned cast.
    return ASemaine >= 1 ? TexteSemaineAvecDates(ABase, uint32_t(ASemaine)) : QString();
}

} // namespace orv
