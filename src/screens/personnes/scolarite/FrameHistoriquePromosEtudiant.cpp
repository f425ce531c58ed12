/*
 * Draws a student's history as rows in one custom-painted widget held by a scroll box. The frame
 * owns the table; the panel keeps a reference to it and reads it row by row at each paint. A
 * change of student refills the table, then resizes the panel from the new row count, then asks
 * for a repaint. The panel's height comes from its font and the table, its width from the scroll
 * box, and AjusterPanneau brings the two together.
 */
#include "screens/personnes/scolarite/FrameHistoriquePromosEtudiant.h"

#include "controls/saisie/SXbsSkinScrollBox.h"
#include "controls/socle/CacheImages.h"
#include "platform/rtl/Possede.h"
#include "screens/personnes/scolarite/AffichageHistorique.h"

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>

namespace orv {

namespace {

constexpr int32_t KMargePromotion = 35;
constexpr int32_t KMargeSousPromotion = 70;
constexpr int32_t KEcartHautTexte = 2;
constexpr int32_t KBordFrame = 12;
constexpr int32_t KEcartLargeurPanneau = 6;

// The program's flat pictures stand on magenta, which is drawn as transparent.
QImage SansFondMagenta(const QImage& AImage)
{
    // The conversion gives four bytes a pixel, which the cast to uint32_t below relies on, and
    // working on a local image leaves the cached one as it was.
    QImage image = AImage.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* ligne = reinterpret_cast<uint32_t*>(image.scanLine(y));
        // The mask drops the alpha byte, so 0xFFFF00FF matches and becomes 0, fully transparent.
        for (int x = 0; x < image.width(); ++x)
            if ((ligne[x] & 0x00FFFFFFu) == 0x00FF00FFu)
                ligne[x] = 0;
    }
    return image;
}

// The drawing surface: one line a row of the table, its height the sum of the lines.
class TPanelHistorique : public QWidget
{
public:
    TPanelHistorique(QWidget* AParent, TAffichageHistorique& ATable)
        : QWidget(AParent), FTable(ATable),
          FFlecheVerte(SansFondMagenta(DonnerImageDepuisCache(QStringLiteral("FlecheProfEntrant")))),
          FFlecheRouge(SansFondMagenta(DonnerImageDepuisCache(QStringLiteral("FlecheSortie"))))
    {
        setObjectName(QStringLiteral("PanelHistorique"));
        setAutoFillBackground(true);
    }

    int32_t HauteurLigne() const { return QFontMetrics(font()).height() + 4; }
    int32_t HauteurTotale() const { return int32_t(FTable.NombreLignes()) * HauteurLigne(); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().window());
        const int32_t h = HauteurLigne();
        QFont normale = font();
        normale.setBold(false);
        QFont grasse = normale;
        grasse.setBold(true);
        TypeAffichageHistorique ligne;
        // Ranks start at 1 and the loop ends at the first one the table refuses, so an empty table
        // paints only the background.
        for (uint32_t i = 1; FTable.GetElementDeLigne(i, ligne); ++i) {
            const QRect r(0, int32_t(i - 1) * h, width(), h);
            const int32_t marge = MargeLigneHistorique(ligne);
            p.setFont(TAffichageHistorique::EstPromotion(ligne) ? grasse : normale);
            const QString texte = ligne.EstArticleDate ? ligne.StrDate : ligne.StrNomAAfficher;
            p.drawText(r.adjusted(marge, KEcartHautTexte, -marge, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine,
                       texte);
            if (!ligne.EstArticleDate && !ligne.EstAffectationALAnnee) {
                const QImage& fleche = ligne.EstEntree ? FFlecheVerte : FFlecheRouge;
                // The arrow ends where the text begins: with a margin of 35 and a picture 16 wide
                // it is drawn at x = 19.
                p.drawImage(QPoint(r.left() + marge - fleche.width(), r.top() + KEcartHautTexte), fleche);
            }
        }
    }

private:
    TAffichageHistorique& FTable;
    QImage FFlecheVerte;
    QImage FFlecheRouge;
};

} // namespace

int32_t MargeLigneHistorique(const TypeAffichageHistorique& ALigne)
{
    if (ALigne.EstArticleDate)
        return 0;
    if (TAffichageHistorique::EstPromotion(ALigne) || ALigne.HorsPromotion)
        return KMargePromotion;
    return KMargeSousPromotion;
}

TFrameHistoriquePromosEtudiant::TFrameHistoriquePromosEtudiant(QWidget* AProprietaire, IMondeAppartenancesEleve& AMonde,
                                                               uint32_t ANumeroEtudiant)
    : TSXSkinFrame(AProprietaire), FNumeroEtudiant(ANumeroEtudiant),
      FTableAffichage(FairePossede<TAffichageHistorique>(AMonde))
{
    setObjectName(QStringLiteral("FrameHistoriquePromosEtudiant"));
    FTableAffichage->Initialiser(FNumeroEtudiant);
    FScrollBoxHistorique = FairePossede<TSXbsSkinScrollBox>(this).release(); // owned by the frame
    FScrollBoxHistorique->setObjectName(QStringLiteral("ScrollBoxHistorique"));
    FScrollBoxHistorique->setFrameShape(QFrame::NoFrame);
    FScrollBoxHistorique->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    FScrollBoxHistorique->setWidgetResizable(false);
    FPanelHistorique = FairePossede<TPanelHistorique>(nullptr, *FTableAffichage).release();
    FScrollBoxHistorique->setWidget(FPanelHistorique); // the scroll box owns the panel from now on
    AjusterPanneau();
}

// Members are destroyed before the QWidget base deletes its children, so a panel left in the
// scroll box would outlive the table it refers to.
TFrameHistoriquePromosEtudiant::~TFrameHistoriquePromosEtudiant()
{
    // The panel paints from the table: it goes first.
    Possede<QWidget>(FScrollBoxHistorique->takeWidget()).reset();
}

void TFrameHistoriquePromosEtudiant::Actualiser(uint32_t ANumeroEtudiant)
{
    FNumeroEtudiant = ANumeroEtudiant;
    FTableAffichage->Initialiser(FNumeroEtudiant);
    AjusterPanneau();
    // A new student with as many rows leaves the panel's size unchanged, and the resize alone
    // would then not repaint it.
    FPanelHistorique->update();
}

int32_t TFrameHistoriquePromosEtudiant::HauteurLigne() const
{
    // The cast holds because FPanelHistorique is set only in the constructor, to a
    // TPanelHistorique.
    return static_cast<const TPanelHistorique*>(FPanelHistorique)->HauteurLigne();
}

int32_t TFrameHistoriquePromosEtudiant::HauteurPanneau() const
{
    return static_cast<const TPanelHistorique*>(FPanelHistorique)->HauteurTotale();
}

void TFrameHistoriquePromosEtudiant::AjusterPanneau()
{
    const int32_t largeur = std::max(0, FScrollBoxHistorique->width() - KEcartLargeurPanneau);
    FPanelHistorique->resize(largeur, HauteurPanneau());
}

void TFrameHistoriquePromosEtudiant::Retailler(int32_t AHauteurMax)
{
    // Ten rows of 17 want 182: a limit of 300 gives 182, a limit of 150 gives 150 and the rest is
    // scrolled.
    const int32_t voulue = HauteurPanneau() + KBordFrame;
    resize(width(), AHauteurMax <= 0 ? 0 : std::min(voulue, AHauteurMax));
    // Qt sends no resize event for an unchanged size and delays it while the frame is hidden, so
    // the panel is fitted here too.
    AjusterPanneau();
}

void TFrameHistoriquePromosEtudiant::resizeEvent(QResizeEvent* AEvenement)
{
    TSXSkinFrame::resizeEvent(AEvenement);
    // The scroll box takes its new width first, since AjusterPanneau reads it.
    FScrollBoxHistorique->setGeometry(rect());
    AjusterPanneau();
}

} // namespace orv
