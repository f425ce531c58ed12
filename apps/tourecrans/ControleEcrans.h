#pragma once
// What the screen tour checks on each display once it is shown, besides the frames it notes:
//   - the primary list frame and its lists are shown with a size, and the list has rows when
//     the open base holds what it lists ("!! LISTE PRIMAIRE CACHÉE", "!! LISTE PRIMAIRE VIDE");
//   - the display frame is shown with a size ("!! AFFICHAGE CACHÉ");
//   - no count label under a list cuts its text ("!! COMPTEUR COUPÉ");
//   - a list screen that shows the eye of the user's data filter shows it ("!! OEIL ABSENT");
//   - no list draws the internal name of one of its columns as its title ("!! TITRE INTERNE");
//   - no picture the screens asked for is missing from the program's resources, so that none
//     draws the placeholder ("!! IMAGE ABSENTE");
//   - no picture button shows a state cell narrower than 8 pixels ("!! BOUTON IMAGE ÉTROIT").
// Each failure is noted once per display and kind.
//
//   TControleEcrans inspection;
//   contexte.ApresAffichage = [&](const QString& A) { inspection.Inspecter(A, *composition); };
//
// Threads: the user-interface thread only.

#include <QString>
#include <QStringList>

namespace orv {

class TBaseXiOV;
class TSXCompositionAffichage;

class TControleEcrans
{
public:
    // The pictures found missing before the first display (the main window's) are told as
    // found at start-up.
    TControleEcrans();

    // The checks of the display at AAdresse, over the open base (the row counts are not checked
    // without one).
    void Inspecter(const QString& AAdresse, const TSXCompositionAffichage& AComposition, TBaseXiOV* ABase);

    QStringList Echecs;
};

} // namespace orv
