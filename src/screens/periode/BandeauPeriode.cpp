/*
 * Creates, paints and places the five widgets of a strip, passed around as plain pointers in a
 * TBandeauPeriode. The parent widget owns them, so the struct can be copied but must not be used
 * once the parent is gone. Placing measures the labels, so it has to come after their texts and
 * font are set.
 */
#include "screens/periode/BandeauPeriode.h"

#include "controls/saisie/SXbsSkinComboBox.h"
#include "platform/rtl/Possede.h"

#include <QFont>
#include <QLabel>
#include <QPalette>

namespace orv {

TBandeauPeriode CreerBandeauPeriode(QWidget& AParent, const QString& ATitre, const QString& ADu, const QString& AAu)
{
    TBandeauPeriode b;
    b.Titre = new QLabel(ATitre, &AParent);
    b.Du = new QLabel(ADu, &AParent);
    b.Debut = FairePossede<TSXbsSkinComboBox>(&AParent).release(); // owned by the parent
    b.Debut->setObjectName(QStringLiteral("ComboDateDebut"));
    b.Au = new QLabel(AAu, &AParent);
    b.Fin = FairePossede<TSXbsSkinComboBox>(&AParent).release(); // owned by the parent
    b.Fin->setObjectName(QStringLiteral("ComboDateFin"));
    return b;
}

void EcrireBandeauEnBlanc(const TBandeauPeriode& ABandeau, int32_t ATaillePolice)
{
    for (QLabel* l : {ABandeau.Titre, ABandeau.Du, ABandeau.Au}) {
        QFont f(QStringLiteral("Arial"));
        f.setPixelSize(ATaillePolice);
        f.setBold(true);
        l->setFont(f);
        QPalette palette = l->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        l->setPalette(palette);
        l->setAutoFillBackground(false);
    }
}

// Works from left to right, each x taken from the widget before it, so a label is adjusted before
// its width is read. With a title 100 wide at 11 and AEcartDu 5, the next label lands at 116.
void DisposerBandeauPeriode(const TBandeauPeriode& B, int32_t AGaucheTitre, int32_t AEcartDu, int32_t ALargeurCombo,
                            int32_t AHauteurCombo)
{
    B.Titre->adjustSize();
    B.Titre->move(AGaucheTitre, 5);
    B.Du->adjustSize();
    B.Du->move(B.Titre->x() + B.Titre->width() + AEcartDu, 5);
    B.Debut->setGeometry(B.Du->x() + B.Du->width() + 2, 3, ALargeurCombo, AHauteurCombo);
    B.Au->adjustSize();
    B.Au->move(B.Debut->x() + B.Debut->width() + 5, 5);
    B.Fin->setGeometry(B.Au->x() + B.Au->width() + 5, 3, ALargeurCombo, AHauteurCombo);
}

} // namespace orv
