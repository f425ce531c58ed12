#pragma once
// TBullesVisualisation: the two hints of a person's view panel (address, telephone row, e-mail):
// the one that tells a double click edits, and the one that tells the context menu's request.
// Each panel composes its labels' tooltips from them in ActualiserBulles, run on every change.

#include <QString>

#include <utility>

namespace orv {

class TBullesVisualisation
{
public:
    virtual ~TBullesVisualisation() = default;

    const QString& HintEdition() const { return FHintEdition; }
    void SetHintEdition(const QString& AValeur)
    {
        FHintEdition = AValeur;
        ActualiserBulles();
    }
    const QString& HintMenuContextuel() const { return FHintMenuContextuel; }
    void SetHintMenuContextuel(const QString& AValeur)
    {
        FHintMenuContextuel = AValeur;
        ActualiserBulles();
    }

protected:
    explicit TBullesVisualisation(QString AHintMenuContextuel = {}) : FHintMenuContextuel(std::move(AHintMenuContextuel)) {}
    virtual void ActualiserBulles() = 0;

    QString FHintEdition;
    QString FHintMenuContextuel;
};

} // namespace orv
