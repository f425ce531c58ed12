#pragma once
// TListeSkinneeCatalogue: a skinned list as the column catalogue sees it, its columns by name,
// for AppliquerCatalogueColonnes and ReporterOrdreColonnes; and what a list screen's world does
// when the user moves or resizes a column (ReporterColonnesDeplacees, ReporterLargeurColonne).
//
//   TListeSkinneeCatalogue liste(*ListeSalles);
//   AppliquerCatalogueColonnes(catalogue, liste, TypeEnumereListe::ListeAffichageSalle, classe, tri, nom);

#include "presentation/colonnes/InfosColonne.h"
#include "presentation/colonnes/ListeColonnesCatalogue.h"

#include <QPointer>

namespace orv {

class TCatalogueColonnes;
class TSXSkinListe;

// A list column's catalogue entry (its titles); a column the catalogue does not know (or no
// catalogue) keeps its list and name only.
TypeInfosColonne InfosColonneDuCatalogue(TCatalogueColonnes* ACatalogue, TypeEnumereListe AListe, const QString& ANom);

class TListeSkinneeCatalogue : public IListeColonnesCatalogue
{
public:
    // A list freed meanwhile (its screen rebuilt under a dialog that edits its columns) is
    // left alone: every call then does nothing and answers as for a list without columns.
    explicit TListeSkinneeCatalogue(TSXSkinListe& AListe);
    ~TListeSkinneeCatalogue() override;

    void DefinirVisible(bool AVisible) override;
    bool AColonne(const QString& ANom) const override;
    int32_t PositionOrdreColonneParNom(const QString& ANom) const override;
    void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) override;
    void DeplacerColonneParNom(const QString& ANom, int32_t APosition) override;
    void AutoriserColonneParNom(const QString& ANom, bool AValeur) override;
    void AfficherColonneParNom(const QString& ANom, bool AValeur) override;
    void RendreColonneEditableParNom(const QString& ANom, bool AValeur) override;
    bool ColonneAfficheeParNom(const QString& ANom) const override;
    void DefinirColonneTri(const QString& ANom) override;

private:
    QPointer<TSXSkinListe> FListe;
};

// The order of the list's columns taken into the kind's catalogue entries.
void ReporterColonnesDeplacees(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre);

// The width of the list's column ANumero stored in its catalogue entry for that screen-size
// class, and the entry saved; a column the kind does not catalogue changes nothing.
void ReporterLargeurColonne(TCatalogueColonnes& ACatalogue, TSXSkinListe& AListe, TypeEnumereListe AGenre,
                            int32_t ANumero, TypeGenreResolution AClasse);

} // namespace orv
