#pragma once
// What a publication folder holds: the table of its pictures and the table of its parameter
// files, filled by scanning the genre folders, and the "modified" test of a parameter file (the
// resource's timetable changed in the published weeks since it was published).
//
//   TXiFichierWebImage images;
//   ChargerFichiersImage(repertoire, TypeGenreRessource::Professeur, ressources, images);
//   for (const TypeFichierWeb* f : images.ParGenre_NomHTML()) ...
//
// The resources come through IRessourcesPublication, so that the scans read a base without
// owning it; a name whose ident matches no resource is skipped and not counted.

#include "values/temps/Domaine.h"

#include <QDateTime>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace orv {

enum class TypeGenreRessource : uint8_t;
class TRepertoirePublication;

struct TypeFichierWeb
{
    TypeGenreRessource Genre{};
    uint32_t NumeroRessource = 0; // article number in the resources table
    QString NomFichier; // without extension
    QString NomHTML; // display name, HTML-encoded
    QString Periode; // the hexadecimal digits of the name
    QDateTime HeureMAJ;
    TypeDomaine DomaineSemaine;
    TypeDomaineMensuel DomaineMois;
    bool EnRouge = false;
    double Tri1 = 0;
    double Tri2 = 0;
};

// A resource as the scans need it.
struct TypeRessourcePubliee
{
    uint32_t Numero = 0;
    QString NomHTML;
    TypeDomaine DomaineModifie;
};

class IRessourcesPublication
{
public:
    virtual ~IRessourcesPublication() = default;
    // The resource of that genre and stable ident; nothing when the base has none.
    virtual std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource AGenre, uint32_t AIdent) const = 0;
    // The weeks of the school year.
    virtual TypeDomaine SemainesAnnee() const = 0;
    // The weeks a month set covers.
    virtual TypeDomaine SemainesDesMois(const TypeDomaineMensuel& AMois) const = 0;
    // The period of a file as the browser lists it: its weeks as dates ("du 2 au 6 septembre
    // 2026"), or the name and year of its last month.
    virtual QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel& AMois) const = 0;
};

// The files of one kind found in a publication, in the order found, with the orders the
// producer and the supervision walk them in.
class TTableFichiersWeb
{
public:
    void Ajouter(TypeFichierWeb AFichier) { FArticles.push_back(std::move(AFichier)); }
    void Vider() { FArticles.clear(); }
    const std::vector<TypeFichierWeb>& Articles() const { return FArticles; }
    std::vector<TypeFichierWeb>& Articles() { return FArticles; }

    // Genre, then display name without case under the user's locale.
    std::vector<const TypeFichierWeb*> ParGenre_NomHTML() const;

protected:
    std::vector<TypeFichierWeb> FArticles;
};

// The pictures of a publication.
class TXiFichierWebImage : public TTableFichiersWeb
{
};

// The parameter files of a publication.
class TXiFichierWebImpression : public TTableFichiersWeb
{
public:
    // Genre, modified last, then the two sort keys.
    std::vector<const TypeFichierWeb*> ParGenre_EnRouge_Tri1_Tri2() const;
    // Genre, then the two sort keys.
    std::vector<const TypeFichierWeb*> ParGenre_Tri1_Tri2() const;
};

// True when the file's weeks (for a month period the weeks of its months), within the school
// year, meet the resource's modified weeks.
bool EstFichierModifie(const TypeFichierWeb& AFichier, const TypeDomaine& ADomaineModifie,
                       const IRessourcesPublication& ARessources);

// Scans the pictures ("*.png") of a genre's folder into the table; answers how many were added.
uint32_t ChargerFichiersImage(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                              const IRessourcesPublication& ARessources, TXiFichierWebImage& ATable);
// Scans the parameter files ("*.xml") of a genre's folder, with their modified test.
uint32_t ChargerFichiersParametres(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                   const IRessourcesPublication& ARessources, TXiFichierWebImpression& ATable);
// How many parameter files of a genre's folder are modified, without filling a table.
uint32_t NombreFichiersParametresModifies(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                          const IRessourcesPublication& ARessources);

} // namespace orv
