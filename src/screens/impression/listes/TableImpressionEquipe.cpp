/*
 * Lays out the teaching-team lists as rows on pages of a fixed height. Executer asks the caller's
 * Equipe function for the lines of one resource, or of all of them together, and hands them to
 * Bloc, which writes names, title and team lines through Ligne and Creer. FPages works from the
 * number of rows already in the table, so each appended row moves the page position, and a test on
 * it must come just before the row it concerns. RessourceDeLaPageEquipe later reads back the
 * resource number carried by the rows.
 */
#include "screens/impression/listes/TableImpressionEquipe.h"

#include "screens/impression/listes/PaginationLignesVides.h"

#include <algorithm>

namespace orv {

namespace {

using MEq = TypeMarqueurEquipe;

// The names, the blank line under them and the title line.
constexpr int32_t KHauteurEnteteEquipe = 3;

class TRemplissageEquipe
{
public:
    TRemplissageEquipe(TTableImpressionEquipe& ATable, const TParametresTableEquipe& AParametres)
        : FTable(ATable), FParametres(AParametres),
          FPages(AParametres.LignesParPage, [this] { return FTable.Nombre(); }, [this] { AjouterVide(); })
    {
        FTable.Fenetre().InfosGenre = FParametres.GenreParDefaut;
    }

    void Executer(const std::vector<TRessourceEquipeImp>& ARessources)
    {
        if (!FParametres.UneListeParRessource) {
            const std::vector<TLigneEquipeImp> lignes = Equipe(ARessources);
            // Without a team line nothing is written, not even the padding lines for the
            // resources.
            if (!lignes.empty())
                Bloc(ARessources, lignes, false);
            return;
        }
        // With pages of 10 rows, a first list of 4 lines takes 8 rows with its heading and the
        // blank after it; a second one needs 4 + 3 = 7, and 8 + 7 exceeds 10, so two blank rows
        // send it to the next page.
        const int32_t L = FPages.LignesParPage();
        for (const TRessourceEquipeImp& r : ARessources) {
            const std::vector<TLigneEquipeImp> lignes = Equipe({r});
            const int32_t n = int32_t(lignes.size());
            if (n == 0)
                continue;
            // A list shorter than a page goes whole on one page.
            if (!FParametres.UneListeParPage && n + KHauteurEnteteEquipe < L
                && FPages.LignesSurPage() + n + KHauteurEnteteEquipe > L)
                FPages.CompleterPage();
            Bloc({r}, lignes, true);
            // A list of 3 lines under a one-line name already fills a page of 6 rows, and
            // CompleterPage then adds nothing.
            if (FParametres.UneListeParPage)
                FPages.CompleterPage();
            else if (!FPages.DebutDePage())
                // Between two lists; a page that has just been filled needs no blank line at its top.
                AjouterVide();
        }
    }

private:
    std::vector<TLigneEquipeImp> Equipe(const std::vector<TRessourceEquipeImp>& ARessources) const
    {
        return FParametres.Equipe ? FParametres.Equipe(ARessources) : std::vector<TLigneEquipeImp>{};
    }

    // Empties the window for a new row but carries over the line number, plus one, and the
    // resource. Both are read before the reset because l is the window itself. Carrying the
    // resource lets a page that starts on a title, team or blank row still be traced to its list.
    TypeImpressionEquipe& Ligne(MEq AMarqueur)
    {
        TypeImpressionEquipe& l = FTable.Fenetre();
        const uint32_t numero = l.NumeroLigne + 1;
        const uint32_t ressource = l.NumeroRessource;
        l = TypeImpressionEquipe{};
        l.NumeroLigne = numero;
        l.NumeroRessource = ressource;
        l.InfosGenre = FParametres.GenreParDefaut;
        l.Marqueur = AMarqueur;
        return l;
    }
    void Creer() { FTable.Creer(); }
    void AjouterVide()
    {
        Ligne(MEq::Vide);
        Creer();
    }

    QStringList LignesNoms(const std::vector<TRessourceEquipeImp>& ARessources, bool ASuite) const
    {
        QStringList noms;
        for (const TRessourceEquipeImp& r : ARessources)
            noms << r.Nom;
        QString texte = noms.join(QStringLiteral(", "));
        // Without names there is no heading at all: no continued mark alone, and EcrireNoms drops
        // the blank line too.
        if (texte.isEmpty())
            return {};
        if (ASuite)
            texte += FParametres.MarqueSuite;
        return FParametres.DecouperNoms ? FParametres.DecouperNoms(texte) : QStringList{texte};
    }

    // The names lines, then a blank line; a one-resource list's lines carry its resource.
    void EcrireNoms(const QStringList& ALignes, const std::vector<TRessourceEquipeImp>& ARessources, bool AParRessource)
    {
        if (ALignes.isEmpty())
            return;
        for (const QString& texte : ALignes) {
            TypeImpressionEquipe& l = Ligne(MEq::LigneRessource);
            l.StrRessource = texte;
            // A list for all keeps resource 0 even when it holds a single resource, so its pages
            // belong to none.
            if (AParRessource && ARessources.size() == 1) {
                l.NumeroRessource = ARessources.front().Numero;
                l.InfosGenre = ARessources.front().Genre;
            }
            Creer();
        }
        AjouterVide();
    }

    void EcrireTitre()
    {
        TypeImpressionEquipe& l = Ligne(MEq::LigneTabEntete);
        l.StrEnsNom = FParametres.TitreNom;
        l.StrEnsMatiere = FParametres.TitreMatiere;
        l.StrEnsDuree = FParametres.TitreDuree;
        Creer();
    }

    void Bloc(const std::vector<TRessourceEquipeImp>& ARessources, const std::vector<TLigneEquipeImp>& ALignes,
              bool AParRessource)
    {
        const QStringList noms = LignesNoms(ARessources, false);
        EcrireNoms(noms, ARessources, AParRessource);
        EcrireTitre();
        const QStringList suite = AParRessource ? LignesNoms(ARessources, true) : QStringList{};
        // A heading that leaves no room for a line on its page is not repeated: every page would
        // hold nothing else.
        const int32_t hauteurRepetee = 1 + (suite.isEmpty() ? 0 : int32_t(suite.size()) + 1);
        // With one line of names the repeated part takes 3 rows (names, blank, title), so it is
        // repeated from 4 rows a page; a list for all repeats only its title, hence from 2.
        const bool repeter = hauteurRepetee + 1 <= FPages.LignesParPage();
        const size_t n = ALignes.size();
        // Padding arises only in a list for all: one team line for three resources gives m = 3, so
        // two undrawn rows.
        const size_t m = std::max(n, ARessources.size());
        for (size_t r = 0; r < m; ++r) {
            // Tested before each team line, so 8 lines on pages of 6 come out as 3, 3 and 2, each
            // page spending 3 rows on its heading. Padding rows do not bring the heading back.
            if (r < n && repeter && FPages.DebutDePage()) {
                EcrireNoms(suite, ARessources, AParRessource);
                EcrireTitre();
            }
            TypeImpressionEquipe& l = Ligne(MEq::LigneTabRessource);
            if (r < n) {
                const TLigneEquipeImp& e = ALignes[r];
                // Clamped while still signed: a negative level becomes 1 instead of a huge
                // unsigned number, and anything above 3 becomes 3.
                l.Niveau = uint32_t(std::clamp(e.Niveau, 1, 3));
                l.StrEnsNom = e.Enseignant;
                // A level 1 line stands for the teacher alone, so a subject supplied with it is
                // dropped.
                l.StrEnsMatiere = l.Niveau == 1 ? QString() : e.Matiere;
                l.StrEnsDuree = TexteDureeEquipe(e.Duree);
            } else {
                // The marker stays that of a team line; BCadre alone tells a padding row apart.
                l.BCadre = false;
            }
            Creer();
        }
    }

    // FPages is declared last because its callbacks reach FTable through this. The parameters are
    // held by reference and must outlive the object, which lives only for one call of
    // RemplirTableImpressionEquipe.
    TTableImpressionEquipe& FTable;
    const TParametresTableEquipe& FParametres;
    TPaginationLignesVides FPages;
};

} // namespace

QString TexteDureeEquipe(uint32_t AMinutes)
{
    // Minutes are padded to two digits and hours are not limited to a day: 65 gives "1h05", 1500
    // gives "25h00".
    return QStringLiteral("%1h%2").arg(AMinutes / 60).arg(AMinutes % 60, 2, 10, QLatin1Char('0'));
}

void RemplirTableImpressionEquipe(TTableImpressionEquipe& ATable, const std::vector<TRessourceEquipeImp>& ARessources,
                                  const TParametresTableEquipe& AParametres)
{
    TRemplissageEquipe(ATable, AParametres).Executer(ARessources);
}

std::optional<uint32_t> RessourceDeLaPageEquipe(const TTableImpressionEquipe& ATable, int32_t APage,
                                                int32_t ALignesParPage)
{
    // With 6 rows a page, page 2 starts at rank 7; in a table of 12 rows page 3 would start at 13
    // and gives none.
    const int32_t rang = TPaginationLignesVides::RangPremiereLigne(APage, ALignesParPage);
    if (APage < 1 || rang > ATable.Nombre())
        return std::nullopt;
    const uint32_t ressource = ATable.Ligne(rang).NumeroRessource;
    return ressource != 0 ? std::optional<uint32_t>(ressource) : std::nullopt;
}

} // namespace orv
