/*
 * Builds the table of printed rows for the students of resources, either as one merged list or as
 * one list per resource. For each list a fresh display is set up, its rows are read into a vector,
 * and the paginator writes them through callbacks, repeating headings where a page is passed.
 * Every row is prepared in the table's window record and then added with Creer. The window keeps
 * the line number and the resource from one row to the next, so the numbering and the ownership of
 * pages depend on that record being reset only through ViderLigneImpression.
 */
#include "screens/impression/listes/TableImpressionDiplomeEleve.h"

#include "runtime/traduction/TxtOuDefaut.h"
#include "screens/impression/listes/PaginationLignesVides.h"
#include "screens/listes/etudiants/AffichageListeEtudiant.h"

namespace orv {

namespace {

// The heading, its blank row and the column titles.
constexpr int32_t KHauteurEntete = 3;

class TRemplissage
{
public:
    // The paginator holds no rows: it asks the table for its count and writes blank rows through
    // Ligne, so they are numbered like the others. Both callbacks capture this, so the object must
    // stay where it was built.
    TRemplissage(TTableImpressionDiplomeEleve& ATable, IMondeListesEtudiants& AEtudiants,
                 const TParametresImpressionDiplomeEleve& AParametres)
        : FTable(ATable), FEtudiants(AEtudiants), FParametres(AParametres),
          FPages(AParametres.LignesParPage, [this] { return FTable.Nombre(); },
                 [this] { Ligne(TypeGenreLigneDiplomeEleve::tiVide); })
    {
    }

    void Executer(const std::vector<TRessourceListeEleves>& ARessources)
    {
        if (!FParametres.UneListeParRessource)
        {
            // All the resources go to a single display, which sorts their students together.
            std::vector<uint32_t> numeros;
            for (const TRessourceListeEleves& r : ARessources)
                numeros.push_back(r.Numero);
            TAffichageListeEtudiant affichage = NouvelAffichage();
            Initialiser(affichage, numeros);
            const std::vector<TypeAffichageListeEtudiant> lignes = Lignes(affichage);
            // The heading here is the title row alone, one row high. It is written once, even when
            // the list runs over several pages.
            FPages.EcrireBloc(1, int32_t(lignes.size()), [this](bool) { Ligne(TypeGenreLigneDiplomeEleve::tiColonne); },
                              [&](int32_t i) { LigneEleve(lignes[size_t(i)]); }, false, false);
            return;
        }
        // The blank row between two lists goes before the next one written: none follows the
        // last, even when the resources after it have no student.
        bool precedente = false;
        for (const TRessourceListeEleves& r : ARessources)
        {
            TAffichageListeEtudiant affichage = NouvelAffichage();
            Initialiser(affichage, {r.Numero});
            const std::vector<TypeAffichageListeEtudiant> lignes = Lignes(affichage);
            // A resource without rows is skipped before anything is written, so it leaves neither
            // a heading nor a separation.
            if (lignes.empty())
                continue;
            if (precedente)
                FPages.Separer(FParametres.UneListeParPage, false);
            precedente = true;
            // The head count comes from the display, not from lignes.size(), because lignes also
            // holds the family heading rows.
            const QString entete = r.Nom + QStringLiteral("  (") + QString::number(affichage.NombreEtudiantsVisibles())
                                   + QStringLiteral(")");
            // With 15 lines a page and one list per page, 18 students take 12 rows under the first
            // heading and 6 under the continued one. That makes 15 + 9 rows, and the closing
            // Separer completes the second page to 15.
            FPages.EcrireBloc(
                KHauteurEntete, int32_t(lignes.size()),
                [&](bool ASuite) {
                    // Set in the window before the heading is written, so the rows that follow
                    // inherit it. The blank rows Separer has just written still carry the previous
                    // resource.
                    TypeImpressionDiplomeEleve& l = FTable.Fenetre();
                    l.NumeroRessource = r.Numero;
                    l.GenreRessource = r.Genre;
                    Ligne(TypeGenreLigneDiplomeEleve::tiEntete,
                          ASuite ? entete + QStringLiteral(" - ") + TxtOuDefaut(u"SupImpressionSuite", QStringLiteral("Suite"))
                                 : entete);
                    Ligne(TypeGenreLigneDiplomeEleve::tiVide);
                    Ligne(TypeGenreLigneDiplomeEleve::tiColonne);
                },
                [&](int32_t j) { LigneEleve(lignes[size_t(j)]); }, true);
        }
        // Closes the last list, and only if one was written. With one list per page its page is
        // completed; otherwise the table ends on the last student.
        if (precedente)
            FPages.Separer(FParametres.UneListeParPage, true);
    }

private:
    TAffichageListeEtudiant NouvelAffichage()
    {
        const TParametresImpressionDiplomeEleve& p = FParametres;
        return TAffichageListeEtudiant(FEtudiants, p.Tri1, p.Tri2, p.Visibles, true);
    }
    void Initialiser(TAffichageListeEtudiant& affichage, const std::vector<uint32_t>& ARessources)
    {
        const TParametresImpressionDiplomeEleve& p = FParametres;
        affichage.InitialiserPourEtudiantsDePromo(ARessources, p.AfficherSurTteLAnnee, p.DateChoisie,
                                                  p.Famille.IdentFamillePourCumul, p.Famille.RangFamilleCourante,
                                                  p.Famille.AfficherParCumul);
        // Every heading unfolded for this print only (the user's set stays).
        affichage.DeployerToutesLesRubriques(false);
    }
    static std::vector<TypeAffichageListeEtudiant> Lignes(TAffichageListeEtudiant& AAffichage)
    {
        // Ranks start at 1, and a rank the display cannot give is left out, so the vector may be
        // shorter than n. It is read in full first because the paginator needs the row count
        // before writing.
        std::vector<TypeAffichageListeEtudiant> lignes;
        const uint32_t n = AAffichage.NombreArticlesVisibles();
        TypeAffichageListeEtudiant element;
        for (uint32_t rang = 1; rang <= n; ++rang)
            if (AAffichage.GetElementDeRang(rang, true, element))
                lignes.push_back(element);
        return lignes;
    }
    // Resets, numbers and adds a row in one go, for rows that need only a kind and a name. The
    // reference returned is the window, already added: a change made through it shows only in what
    // the next rows inherit.
    TypeImpressionDiplomeEleve& Ligne(TypeGenreLigneDiplomeEleve AGenre, const QString& ANom = QString())
    {
        TypeImpressionDiplomeEleve& l = FTable.Fenetre();
        ViderLigneImpression(l);
        l.NumeroLigne += 1;
        l.Genre = AGenre;
        l.StrNom = ANom;
        FTable.Creer();
        return l;
    }
    void LigneEleve(const TypeAffichageListeEtudiant& AElement)
    {
        if (AElement.FNiveauCumul == NiveauEnteteRubrique)
        {
            Ligne(TypeGenreLigneDiplomeEleve::tiRubrique, AElement.Rubriques);
            return;
        }
        // A student's row is filled before Creer, so it cannot go through Ligne, which adds the
        // row at once. The reset must come first, or it would wipe the fields filled below.
        TypeImpressionDiplomeEleve& l = FTable.Fenetre();
        ViderLigneImpression(l);
        l.NumeroLigne += 1;
        l.Genre = TypeGenreLigneDiplomeEleve::tiListe;
        l.Marqueur = TypeMarqueurImpression::LigneRessource;
        RemplirLigneEleve(l, FEtudiants, AElement);
        l.StrEntree = AElement.Affiche().StrDateEntree;
        l.StrSortie = AElement.Affiche().StrDateSortie;
        FTable.Creer();
    }

    TTableImpressionDiplomeEleve& FTable;
    IMondeListesEtudiants& FEtudiants;
    // The table, the world and the parameters are held by reference and must outlive the object.
    const TParametresImpressionDiplomeEleve& FParametres;
    TPaginationLignesVides FPages;
};

} // namespace

void ViderLigneImpression(TypeImpressionDiplomeEleve& ALigne)
{
    // The whole record is reset and three fields are put back, so a field added to the type is
    // cleared by default. One that must pass from row to row has to be restored here.
    const TypeImpressionDiplomeEleve garde = ALigne;
    ALigne = TypeImpressionDiplomeEleve{};
    ALigne.NumeroLigne = garde.NumeroLigne;
    ALigne.NumeroRessource = garde.NumeroRessource;
    ALigne.GenreRessource = garde.GenreRessource;
}

void RemplirTableImpressionDiplomeEleve(TTableImpressionDiplomeEleve& ATable, IMondeListesEtudiants& AEtudiants,
                                        const std::vector<TRessourceListeEleves>& ARessources,
                                        const TParametresImpressionDiplomeEleve& AParametres)
{
    TRemplissage(ATable, AEtudiants, AParametres).Executer(ARessources);
}


} // namespace orv
