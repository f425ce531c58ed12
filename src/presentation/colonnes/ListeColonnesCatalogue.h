#pragma once
// IListeColonnesCatalogue: a list control as the column catalogue sees it, its columns by name;
// and AppliquerCatalogueColonnes, what every list screen does to set its columns from the
// catalogue. The skinned list answers it (presentation/cellules/ListeSkinneeCatalogue.h), tests
// with a small fake.
//
//   QString tri = AppliquerCatalogueColonnes(catalogue, liste, TypeEnumereListe::ListeAffichageSalle,
//                                            classe, triStocke, QStringLiteral("ColSalleNom"));
//
// Threads: the user-interface thread only.

#include "presentation/colonnes/EnumereListe.h"
#include "presentation/colonnes/InfosColonne.h"

#include <QString>

#include <cstdint>

namespace orv {

class TCatalogueColonnes;

class IListeColonnesCatalogue
{
public:
    IListeColonnesCatalogue() = default;
    virtual ~IListeColonnesCatalogue() = default;
    IListeColonnesCatalogue(const IListeColonnesCatalogue&) = delete;
    IListeColonnesCatalogue& operator=(const IListeColonnesCatalogue&) = delete;

    virtual void DefinirVisible(bool AVisible) = 0;
    virtual bool AColonne(const QString& ANom) const = 0;
    // Position in the control's column order, -1 when it has no such column.
    virtual int32_t PositionOrdreColonneParNom(const QString& ANom) const = 0;
    virtual void ModifierLargeurColonneParNom(const QString& ANom, int32_t ALargeur) = 0;
    virtual void DeplacerColonneParNom(const QString& ANom, int32_t APosition) = 0;
    virtual void AutoriserColonneParNom(const QString& ANom, bool AValeur) = 0;
    virtual void AfficherColonneParNom(const QString& ANom, bool AValeur) = 0;
    virtual void RendreColonneEditableParNom(const QString& ANom, bool AValeur) = 0;
    virtual bool ColonneAfficheeParNom(const QString& ANom) const = 0;
    virtual void DefinirColonneTri(const QString& ANom) = 0;
};

// With the control hidden: every entry of the kind in rank order gives the control's column of
// its name its width for the screen-size class, its rank, and its allowed, shown and editable
// states (the entry becomes allowed); an entry whose column the control lacks stops being
// allowed. Then the sort column: the stored one while shown, else the list's name column.
// Answers the sort column set, which the caller keeps in the user's settings.
QString AppliquerCatalogueColonnes(TCatalogueColonnes& ACatalogue, IListeColonnesCatalogue& AListe,
                                   TypeEnumereListe AGenre, TypeGenreResolution AClasse,
                                   const QString& AColonneTri, const QString& AColonneNom);

} // namespace orv
