#pragma once
// For the program tests that act on a display the main window shows: the program moved to the
// display of that address, the calls that compose it run, and its primary list as the list
// screen's class (null when the display shows no such list).
//
//   auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"

#include <QCoreApplication>
#include <QString>

namespace orv::test {

template <class TListe>
TListe* AfficherListeProgrammeEssai(const QString& AAdresse)
{
    IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!moteur)
        return nullptr;
    (void)moteur->PermuterSurAdresse(AAdresse, false);
    // The display asked, then the idle pass (a zero timer): after a change of the base or of the
    // columns it brings the display tree up to date and may ask the display again. Both are run
    // here, before the test works on the list: left pending, they would run inside the loop of
    // the first modal window the test opens from the list, and free the list under it.
    for (int passe = 0; passe < 2; ++passe) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents();
    TSXCompositionAffichage* composition = moteur->GetCompositionAffichage();
    return composition ? dynamic_cast<TListe*>(composition->ListePrimaire()) : nullptr;
}

} // namespace orv::test
