#pragma once
// The limits, sizes and colours of the free-room screen, with their defaults.

#include <QColor>

#include <array>
#include <cstdint>

namespace orv {

struct TReglagesEcranSallesLibres
{
    // PlaceChoisie when no place is chosen.
    uint32_t PlaceNonChoisie = 5000;
    // Added to the sort value of an unticked room under the sort by ticking (2^30 - 1).
    int32_t DecalageSalleNonCochee = 1073741823;
    // The width the frame needs, by the width class 1 to 7 of the screen.
    std::array<int32_t, 7> LargeursNecessaires{400, 540, 700, 850, 900, 900, 900};

    // The place grid.
    int32_t LargeurColonneGrille = 60;
    int32_t HauteurLigneGrille = 16;
    int32_t LargeurTitresLignes = 44;
    int32_t HauteurTitresColonnes = 18;
    QColor FondChoisiComplet = QColor(255, 0, 0);
    QColor FondChoisiIncomplet = QColor(255, 255, 0);
    QColor FondCoursActuel = QColor(167, 49, 46);
    QColor FondDiagnostic = QColor(0, 255, 255);
    QColor FondDiagnosticCouvert = QColor(166, 202, 240);
    QColor FondLibre = QColor(255, 255, 255);
    QColor FondCouvertParUnDebut = QColor(225, 225, 225);
    QColor FondGrille = QColor(240, 240, 240);

    // The room list: the four left columns (tick, name, access, capacity), the weeks column.
    std::array<int32_t, 4> LargeursColonnesSalles{15, 90, 30, 25};
    int32_t LargeurSemaines = 475;
    int32_t HauteurLigneListe = 18;
    QColor SemainesNonCochees = QColor(194, 192, 70);
    QColor SemainesCumul = QColor(252, 250, 133);
    QColor SemainesCours = QColor(144, 251, 144);
    QColor FondSemainesCours = QColor(147, 183, 255);
    QColor FondNonEditable = QColor(236, 233, 216);
    QColor TexteNonPermutable = QColor(192, 192, 192);
};

} // namespace orv
