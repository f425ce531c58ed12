// The column widths and row heights a list's form stores with its other settings.

#include "controls/listes/OzMCustomAbstractList.h"

#include "core/proprietes/Proprietes.h"

namespace orv {

namespace {

const QString KLargeurs = QStringLiteral("ColWidths");
const QString KHauteurs = QStringLiteral("RowHeights");

QString Chemin(const QString& APrefixe, const QString& ANom)
{
    return APrefixe.isEmpty() ? ANom : APrefixe + QLatin1Char('.') + ANom;
}

} // namespace

void TOzMCustomAbstractList::EcrireExtents(TProprietes& AProps, const QString& APrefixe,
                                           const TOzMCustomAbstractList* AAncetre) const
{
    // A table that is absent holds only defaults: nothing to store. One equal to the ancestor's
    // is stored by the ancestor's form already.
    auto ecrire = [&](const std::vector<int32_t>& ATable, const std::vector<int32_t>* AAncetreTable, const QString& ANom) {
        if (ATable.empty() || (AAncetreTable && *AAncetreTable == ATable))
            return;
        AProps.AffecterIntegers(Chemin(APrefixe, ANom), QList<int32_t>(ATable.begin(), ATable.end()));
    };
    ecrire(FLargeurs, AAncetre ? &AAncetre->FLargeurs : nullptr, KLargeurs);
    ecrire(FHauteurs, AAncetre ? &AAncetre->FHauteurs : nullptr, KHauteurs);
}

void TOzMCustomAbstractList::LireExtents(const TProprietes& AProps, const QString& APrefixe)
{
    const QList<int32_t> largeurs = AProps.GetIntegers(Chemin(APrefixe, KLargeurs), {});
    for (int32_t i = 0; i < largeurs.size() && i < FColCount; ++i)
        SetColWidths(i, largeurs[i]);
    const QList<int32_t> hauteurs = AProps.GetIntegers(Chemin(APrefixe, KHauteurs), {});
    for (int32_t i = 0; i < hauteurs.size() && i < FRowCount; ++i)
        SetRowHeights(i, hauteurs[i]);
}

} // namespace orv
