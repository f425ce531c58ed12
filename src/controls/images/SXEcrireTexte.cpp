/*
 * Draws text through DessinerTexteDansRect and prepares strings for display by measuring them with
 * the caller's font metrics. Truncate shortens its argument in place and cuts at the end, while
 * TruncatePath returns a new string and cuts in the middle, keeping the root.
 */
#include "controls/images/SXEcrireTexte.h"

#include "controls/socle/DessinTexte.h"

#include <QFontMetrics>
#include <QRect>

namespace orv {

void TSXEcrireTexte::AfficherChaineDansCanvas(TCanevas& ACanevas, const QRect& ARect, const QString& ATexte,
                                              uint32_t AFormat)
{
    DessinerTexteDansRect(ACanevas, ARect, ATexte, AFormat);
}

QString TSXEcrireTexte::DoublerEperluette(const QString& ACaption)
{
    QString r = ACaption;
    return r.replace(QStringLiteral("&"), QStringLiteral("&&"));
}

void TSXEcrireTexte::Truncate(QString& AChaine, const QFontMetrics* AMetriques, int ATaille, const QString& ASuffixe)
{
    if (AChaine.isEmpty() || !AMetriques)
        return;
    if (ATaille <= 0) {
        AChaine.clear();
        return;
    }
    // A text that already fits keeps its end.
    if (AMetriques->horizontalAdvance(AChaine) < ATaille)
        return;
    QString reste = AChaine;
    do
        reste.chop(1);
    while (!reste.isEmpty() && AMetriques->horizontalAdvance(reste + ASuffixe) >= ATaille);
    if (!reste.isEmpty())
        AChaine = reste + ASuffixe;
}

QString TSXEcrireTexte::TruncatePath(const QString& AChemin, const QFontMetrics* AMetriques, int ATaille)
{
    if (!AMetriques || AMetriques->horizontalAdvance(AChemin) <= ATaille)
        return AChemin;
    const auto tientDans = [&](const QString& c) { return AMetriques->horizontalAdvance(c) <= ATaille; };
    // The root: up to the first backslash, or the third for a network path.
    qsizetype finRacine = -1;
    const int barresRacine = AChemin.startsWith(u'\\') ? 3 : 1;
    for (int n = 0; n < barresRacine; ++n) {
        finRacine = AChemin.indexOf(u'\\', finRacine + 1);
        if (finRacine < 0)
            return AChemin;
    }
    // The root keeps its last backslash: 3 characters for "C:\", 6 for "\\srv\".
    ++finRacine;
    const qsizetype derniere = AChemin.lastIndexOf(u'\\');
    const qsizetype avantDerniere = derniere > 0 ? AChemin.lastIndexOf(u'\\', derniere - 1) : -1;
    qsizetype points;
    QString c;
    // The dots replace the three characters before the last but one backslash, or before the last
    // one if that would cut into the root. "C:\Documents\Travail\notes.txt" becomes
    // "C:\Docume...\Travail\notes.txt", no shorter yet in characters.
    if (avantDerniere - 3 >= finRacine)
        points = avantDerniere - 3;
    else if (derniere - 3 >= finRacine)
        points = derniere - 3;
    else
        return AChemin;
    c = AChemin.left(points) + QStringLiteral("...") + AChemin.mid(points + 3);
    // Characters before the dots go first, back to the root; only then are those after the dots
    // removed.
    while (!tientDans(c) && points > finRacine) {
        c.remove(points - 1, 1);
        --points;
    }
    while (!tientDans(c) && points + 3 < c.size()) {
        c.remove(points + 3, 1);
    }
    return c;
}

} // namespace orv
