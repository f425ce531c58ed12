/*
 * Names a report dialog from its description: the unit gives the shell its object name and forms
 * the two translation keys, the caption being set once at construction and the page title looked
 * up at each call.
 */
#include "screens/impression/rapports/FicheImpRapport.h"

#include "runtime/traduction/TxtOuDefaut.h"

#include <utility>

namespace orv {

namespace {

QString CleRapport(const TDescriptionFicheRapport& ADescription, const char* ASuffixe)
{
    return QStringLiteral("Ecr") + ADescription.Unite + QString::fromLatin1(ASuffixe);
}

} // namespace

TFicheImpRapport::TFicheImpRapport(IMondeImpressionRapport& AMonde, TDescriptionFicheRapport ADescription,
                                   QWidget* AProprietaire)
    : TFicheImpressionSansColonnes(AMonde,
                                   {QStringLiteral("Fiche") + ADescription.Unite, ADescription.Hauteur,
                                    ADescription.TailleFontMin, ADescription.LignesFixes},
                                   AProprietaire),
      FRapport(std::move(ADescription))
{
    // Reads FRapport because ADescription has been moved from by now; the base took its values
    // earlier, while it was still whole.
    const QString cle = CleRapport(FRapport, "TitreFenetre");
    SetCaption(TxtOuDefaut(cle, FRapport.TitreFenetre));
}

QString TFicheImpRapport::TitrePage() const
{
    const QString cle = CleRapport(FRapport, "TitrePage");
    return TxtOuDefaut(cle, FRapport.TitrePage);
}

} // namespace orv
