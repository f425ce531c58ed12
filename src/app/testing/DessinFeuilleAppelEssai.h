#pragma once
// For the program tests: what the call sheet's attendance list draws amiss, read from its
// picture. Every place cell of a row in view shows at its centre the colour its place calls for
// (the kind of an absence that covers it, the list's normal colour on the course, its
// non-editable colour elsewhere), and every student's name stands out from its cell, so that a
// person sees who is listed and which places are marked.
//
//   const QStringList defauts = test::DefautsDessinFeuilleAppel(*feuille);
//   EXPECT_TRUE(defauts.isEmpty()) << defauts.join(QLatin1Char('\n')).toStdString();
//
// Threads: the user-interface thread only.

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "controls/socle/Couleurs.h"
#include "screens/appels/ecran/FicheAffichageFeuilleAppel.h"
#include "screens/appels/ecran/InfoColonneOVFeuilleAppel.h"
#include "screens/appels/tables/ModeleFeuilleAppel.h"

#include <QColor>
#include <QHash>
#include <QImage>
#include <QStringList>

#include <cstdlib>

namespace orv::test {

// A text stands out when this many of its pixels differ from the cell's fill by this much grey.
inline constexpr int PixelsNomLisible = 10;
inline constexpr int EcartGrisLisible = 80;
// The right of the name's cell that the row's box covers.
inline constexpr int LargeurCaseLigne = 20;

inline QStringList DefautsDessinFeuilleAppel(TFicheAffichageFeuilleAppel& AFeuille)
{
    QStringList defauts;
    TSXSkinListe& liste = *AFeuille.Liste();
    TOzMStringList& grille = *liste.Liste();
    const QImage image = liste.grab().toImage();
    const QRect vue = grille.viewport()->rect();
    const auto pixel = [&](const QPoint& APoint) { return image.pixel(grille.viewport()->mapTo(&liste, APoint)); };
    const TAffichageFeuilleAppel& table = AFeuille.Modele().Table();
    const TypeIntervalSemaineEtPlace& cours = table.IntervalCours();
    // The course's own places stand out from the others.
    if (liste.CouleurNonEditable() == grille.Color)
        defauts << QStringLiteral("the places outside the course take the course's colour");
    for (int32_t r = 1; r <= table.Count(); ++r) {
        const QRect nom = grille.CellRect(0, r);
        if (!vue.contains(nom))
            break;
        // The name's cell inside its lines, left of the row's box: its fill is its most frequent
        // colour, the name the pixels far from it.
        QHash<QRgb, int> couleurs;
        for (int y = nom.top() + 1; y < nom.bottom(); ++y)
            for (int x = nom.left() + 1; x < nom.right() - LargeurCaseLigne; ++x)
                ++couleurs[pixel({x, y})];
        QRgb fond = 0;
        for (auto it = couleurs.cbegin(); it != couleurs.cend(); ++it)
            if (it.value() > couleurs.value(fond))
                fond = it.key();
        int lisibles = 0;
        for (auto it = couleurs.cbegin(); it != couleurs.cend(); ++it)
            if (std::abs(qGray(it.key()) - qGray(fond)) >= EcartGrisLisible)
                lisibles += it.value();
        if (lisibles < PixelsNomLisible)
            defauts << QStringLiteral("row %1: the name \"%2\" does not stand out from its cell (%3)")
                           .arg(r)
                           .arg(table.Ligne(r)->Etudiant, QColor(fond).name());
        for (int32_t c = 1; c < grille.ColCount(); ++c) {
            const QRect cellule = grille.CellRect(c, r);
            if (!vue.contains(cellule))
                continue;
            TypeSemaineEtPlace p = table.Jour();
            if (c > 1)
                p.Avancer(uint32_t(c - 1));
            TypeIntervalSemaineEtPlace place;
            place.Du = place.Au = p;
            TypeAffichageIntervalAbsence absence;
            int32_t attendue = liste.CouleurNonEditable();
            if (table.TrouverPremiereAbsenceSurInterval(r, place, absence))
                attendue = absence.Reglee ? CouleurAbsenceJustifiee : CouleurAbsenceInjustifiee;
            else if (cours.Du <= p && p <= cours.Au)
                attendue = grille.Color;
            const QRgb vu = pixel(cellule.center());
            if ((vu & 0x00FFFFFF) != (QColorDeCouleur(attendue).rgb() & 0x00FFFFFF))
                defauts << QStringLiteral("row %1, place %2: %3 drawn, %4 expected")
                               .arg(r)
                               .arg(c - 1)
                               .arg(QColor(vu).name(), QColorDeCouleur(attendue).name());
        }
    }
    return defauts;
}

} // namespace orv::test
