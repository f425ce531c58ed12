/*
 * Builds a small form with four captions, four value labels and one button, placed by hand from a
 * table of pixel sizes. The constructor creates the widgets and leaves the values blank;
 * SetInformations then stores a copy of the criteria and writes them into the labels, so it comes
 * before Executer, which only shows the form. The request's number is kept with the criteria but
 * not displayed. resizeEvent enforces the minimum size and stretches the families' label.
 */
#include "screens/demandes/criteres/FicheDetailDemandeCriteres.h"

#include "controls/boutons/SXbsSkinButton.h"
#include "platform/rtl/Possede.h"
#include "runtime/traduction/Dictionnaire.h"

#include <QLabel>
#include <QResizeEvent>

#include <algorithm>
#include <memory>

namespace orv {

namespace {

// The layout of the dialog, in pixels.
struct TMiseEnPageCriteres
{
    int LargeurMinimale = 200;
    int HauteurMinimale = 120;
    int Bord = 10;
    int LargeurLibelle = 70;
    int HauteurLigne = 18;
    int HauteurFamilles = 60;
    int LargeurInitiale = 320;
    int LargeurBouton = 90;
    int HauteurBouton = 26;
    // The families' value ends this far from the form's right edge.
    int MargeDroiteFamilles = 10;
};

// Default construction works for this constant because each field of the structure has its own
// initialiser; a field added without one would no longer compile.
constexpr TMiseEnPageCriteres KPageCriteres;

} // namespace

TTFicheDetailDemandeCriteres::TTFicheDetailDemandeCriteres(QWidget* AParent) : TSXSkinFormArrondie(AParent)
{
    setObjectName(QStringLiteral("TFicheDetailDemandeCriteres"));
    SetCaption(QStringLiteral("Critères de la demande"));
    SetAide(false);
    SetMaximiser(false);
    QWidget* client = Client();
    const auto creer = [client](const char* ANom, const QString& ATexte) {
        auto* l = FairePossede<QLabel>(ATexte, client).release(); // owned by the client area
        l->setObjectName(QString::fromLatin1(ANom));
        return l;
    };
    FLblCapacite = creer("lblCapacite", QStringLiteral("Capacité:"));
    FLblSalles = creer("lblSalles", QStringLiteral("Salles:"));
    FLblSite = creer("lblSite", QStringLiteral("Site:"));
    FLblFamille = creer("lblFamille", QStringLiteral("Familles:"));
    FLblCapaciteValeur = creer("lblCapaciteValeur", QString());
    FLblSalleValeur = creer("lblSalleValeur", QString());
    FLblSiteValeur = creer("lblSiteValeur", QString());
    FLblFamilleValeur = creer("lblFamilleValeur", QString());
    FLblSalleValeur->setWordWrap(true);
    FLblFamilleValeur->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    const QLabel* libelles[] = {FLblCapacite, FLblSalles, FLblSite, FLblFamille};
    QLabel* valeurs[] = {FLblCapaciteValeur, FLblSalleValeur, FLblSiteValeur, FLblFamilleValeur};
    // Values start at x = 2 × 10 + 70 = 90 and are 320 - 90 - 10 = 220 wide. The rows' tops are
    // 10, 33, 56 and 79: each row moves down by its height plus half a margin.
    int haut = KPageCriteres.Bord;
    const int gaucheValeur = 2 * KPageCriteres.Bord + KPageCriteres.LargeurLibelle;
    const int largeurValeur = KPageCriteres.LargeurInitiale - gaucheValeur - KPageCriteres.Bord;
    for (size_t i = 0; i < 4; ++i) {
        // Only the value of the last row, the families, is 60 high, so that several lines fit; its
        // caption keeps the normal row height.
        const int hauteur = i == 3 ? KPageCriteres.HauteurFamilles : KPageCriteres.HauteurLigne;
        const_cast<QLabel*>(libelles[i])->setGeometry(KPageCriteres.Bord, haut, KPageCriteres.LargeurLibelle,
                                                      KPageCriteres.HauteurLigne);
        valeurs[i]->setGeometry(gaucheValeur, haut, largeurValeur, hauteur);
        haut += hauteur + KPageCriteres.Bord / 2;
    }
    FBtnValider = FairePossede<TSXbsSkinButton>(client).release(); // owned by the client area
    FBtnValider->setObjectName(QStringLiteral("btnBtnValider"));
    FBtnValider->SetCaption(Txt_(u"SupConstValider"));
    // Hiding does not destroy the form, so the caller's object remains valid after Executer and
    // its labels can still be read.
    FBtnValider->OnClick = [this] { hide(); };
    FBtnValider->setGeometry(KPageCriteres.LargeurInitiale - KPageCriteres.Bord - KPageCriteres.LargeurBouton,
                             haut + KPageCriteres.Bord, KPageCriteres.LargeurBouton, KPageCriteres.HauteurBouton);
    setMinimumSize(KPageCriteres.LargeurMinimale, KPageCriteres.HauteurMinimale);
    // The sizes above are those of the client area, so what the form adds around it (form size
    // minus client size) is added back. The button's top is 144 + 10 = 154 and its height 26,
    // which gives a client height of 180 + 10 = 190.
    resize(KPageCriteres.LargeurInitiale + width() - client->width(),
           FBtnValider->geometry().bottom() + 1 + KPageCriteres.Bord + height() - client->height());
}

void TTFicheDetailDemandeCriteres::SetInformations(const TCriteresDemande& ACriteres)
{
    FCriteres = ACriteres;
    ActualiserAffichage();
}

// Rewrites each value from FCriteres, so nothing of an earlier request remains: an empty list or
// site clears its label, while a capacity of zero is shown as "0".
void TTFicheDetailDemandeCriteres::ActualiserAffichage()
{
    FLblCapaciteValeur->setText(QString::number(FCriteres.Effectif));
    FLblFamilleValeur->setText(FCriteres.SousFamilles.join(QStringLiteral("\r\n")));
    FLblSalleValeur->setText(FCriteres.Salles.join(QStringLiteral(", ")));
    FLblSiteValeur->setText(FCriteres.Site);
}

void TTFicheDetailDemandeCriteres::Executer() { Afficher(); }

void TTFicheDetailDemandeCriteres::resizeEvent(QResizeEvent* AEvent)
{
    // Never smaller than the minimum; the families' value follows the width.
    if (width() < KPageCriteres.LargeurMinimale || height() < KPageCriteres.HauteurMinimale) {
        // Each dimension is corrected separately: 150 × 300 becomes 200 × 300. This resize brings
        // its own event, which does the rest of the work at the corrected size, hence the return.
        resize(std::max(width(), KPageCriteres.LargeurMinimale), std::max(height(), KPageCriteres.HauteurMinimale));
        return;
    }
    TSXSkinFormArrondie::resizeEvent(AEvent);
    // The pointer is null until the constructor has created the label. At a width of 400 the label
    // gets 400 - 90 - 10 = 300 pixels; the lower bound of zero prevents a negative width.
    if (FLblFamilleValeur)
        FLblFamilleValeur->resize(std::max(0, width() - FLblFamilleValeur->x() - KPageCriteres.MargeDroiteFamilles),
                                  FLblFamilleValeur->height());
}

} // namespace orv
