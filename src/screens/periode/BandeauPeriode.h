#pragma once
// The title strip of a display over a span of working days: the display's title, then "du" and
// the box of the first day, "au" and the box of the last day, in a row on the strip. The boxes
// are named "ComboDateDebut" and "ComboDateFin"; PeriodeComboDate.h fills and reads them.
//
//   FBandeau = CreerBandeauPeriode(*panneauTitre, titre, Txt_(u"...Du"), Txt_(u"...Au"));
//   EcrireBandeauEnBlanc(FBandeau, 13);                  // over a coloured title band
//   DisposerBandeauPeriode(FBandeau, 11, 5, 200, 20);    // from the screen's layout
//
// Threads: the user-interface thread only.

#include <cstdint>

class QLabel;
class QString;
class QWidget;

namespace orv {

class TSXbsSkinComboBox;

struct TBandeauPeriode
{
    QLabel* Titre = nullptr;
    QLabel* Du = nullptr;
    TSXbsSkinComboBox* Debut = nullptr;
    QLabel* Au = nullptr;
    TSXbsSkinComboBox* Fin = nullptr;
};

// The strip's labels and boxes made on AParent, which owns them.
TBandeauPeriode CreerBandeauPeriode(QWidget& AParent, const QString& ATitre, const QString& ADu, const QString& AAu);

// The three texts in white bold Arial of that pixel size, the band showing through them.
void EcrireBandeauEnBlanc(const TBandeauPeriode& ABandeau, int32_t ATaillePolice);

// Each text as wide as it needs: the title at AGaucheTitre, "du" AEcartDu after it, each box of
// that size 2 pixels after its label, "au" 5 pixels after the first box.
void DisposerBandeauPeriode(const TBandeauPeriode& ABandeau, int32_t AGaucheTitre, int32_t AEcartDu,
                            int32_t ALargeurCombo, int32_t AHauteurCombo);

} // namespace orv
