// The tables of a publication's files and their scans.

#include "printing/publication/FichiersWeb.h"

#include "platform/rtl/Locale.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include "domain/enums/Enumerations.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <functional>

namespace orv {

namespace {

using TComparaison = std::function<bool(const TypeFichierWeb&, const TypeFichierWeb&)>;

// The result points into AArticles, so it holds only until that vector grows, is cleared or dies;
// adding a file after sorting means sorting again. The table itself keeps the order in which files
// were found.
std::vector<const TypeFichierWeb*> Trier(const std::vector<TypeFichierWeb>& AArticles, const TComparaison& AAvant)
{
    std::vector<const TypeFichierWeb*> ordre;
    ordre.reserve(AArticles.size());
    for (const TypeFichierWeb& f : AArticles)
        ordre.push_back(&f);
    // Stable, so that entries the comparison finds equal keep their order in the table. AAvant
    // must be a strict order: answering true for equal entries would break the sort.
    std::stable_sort(ordre.begin(), ordre.end(),
                     [&](const TypeFichierWeb* A, const TypeFichierWeb* B) { return AAvant(*A, *B); });
    return ordre;
}

// Calls AFichier for every entry of the genre's folder matching the filter whose name reads
// back to a resource of the base.
template <class Traitement>
uint32_t Parcourir(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre, const QString& AFiltre,
                   const IRessourcesPublication& ARessources, Traitement AFichier)
{
    const QDir dossier(ARepertoire.RepertoireGenre(AGenre));
    // A missing folder counts as zero files, the same answer as an empty one.
    if (!dossier.exists())
        return 0;
    uint32_t nombre = 0;
    // Qt leaves hidden and system files out unless asked. Name order makes the scan order, and so
    // the ties of the later sorts, repeatable.
    const QFileInfoList entrees = dossier.entryInfoList({AFiltre}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QFileInfo& entree : entrees) {
        const std::optional<TypeNomFichierWeb> nom = LireNomFichierWeb(entree.fileName());
        if (!nom)
            continue;
        const std::optional<TypeRessourcePubliee> ressource = ARessources.RessourceParIdent(AGenre, nom->Ident);
        if (!ressource)
            continue;
        TypeFichierWeb f;
        f.Genre = AGenre;
        f.NumeroRessource = ressource->Numero;
        f.NomFichier = nom->NomFichier;
        f.NomHTML = ressource->NomHTML;
        f.Periode = nom->Periode;
        f.HeureMAJ = entree.lastModified();
        f.DomaineSemaine = nom->DomaineSemaine;
        f.DomaineMois = nom->DomaineMois;
        // f is passed as an lvalue the callback may move from, since nothing reads it afterwards;
        // the callback's answer alone decides whether the file counts.
        if (AFichier(f, *ressource))
            ++nombre;
    }
    return nombre;
}

} // namespace

std::vector<const TypeFichierWeb*> TTableFichiersWeb::ParGenre_NomHTML() const
{
    return Trier(FArticles, [](const TypeFichierWeb& A, const TypeFichierWeb& B) {
        if (A.Genre != B.Genre)
            return A.Genre < B.Genre;
        return CompareTextFr(A.NomHTML, B.NomHTML) < 0;
    });
}

std::vector<const TypeFichierWeb*> TXiFichierWebImpression::ParGenre_EnRouge_Tri1_Tri2() const
{
    return Trier(FArticles, [](const TypeFichierWeb& A, const TypeFichierWeb& B) {
        // false sorts before true, so unmodified files come first within a genre. The scans leave
        // Tri1 and Tri2 at 0: until a caller fills them through Articles(), files equal so far
        // stay in scan order.
        return std::tie(A.Genre, A.EnRouge, A.Tri1, A.Tri2) < std::tie(B.Genre, B.EnRouge, B.Tri1, B.Tri2);
    });
}

std::vector<const TypeFichierWeb*> TXiFichierWebImpression::ParGenre_Tri1_Tri2() const
{
    return Trier(FArticles, [](const TypeFichierWeb& A, const TypeFichierWeb& B) {
        return std::tie(A.Genre, A.Tri1, A.Tri2) < std::tie(B.Genre, B.Tri1, B.Tri2);
    });
}

bool EstFichierModifie(const TypeFichierWeb& AFichier, const TypeDomaine& ADomaineModifie,
                       const IRessourcesPublication& ARessources)
{
    // A file with months is judged by them alone, its DomaineSemaine being ignored; only an empty
    // month set falls back on the weeks.
    const TypeDomaine semaines =
        AFichier.DomaineMois.EstVide() ? AFichier.DomaineSemaine : ARessources.SemainesDesMois(AFichier.DomaineMois);
    // Weeks 10-12 against a change in 12-15 leave week 12, hence true when the school year
    // contains it; against 14-15 nothing is left, hence false. An empty set on either side also
    // gives false.
    return !TypeDomaine::Intersection(TypeDomaine::Intersection(semaines, ADomaineModifie), ARessources.SemainesAnnee())
                .EstVide();
}

uint32_t ChargerFichiersImage(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                              const IRessourcesPublication& ARessources, TXiFichierWebImage& ATable)
{
    return Parcourir(ARepertoire, AGenre, QStringLiteral("*.png"), ARessources,
                     [&](TypeFichierWeb& AFichier, const TypeRessourcePubliee&) {
                         ATable.Ajouter(std::move(AFichier));
                         return true;
                     });
}

uint32_t ChargerFichiersParametres(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                   const IRessourcesPublication& ARessources, TXiFichierWebImpression& ATable)
{
    return Parcourir(ARepertoire, AGenre, QStringLiteral("*.xml"), ARessources,
                     [&](TypeFichierWeb& AFichier, const TypeRessourcePubliee& ARessource) {
                         // Must come before the move on the next line, which may empty the domains
                         // the test reads.
                         AFichier.EnRouge = EstFichierModifie(AFichier, ARessource.DomaineModifie, ARessources);
                         ATable.Ajouter(std::move(AFichier));
                         return true;
                     });
}

uint32_t NombreFichiersParametresModifies(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre,
                                          const IRessourcesPublication& ARessources)
{
    // Same filter and same test as ChargerFichiersParametres, so over an unchanged folder and base
    // the count equals the entries that one would add with EnRouge set.
    return Parcourir(ARepertoire, AGenre, QStringLiteral("*.xml"), ARessources,
                     [&](const TypeFichierWeb& AFichier, const TypeRessourcePubliee& ARessource) {
                         return EstFichierModifie(AFichier, ARessource.DomaineModifie, ARessources);
                     });
}

} // namespace orv
