#pragma once
// Strings drawn in a rectangle and shortened to a width.

#include <QString>

class QFontMetrics;
class QRect;

namespace orv {

class TCanevas;

class TSXEcrireTexte
{
public:
    // As DessinerTexteDansRect: a centred text too wide is drawn from the left, 3 pixels in.
    static void AfficherChaineDansCanvas(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte, uint32_t AFormat);
    // Every "&" doubled, so that a caption shows it rather than underlining the next letter.
    static QString DoublerEperluette(const QString& ACaption);
    // Removes characters from the end, the suffix appended, until the text is narrower than
    // ATaille. Nothing without metrics or for an empty text; an empty text when ATaille <= 0;
    // the text unchanged when even one character with the suffix is too wide.
    static void Truncate(QString& AChaine, const QFontMetrics* AMetriques, int ATaille, const QString& ASuffixe);
    // A path that fits: "..." in place of the folders before the last ones, then fewer
    // characters around it.
    static QString TruncatePath(const QString& AChemin, const QFontMetrics* AMetriques, int ATaille);
};

} // namespace orv
