/*
 * Resolves hint display by storing an explicit choice as a dynamic property on the widget and
 * walking up the parents until one holds a valid value, so nothing is cached and a reparented
 * control follows its new ancestors at once.
 */
#include "controls/anciens/AffichageBulles.h"

#include <QString>
#include <QVariant>
#include <QWidget>

namespace orv {

namespace {

// Where a control keeps the value it states (absent: it follows its ancestors).
constexpr char ProprieteShowHint[] = "orvShowHint";

} // namespace

void DefinirShowHint(QWidget& AControle, bool AValeur)
{
    AControle.setProperty(ProprieteShowHint, AValeur);
}

void OublierShowHint(QWidget& AControle)
{
    // Setting an invalid QVariant removes a dynamic property, so the walk passes over this control
    // again.
    AControle.setProperty(ProprieteShowHint, QVariant());
}

bool ShowHintEffectif(const QWidget& AControle)
{
    for (const QWidget* w = &AControle; w; w = w->parentWidget()) {
        const QVariant valeur = w->property(ProprieteShowHint);
        if (valeur.isValid())
            return valeur.toBool();
    }
    return false;
}

bool LireProprieteStockee(QWidget& AControle, const QString& ANom, const QVariant& AValeur)
{
    const bool showHint = ANom.compare(QLatin1String("ShowHint"), Qt::CaseInsensitive) == 0 ||
                          ANom.compare(QLatin1String("ShowHints"), Qt::CaseInsensitive) == 0;
    if (!showHint || AValeur.typeId() != QMetaType::Bool)
        return false;
    DefinirShowHint(AControle, AValeur.toBool());
    return true;
}

} // namespace orv
