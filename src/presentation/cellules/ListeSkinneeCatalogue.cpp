/*
 * Forwards the catalogue's by-name column calls to a skinned list, and carries the user's column
 * order and widths back into the catalogue. The list is held by a QPointer, which becomes null
 * when the list is destroyed, so every forwarding method tests it first. Calls that go to the
 * inner Liste() test that as well. Catalogue lookups work in two steps: a successful search makes
 * an entry current, then Courant() reads or changes it.
 */
#include "presentation/cellules/ListeSkinneeCatalogue.h"

#include "controls/listes/InfoColonne.h"
#include "controls/listes/OzMStringList.h"
#include "controls/listeskinnee/SXSkinListe.h"
#include "presentation/colonnes/CatalogueColonnes.h"

#include <algorithm>

namespace orv {

TypeInfosColonne InfosColonneDuCatalogue(TCatalogueColonnes* ACatalogue, TypeEnumereListe AListe, const QString& ANom)
{
    // Courant() is read only after a successful search, and returned by value, so later searches
    // do not alter the caller's entry.
    if (ACatalogue && ACatalogue->ChercherInfosColonneParNom(AListe, ANom))
        return ACatalogue->Courant();
    TypeInfosColonne infos;
    infos.Liste = AListe;
    infos.NomColonne = ANom;
    return infos;
}

// Keeps a pointer without taking ownership; destroying this object leaves the list alone.
TListeSkinneeCatalogue::TListeSkinneeCatalogue(TSXSkinListe& AListe) : FListe(&AListe) {}

TListeSkinneeCatalogue::~TListeSkinneeCatalogue() = default;

void TListeSkinneeCatalogue::DefinirVisible(bool AVisible)
{
    if (FListe)
        FListe->setVisible(AVisible);
}

bool TListeSkinneeCatalogue::AColonne(const QString& ANom) const
{
    return FListe && FListe->NumeroColonneParNom(ANom) >= 0;
}

int32_t TListeSkinneeCatalogue::PositionOrdreColonneParNom(const QString& ANom) const
{
    // Without a list the answer is -1, so callers need no separate test for a freed one.
    return FListe && FListe->Liste() ? FListe->Liste()->PositionOrdreColonneParNom(ANom) : -1;
}

void TListeSkinneeCatalogue::ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur)
{
    if (FListe && FListe->Liste())
        FListe->Liste()->ModifierLargeurColonneParNom(ANom, ALargeur);
}

void TListeSkinneeCatalogue::DeplacerColonneParNom(const QString& ANom, int32_t APosition)
{
    if (FListe && FListe->Liste())
        FListe->Liste()->DeplacerColonneParNom(ANom, APosition);
}

void TListeSkinneeCatalogue::AutoriserColonneParNom(const QString& ANom, bool AValeur)
{
    if (FListe && FListe->Liste())
        FListe->Liste()->AutoriserColonneParNom(ANom, AValeur);
}

void TListeSkinneeCatalogue::AfficherColonneParNom(const QString& ANom, bool AValeur)
{
    if (FListe)
        FListe->AfficherColonneParNom(ANom, AValeur);
}

void TListeSkinneeCatalogue::RendreColonneEditableParNom(const QString& ANom, bool AValeur)
{
    if (FListe && FListe->Liste())
        FListe->Liste()->RendreColonneEditableParNom(ANom, AValeur);
}

bool TListeSkinneeCatalogue::ColonneAfficheeParNom(const QString& ANom) const
{
    return FListe && FListe->Liste() && FListe->Liste()->ColonneAfficheeParNom(ANom);
}

void TListeSkinneeCatalogue::DefinirColonneTri(const QString& ANom)
{
    // Sort levels count from 1, so this sets the main one.
    if (FListe)
        FListe->DefinirColonneTri(1, ANom);
}

void ReporterColonnesDeplacees(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre)
{
    TListeSkinneeCatalogue controle(AListe);
    ACatalogue.ReporterOrdreColonnes(controle, AGenre);
}

void ReporterLargeurColonne(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre,
                            int32_t ANumero, TypeGenreResolution AClasse)
{
    // A number without a column gives null and stops here, before its name is read.
    TInfoColonne* colonne = AListe.Liste() ? AListe.Liste()->Colonne(ANumero) : nullptr;
    if (!colonne || !ACatalogue.ChercherInfosColonneParNom(AGenre, colonne->Nom))
        return;
    // A class beyond the table takes the last entry: with 4 sizes, class 6 writes index 3.
    const size_t classe = std::min<size_t>(size_t(AClasse), ACatalogue.Courant().Taille.size() - 1);
    // A negative width is raised to 0 before the unsigned conversion, which would turn -1 into
    // 4294967295.
    ACatalogue.Courant().Taille[classe] = uint32_t(std::max(0, AListe.LargeurColonne(ANumero)));
    (void)ACatalogue.EnregistrerCourant();
}

} // namespace orv
