#pragma once
// TConstructeurImpression: the rows of a courses-of-a-resource print, laid out line by line,
// page by page, before the report walks them. Each presentation derives one over its own row
// table; this class holds what both share: the lines a page of the build, filling a page with
// empty rows so that the next resource starts a page, and the page count.
//
//   constructeur.OuvrirPointeurImpression();
//   constructeur.ConstruireImpression(TypeCibleEmail::impCiblePourImpression, ressources, 40);
//   constructeur.AccederLigne(1);
//   constructeur.FermerPointeurImpression();
//
// Threads: the user-interface thread only.

#include "domain/enums/Enumerations.h"
#include "printing/communs/TableRessourcesImp.h"

#include <cstdint>
#include <vector>

namespace orv {

class TImprimableCoursDeRessource;
class TOptionsEmailOV;
enum class TypeCibleEmail : uint8_t;

// The kind of resource a print of the list genre's courses prints: promotions, groupings and
// students as such, teachers for any other genre.
TypeGenreRessourceGrilleImp GenreImprimeDeListe(TypeGenreListe AGenre);

// An empty row filling a page, a course or a cumul, a grouping's component, the last row of a
// resource's block or of a page.
enum class TypeGenreLigneCours : uint8_t { Ligne_Vide, Ligne_Liste, Ligne_Composante, Ligne_Fin };

class TConstructeurImpression
{
public:
    // The e-mail options (none for a plain print) outlive the constructor.
    TConstructeurImpression(TypeGenreListe AGenreListe, const TOptionsEmailOV* AOptionsEmail);
    virtual ~TConstructeurImpression() = default;
    TConstructeurImpression(const TConstructeurImpression&) = delete;
    TConstructeurImpression& operator=(const TConstructeurImpression&) = delete;

    // The last row's line number modulo the lines a page: 0 when it ends a page.
    virtual uint32_t PositionDansPage() const = 0;
    virtual void AjouterLignesVides(uint32_t ANombre) = 0;
    // Stores the lines a page, then appends the rows of every resource the filter keeps, in the
    // order given, numbered 1, 2, 3 ... over the whole build.
    virtual void ConstruireImpression(TypeCibleEmail AFiltre, const std::vector<uint32_t>& ARessourcesAImprimer,
                                      uint32_t ANombreLignesParPage) = 0;
    // Row ALigne becomes current; false when there is none.
    virtual bool AccederLigne(uint32_t ALigne) = 0;
    // A new empty row table (the previous one freed), and freeing it.
    virtual void OuvrirPointeurImpression() = 0;
    virtual void FermerPointeurImpression() = 0;
    virtual uint32_t NombreLignesImpression() const = 0;
    // The resource of the first row of the page; Numero 0 beyond the last row.
    virtual TypeRessourceImp RessourcePageNumero(uint32_t ANumeroPage) const = 0;

    // Empty rows until the last row ends a page: the next row starts a page.
    void CompleterPage();
    // 0 for no row, else the rows divided by the lines a page, rounded up.
    uint32_t NombrePages(uint32_t ANombreLignes) const;

    uint32_t NombreLigneParPage() const { return FNombreLigneParPage; }
    TypeGenreListe GenreListe() const { return FGenreListe; }
    const TOptionsEmailOV* OptionsEmail() const { return FOptionsEmail; }

protected:
    const TOptionsEmailOV* FOptionsEmail;
    TypeGenreListe FGenreListe;
    uint32_t FNombreLigneParPage = 0;
    int32_t FLigneCourante = 0;
};

} // namespace orv
