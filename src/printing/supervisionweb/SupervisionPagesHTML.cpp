/*
 * Turns the parameter files of a publication into sortable rows and into lists of files to
 * republish or delete. A scan fills the file table, a separate call filters and sorts it into
 * rows, and row numbers given by the caller are resolved against those rows. The rows are pointers
 * into the table, so a new scan empties them and they must be filled again before a selection is
 * used. Lists to republish are copies and stay usable after a new scan.
 */
#include "printing/supervisionweb/SupervisionPagesHTML.h"

#include "printing/supervisionweb/MondePagesHTML.h"

#include "domain/enums/Enumerations.h"

#include "printing/publication/ImagesFichierParametre.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <map>
#include <set>

namespace orv {

namespace {

// A genre outside the published list would give the list's size, past the last counter, so callers
// pass genres taken from that list.
size_t IndiceGenre(TypeGenreRessource AGenre)
{
    const auto& genres = GenresPublies();
    return size_t(std::find(genres.begin(), genres.end(), AGenre) - genres.begin());
}

QString CheminParametre(const TRepertoirePublication& ARepertoire, TypeGenreRessource AGenre, const QString& ANom)
{
    return QDir(ARepertoire.RepertoireGenre(AGenre)).filePath(ANom + QStringLiteral(".xml"));
}

} // namespace

void TSupervisionPagesHTML::ChargerGenre(TypeGenreRessource AGenre)
{
    FGenre = AGenre;
    // The rows point into FFichiers, so they go before the table is emptied.
    FLignes.clear();
    FFichiers.Vider();
    (void)ChargerFichiersParametres(FMonde.Repertoire(), AGenre, FMonde.Ressources(), FFichiers);
    CompterFichiersModifies();
}

void TSupervisionPagesHTML::CompterFichiersModifies()
{
    // All published genres are counted again, not just the one on the tab.
    for (const TypeGenreRessource g : GenresPublies())
        FModifies[IndiceGenre(g)] = NombreFichiersParametresModifies(FMonde.Repertoire(), g, FMonde.Ressources());
}

TypeDomaine TSupervisionPagesHTML::DomaineFichierWeb(const TypeFichierWeb& AFichier) const
{
    // Months are converted to weeks only when the file has no weeks of its own.
    return AFichier.DomaineSemaine.EstVide() ? FMonde.Ressources().SemainesDesMois(AFichier.DomaineMois)
                                             : AFichier.DomaineSemaine;
}

// Every column is reduced to a number compared in ascending order, so one comparison serves them
// all. Names use their rank in the name-ordered table instead of the text.
double TSupervisionPagesHTML::Cle(const QString& AColonne, const TypeFichierWeb& AFichier, int32_t ARangNom) const
{
    if (AColonne == QLatin1String(ColonneNom))
        return ARangNom;
    if (AColonne == QLatin1String(ColonneDateD))
        return DomaineFichierWeb(AFichier).PremiereSemaine();
    if (AColonne == QLatin1String(ColonneDateF))
        return DomaineFichierWeb(AFichier).DerniereSemaine();
    if (AColonne == QLatin1String(ColonneInfos))
        // Newest first.
        return -double(AFichier.HeureMAJ.toMSecsSinceEpoch());
    // An unknown column gives equal keys, which leaves the rows to the other sort level or to the
    // name order.
    return 0;
}

void TSupervisionPagesHTML::RemplirLignes(TypeContenuListe AContenu, const QString& ATri1, const QString& ATri2)
{
    FLignes.clear();
    FModifiesGenre = 0;
    FAJourGenre = 0;
    const bool suivi = FMonde.SuiviModifications();
    const std::vector<const TypeFichierWeb*> parNom = FFichiers.ParGenre_NomHTML();
    int32_t rang = 0;
    for (const TypeFichierWeb* f : parNom) {
        // The rank advances before the genre test, so it may have gaps within a genre; only its
        // relative order matters.
        ++rang;
        if (f->Genre != FGenre)
            continue;
        (f->EnRouge ? FModifiesGenre : FAJourGenre) += 1;
        auto& article = const_cast<TypeFichierWeb&>(*f);
        // Without tracking the filter is ignored and every file of the genre is shown.
        const bool montre = !suivi || (f->EnRouge ? AContenu.Modifies : AContenu.AJour);
        article.Tri1 = montre ? Cle(ATri1, *f, rang) : 0;
        // A second level equal to the first adds nothing, so its key is 0.
        article.Tri2 = montre && ATri2 != ATri1 ? Cle(ATri2, *f, rang) : 0;
        if (montre)
            FLignes.push_back(f);
    }
    // Keys (1, 1), (10, 2) and (1, 3) come out as (1, 1), (1, 3), (10, 2). Being stable, the sort
    // leaves full ties in the name order in which the rows were added.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const TypeFichierWeb* a, const TypeFichierWeb* b) {
        return std::tie(a->Tri1, a->Tri2) < std::tie(b->Tri1, b->Tri2);
    });
}

TFichierARegenerer TSupervisionPagesHTML::AuFichier(const TypeFichierWeb& AFichier) const
{
    return TFichierARegenerer{AFichier.Genre, AFichier.NumeroRessource, AFichier.DomaineSemaine, AFichier.DomaineMois,
                              AFichier.NomFichier};
}

std::vector<TFichierARegenerer> TSupervisionPagesHTML::FichiersARegenererModifies()
{
    std::vector<TFichierARegenerer> liste;
    for (const TypeGenreRessource g : GenresPublies()) {
        // The counts of the last CompterFichiersModifies decide which genres are read, so they
        // must be up to date.
        if (FModifies[IndiceGenre(g)] == 0)
            continue;
        // A local table keeps the tab's own table and the rows pointing into it untouched; the
        // answers are copied before it goes.
        TXiFichierWebImpression table;
        (void)ChargerFichiersParametres(FMonde.Repertoire(), g, FMonde.Ressources(), table);
        for (const TypeFichierWeb* f : table.ParGenre_Tri1_Tri2())
            if (f->EnRouge)
                liste.push_back(AuFichier(*f));
    }
    return liste;
}

std::vector<TFichierARegenerer> TSupervisionPagesHTML::FichiersARegenererSelection(const std::vector<int32_t>& ALignes) const
{
    std::vector<TFichierARegenerer> liste;
    std::set<const TypeFichierWeb*> traites;
    std::map<uint32_t, TypeDomaine> parRessource;
    for (const int32_t ligne : ALignes) {
        if (ligne < 0 || size_t(ligne) >= FLignes.size())
            continue;
        const TypeFichierWeb* f = FLignes[size_t(ligne)];
        // A row given twice is taken once.
        if (!traites.insert(f).second)
            continue;
        TypeDomaine& d = parRessource[f->NumeroRessource];
        // Several selected files of one resource pool their weeks.
        d = TypeDomaine(d.Masquee() | DomaineFichierWeb(*f).Masquee());
        liste.push_back(AuFichier(*f));
    }
    // Every other file of those resources whose weeks meet theirs, directly or through another.
    const TypeDomaine annee = FMonde.Ressources().SemainesAnnee();
    // The search covers the whole table, so a file hidden by the filter can be added too.
    const std::vector<const TypeFichierWeb*> parNom = FFichiers.ParGenre_NomHTML();
    for (auto& [ressource, semaines] : parRessource) {
        // Starts over after each addition, because the widened weeks may now meet a file already
        // passed. With 1 to 4 selected, 3 to 8 joins and gives 1 to 8, then 8 to 10 joins, while
        // 20 to 25 stays out. Each further turn adds a file, so the loop ends.
        for (bool ajoute = true; ajoute;) {
            ajoute = false;
            for (const TypeFichierWeb* f : parNom) {
                if (f->Genre != FGenre || f->NumeroRessource != ressource || traites.count(f))
                    continue;
                const TypeDomaine d = DomaineFichierWeb(*f);
                // An overlap counts only on weeks that belong to the year.
                if ((d & semaines & annee).EstVide())
                    continue;
                traites.insert(f);
                semaines = TypeDomaine(semaines.Masquee() | d.Masquee());
                liste.push_back(AuFichier(*f));
                ajoute = true;
                break;
            }
        }
    }
    return liste;
}

uint32_t TSupervisionPagesHTML::Regenerer(const std::vector<TFichierARegenerer>& AFichiers,
                                          const std::function<void()>& AProgression)
{
    uint32_t n = 0;
    for (const TFichierARegenerer& f : AFichiers) {
        const bool genre = f.GenrePublie == TypeGenreRessource::Professeur || f.GenrePublie == TypeGenreRessource::Classe ||
                           f.GenrePublie == TypeGenreRessource::Salle;
        if (!genre || f.NumeroRessource == 0 || f.LibelleFichierXML.trimmed().isEmpty())
            continue;
        // Exactly one of weeks and months must be given: the two tests are equal when both are
        // empty or both are filled, and the file is skipped.
        if (f.Domaine.EstVide() == f.DomaineMensuel.EstVide())
            continue;
        QFile fichier(CheminParametre(FMonde.Repertoire(), f.GenrePublie, f.LibelleFichierXML));
        // Removed since the scan: nothing to republish.
        if (!fichier.open(QIODevice::ReadOnly))
            continue;
        FMonde.RegenererPages(f.GenrePublie, f.NumeroRessource, fichier.readAll(), f.DomaineMensuel, f.Domaine);
        ++n;
        // Skipped files do not report progress. An exception raised here, or by RegenererPages,
        // leaves the remaining files undone.
        if (AProgression)
            AProgression();
    }
    return n;
}

void TSupervisionPagesHTML::SupprimerLignes(const std::vector<int32_t>& ALignes, const std::function<void()>& AProgression)
{
    for (const int32_t ligne : ALignes) {
        if (ligne < 0 || size_t(ligne) >= FLignes.size())
            continue;
        // The row numbers refer to FLignes as it was shown, so it stays unchanged until the loop
        // ends.
        const TypeFichierWeb& f = *FLignes[size_t(ligne)];
        SupprimerFichierParametreEtAssocies(FMonde.Repertoire(), f.Genre,
                                            CheminParametre(FMonde.Repertoire(), f.Genre, f.NomFichier));
        if (AProgression)
            AProgression();
    }
    FLignes.clear();
    // Runs once, after all the deletions, so the shared pages are built from what remains.
    FMonde.GenererPagesGenre(FGenre);
}

} // namespace orv
