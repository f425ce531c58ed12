#include "presentation/cellules/ListeSkinneeCatalogue.h"

#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"

namespace orv {

void TListeSkinneeCatalogue::DefinirVisible(bool AVisible)
{
    FListe.setVisible(AVisible);
}

bool TListeSkinneeCatalogue::AColonne(const QString& ANom) const
{
    return FListe.NumeroColonneParNom(ANom) >= 0;
}

int32_t TListeSkinneeCatalogue::PositionOrdreColonneParNom(const QString& ANom) const
{
    return FListe.Liste() ? FListe.Liste()->PositionOrdreColonneParNom(ANom) : -1;
}

void TListeSkinneeCatalogue::ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur)
{
    if (FListe.Liste())
        FListe.Liste()->ModifierLargeurColonneParNom(ANom, ALargeur);
}

void TListeSkinneeCatalogue::DeplacerColonneParNom(const QString& ANom, int32_t APosition)
{
    if (FListe.Liste())
        FListe.Liste()->DeplacerColonneParNom(ANom, APosition);
}

void TListeSkinneeCatalogue::AutoriserColonneParNom(const QString& ANom, bool AValeur)
{
    if (FListe.Liste())
        FListe.Liste()->AutoriserColonneParNom(ANom, AValeur);
}

void TListeSkinneeCatalogue::AfficherColonneParNom(const QString& ANom, bool AValeur)
{
    FListe.AfficherColonneParNom(ANom, AValeur);
}

void TListeSkinneeCatalogue::RendreColonneEditableParNom(const QString& ANom, bool AValeur)
{
    if (FListe.Liste())
        FListe.Liste()->RendreColonneEditableParNom(ANom, AValeur);
}

bool TListeSkinneeCatalogue::ColonneAfficheeParNom(const QString& ANom) const
{
    return FListe.Liste() && FListe.Liste()->ColonneAfficheeParNom(ANom);
}

void TListeSkinneeCatalogue::DefinirColonneTri(const QString& ANom)
{
    FListe.DefinirColonneTri(1, ANom);
}

} // namespace orv
