#pragma once
// For the program tests that act on a display the main window shows: the program moved to the
// display of that address, the calls that compose it run, and its primary list as the list
// screen's class (null when the display shows no such list).
//
//   auto* liste = test::AfficherListeProgrammeEssai<TFicheListeProfesseur>(QStringLiteral("PLANNINGS.PROFESSEURS.LISTE"));
//   TSXCompositionAffichage* c = test::MontrerAdresseProgrammeEssai(app->EcranPrincipal(), adresse);

#include "display/composition/SXCompositionAffichage.h"
#include "display/moteur/AccesMoteursAffichage.h"

#include <QCoreApplication>
#include <QString>
#include <QWidget>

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

// The main window at the size of the tests' screen, shown, moved to the display at that address
// as a click on its button does; the composition that shows it (null without a window or an
// engine).
inline TSXCompositionAffichage* MontrerAdresseProgrammeEssai(QWidget* AFenetrePrincipale, const QString& AAdresse)
{
    const IPtr<IMoteurAffichage> moteur = DonnerMoteurAffichage();
    if (!AFenetrePrincipale || !moteur)
        return nullptr;
    AFenetrePrincipale->resize(1280, 1024);
    AFenetrePrincipale->show();
    (void)moteur->PermuterSurAdresse(AAdresse, true);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return moteur->GetCompositionAffichage();
}

} // namespace orv::test
