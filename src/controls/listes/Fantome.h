#pragma once
// The ghost: a borderless label window that stays on top, follows the mouse while a list row is
// dragged, shows a column-title hint as a speech bubble, and serves other grids as a drag label.
// Its text is the window title.

#include "platform/rtl/Possede.h"

#include <QWidget>

#include <memory>

class QFont;
class QFontMetrics;
class QRegion;

namespace orv {

class TFantome : public QWidget
{
public:
    explicit TFantome(QWidget* AParent = nullptr);

    bool PourHint = false;      // plain hint look
    bool PourOzMHint = false;   // speech-bubble title hint
    bool PourListe = false;     // placed at the point rather than above it
    bool SurSXSkinListe = false; // skinned look, placed on the nearest monitor
    bool InverserBulle = false; // tail on the right, bubble to the left of the point
    bool NeedCalcRgn = true;
    bool BottomFixe = false;    // a growing bubble keeps its bottom edge

    QString Texte() const { return windowTitle(); }
    void SetTexte(const QString& ATexte);
    int32_t Couleur() const { return FCouleur; }
    void SetCouleur(int32_t ACouleur);
    int32_t CouleurPolice() const { return FCouleurPolice; }
    void SetCouleurPolice(int32_t ACouleur);

    // Places the ghost for a screen point; AAjuster keeps it inside the monitor and flips a
    // bubble that would pass its right edge.
    void Positionner(const QPoint& APoint, bool AAjuster);
    // At the screen point, yellow with black text when the client point lies in the list's
    // (0, 0, width, height), red with white text outside (the deletion cue).
    void SuivreSouris(const QPoint& APointEcran, const QPoint& APointClient, int ALargeur, int AHauteur);

    // The window shape for a size.
    static QRegion Region(int ALargeur, int AHauteur, bool APourOzMHint, bool AInverserBulle);
    static int Rayon(int ALargeur, int AHauteur);

protected:
    void paintEvent(QPaintEvent* AEvent) override;
    void resizeEvent(QResizeEvent* AEvent) override;

private:
    void AppliquerRegion();
    int32_t FCouleur = 0x00C8D0D4;
    int32_t FCouleurPolice = 0;
};

// A ghost for a grid: caption "Sélection", white on the skinned list, else yellow, ABas - AHaut high.
Possede<TFantome> CreerFantomeSelection(int ABas, int AHaut, const QFont& APolice, bool ASurSXSkinListe);
// Hides and frees the ghost and clears the reference.
void LibererFantome(Possede<TFantome>& AFantome);
// The widest line of the text (lines split at CR LF).
int LargeurMaxLignes(const QFontMetrics& AMetriques, const QString& ATexte);

} // namespace orv
