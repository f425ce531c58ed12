/*
 * Publishes timetable grids to the web: it walks the pages of a laid-out report, saves a PNG for a
 * page that shows a resource, and closes each run of pages of one resource with a parameter file.
 * Lancer starts from a print in progress and ReGenerePagesEmploi from an existing parameter file;
 * both go through GenererEtPublierPages, then have the genre's shared pages rewritten. The grid
 * list and the TypeRessourceEnCours record carry the state from page to page. Order matters:
 * earlier pictures are deleted, new ones written, then the parameter file, and only then are the
 * modified weeks cleared. ConvertirPagesObsoletes sends older publications through this same path
 * before a new one is laid out.
 */
#include "printing/publicationhtml/CiblePublicationHTMLEmploi.h"

#include "printing/publicationhtml/MondePublicationHTML.h"

#include "business/parcours/Parcours.h"
#include "domain/ressources/Ressource.h"
#include "domain/temps/JoursOuvres.h"
#include "domain/temps/ParametresTemps.h"
#include "platform/rtl/Possede.h"
#include "platform/system/FichierEntier.h"
#include "printing/aides/GenresImpression.h"
#include "printing/communs/ConvertisseurGenreImp.h"
#include "printing/communs/OptionsImprimableEmploi.h"
#include "printing/communs/RessourcesAImprimer.h"
#include "printing/dessin/ExceptionsImpression.h"
#include "printing/grillesimprimees/CoursDansGrilleOV.h"
#include "printing/grillesimprimees/ImprimableEmploi.h"
#include "printing/grillesimprimees/RessourcesGrilles.h"
#include "printing/moteur/Rapport.h"
#include "printing/options/OptionsCible.h"
#include "printing/options/OptionsRapport.h"
#include "printing/publication/FichiersWeb.h"
#include "printing/publication/GrillesPubliees.h"
#include "printing/publication/ImagesFichierParametre.h"
#include "printing/publication/JournalPublication.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/OutilsHTMLEmploi.h"
#include "printing/publication/ProducteurPagesHTML.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/rapport/AccesRapport.h"
#include "printing/rapport/RapportOV.h"
#include "runtime/application/ProceduresAttente.h"
#include "runtime/application/Progression.h"
#include "runtime/traduction/TxtOuDefaut.h"
#include "timetable/base/BaseXiOV.h"
#include "values/conteneurs/TableauIndices.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>

namespace orv {

namespace {

// A file that cannot be opened gives the same empty array as an empty file, so callers cannot tell
// the two apart.
QByteArray LireFichier(const QString& AChemin)
{
    QFile fichier(AChemin);
    return fichier.open(QIODevice::ReadOnly) ? fichier.readAll() : QByteArray();
}

// Genres other than classes and rooms fall to the default, EleveImp included, so a student's print
// refreshes the shared pages of the teachers' genre.
TypeGenreRessource GenreDeImpression(TypeGenreRessourceGrilleImp AGenre)
{
    switch (AGenre) {
    case TypeGenreRessourceGrilleImp::ClasseImp:
        return TypeGenreRessource::Classe;
    case TypeGenreRessourceGrilleImp::SalleImp:
        return TypeGenreRessource::Salle;
    default:
        return TypeGenreRessource::Professeur;
    }
}

QString TexteNonEcrit(const QString& AChemin, const TStatut& AStatut)
{
    // Both values go through a single arg call, which fills the markers in one pass: a path that
    // itself contains "%2" is not altered by the status message.
    return TxtOuDefaut(u"EcrWebFichierNonEcrit", QStringLiteral("Le fichier \"%1\" n'a pas pu être écrit : %2"))
        .arg(QDir::toNativeSeparators(AChemin), AStatut.Message());
}

// The shared files of a publication: its root file, its genre pages, scripts, style sheets and
// information file.
bool EstFichierPartage(const QFileInfo& AFichier, const TRepertoirePublication& ARepertoire)
{
    const QString nom = AFichier.fileName();
    // The root file is recognised by its full path, since its name is chosen with the destination;
    // the tests below look at the name alone and ignore case.
    if (AFichier.absoluteFilePath() == QFileInfo(ARepertoire.FichierRacine()).absoluteFilePath())
        return true;
    for (const TypeGenreRessource g : GenresPublies())
        if (nom.compare(RepertoireGenre(g) + QStringLiteral(".htm"), Qt::CaseInsensitive) == 0)
            return true;
    if (nom.compare(QStringLiteral("_infos.xml"), Qt::CaseInsensitive) == 0)
        return true;
    // The leading underscore is required, so "_ressource.js" counts as shared while a "menu.js"
    // placed in the same folder by another site does not.
    return nom.startsWith(QLatin1Char('_')) &&
           (nom.endsWith(QStringLiteral(".js"), Qt::CaseInsensitive) || nom.endsWith(QStringLiteral(".css"), Qt::CaseInsensitive));
}

// Deletes, in a genre folder, the files of the publication's own names with one of the
// extensions.
void SupprimerFichiersPropres(const QString& ADossier, const QStringList& AExtensions)
{
    const QDir dossier(ADossier);
    for (const QFileInfo& f : dossier.entryInfoList(QDir::Files)) {
        // Both conditions protect foreign files: the extension must be listed and the base name
        // must have the form of a publication name. A "photo.png" put in the folder therefore
        // stays, even when png is among the extensions.
        if (!AExtensions.contains(f.suffix(), Qt::CaseInsensitive) || !EstNomFichierWeb(f.completeBaseName()))
            continue;
        // A file that resists deletion is only logged, and the loop goes on with the others.
        if (!QFile::remove(f.absoluteFilePath()))
            JournaliserAnomaliePublication(QStringLiteral("suppression impossible de ") + f.absoluteFilePath());
    }
}

} // namespace

// What PublierPage must remember between two pages of the same resource and TerminerRessource
// needs to close it. One instance lives in GenererEtPublierPages for the whole walk and is reset
// when the resource changes.
struct TCiblePublicationHTMLEmploi::TypeRessourceEnCours
{
    // True from the first page of a resource until TerminerRessource takes it over; false means
    // there is nothing to close.
    bool Actif = false;
    uint32_t Numero = 0;
    TypeGenreRessource Genre = TypeGenreRessource::Professeur;
    QString FichierParametre; // full name
    TypeDomaine Semaines; // the weeks its parameter file publishes
    // Filled only in the month layout, where Semaines stays empty: the parameter file thus
    // receives weeks or months, not both.
    TypeDomaineMensuel Mois;
    TypeDomaine SemainesPubliees; // the weeks no longer modified once written
};

TCiblePublicationHTMLEmploi::TCiblePublicationHTMLEmploi(TRapport& ARapport, TBaseXiOV& ABase, IMondePublicationHTML& AMonde)
    : TCibleRapportEcran(ARapport, AMonde.Imprimantes()), FBase(ABase), FMonde(AMonde)
{
}

void TCiblePublicationHTMLEmploi::LancerApercu()
{
    // The preview places the footnotes after the page as Lancer does, but leaves
    // RenvoisSontDelegues alone, because only a publication hands the footnotes over to the web
    // pages.
    DonnerOptionsImprimable(Rapport()).GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    TCibleRapportEcran::LancerApercu();
}

bool TCiblePublicationHTMLEmploi::Lancer()
{
    const TRepertoirePublication& repertoire = FMonde.Repertoire();
    // This check comes before the conversion and before the scope guard below, so a refused
    // destination returns without deleting files or producing shared pages.
    if (!VerifierRepertoireDestination(repertoire, false, FMonde.DialoguesPublication()))
        return false;
    (void)ConvertirPagesObsoletes(FBase, FMonde);
    TOptionsImprimable& options = DonnerOptionsImprimable(Rapport());
    // Delegated footnotes are collected by PublierPage and stored in the parameter file. The flag
    // is put back to false by the scope guard, also when an exception leaves this method, so the
    // same report can be used again afterwards.
    options.RenvoisSontDelegues = true;
    options.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    // The shared pages describe what is on disk, also after a failure.
    const auto fin = qScopeGuard([&] {
        // A skipped file or a failed write is told to the user by GenererPages itself.
        (void)GenererPages(GenreDeImpression(DonnerRessourcesGrilles(Rapport()).GenreImp()), repertoire,
                           FMonde.Ressources(), FMonde.ParametresBase().Version, FMonde.DialoguesPublication());
        options.RenvoisSontDelegues = false;
    });
    GenererEtPublierPages();
    return true;
}

// Lays out the whole report first, because the number of pages and the resource on each are known
// only then, and publishes the pages in order. Consecutive pages of a resource form one group:
// with pages for resources 7, 7, 9, the group of 7 is closed when page 3 arrives and the group of
// 9 by the call after the loop.
void TCiblePublicationHTMLEmploi::GenererEtPublierPages()
{
    TRapport& rapport = Rapport();
    rapport.TitreInfoProgression(TxtOuDefaut(u"SupImpressionPreparationEnCours", QStringLiteral("Préparation en cours")));
    rapport.GenererPages();
    // Declared right after the layout so that the pages are released even when a picture or a
    // parameter file cannot be written.
    const auto liberer = qScopeGuard([&] { rapport.LibererPages(); });
    rapport.ValiderGenerationPage();
    TListeGrillesPubliees liste;
    const int32_t derniere = rapport.NumeroDernierePage();
    rapport.InitProgression(derniere);
    rapport.TitreInfoProgression(TxtOuDefaut(u"SupImpressionGenerationEnCours", QStringLiteral("Génération en cours")));
    const TRessourcesGrilles& sources = DonnerRessourcesGrilles(rapport);
    TypeRessourceEnCours enCours;
    uint32_t precedente = 0;
    for (int32_t page = 1; page <= derniere; ++page) {
        rapport.Progresser(1);
        const uint32_t ressource = sources.GetRessourcesPrincipalPageNumero(page);
        // A page without a main resource is not published. It leaves precedente unchanged, so a
        // resource whose pages lie on both sides of it is still treated as one group.
        if (ressource == 0)
            continue;
        PublierPage(page, page == 1 || ressource != precedente, liste, ressource, enCours);
        precedente = ressource;
    }
    // Inside the loop a resource is closed only by the arrival of the next one, so the last one
    // has to be closed here; without this call it would have pictures but no parameter file. When
    // no page was published, Actif is false and the call does nothing.
    TerminerRessource(liste, enCours);
}

// Publishes one page: opens a new group if the resource changes, adds the page's grid and
// footnotes to AListe, then writes the picture. A resource the base does not know is skipped
// without a message.
void TCiblePublicationHTMLEmploi::PublierPage(int32_t ANumeroPage, bool APremierePage, TListeGrillesPubliees& AListe,
                                              uint32_t ARessource, TypeRessourceEnCours& AEnCours)
{
    TypeRessource ressource;
    if (!FBase.XiRessource() || !FBase.XiRessource()->TryGet(ARessource, ressource))
        return;
    TRapport& rapport = Rapport();
    const TRepertoirePublication& repertoire = FMonde.Repertoire();
    const TOptionsImprimableEmploi& options = DonnerOptionsEmploi(rapport);
    const TRessourcesGrilles& sources = DonnerRessourcesGrilles(rapport);
    const bool mensuel = options.GrilleAImprimer == TOptionsImprimableEmploi::TypeGrilleImprimer::impUneGrilleParMois;
    const QString dossier = repertoire.RepertoireGenre(ressource.Genre);

    if (APremierePage || !AEnCours.Actif || AEnCours.Numero != ARessource) {
        // The former resource is closed while AListe still holds its grids and AEnCours its file
        // name; clearing either one first would lose what its parameter file must contain.
        TerminerRessource(AListe, AEnCours);
        AListe.Vider();
        AEnCours = TypeRessourceEnCours{};
        AEnCours.Actif = true;
        AEnCours.Numero = ARessource;
        AEnCours.Genre = ressource.Genre;
        // The parameter file is named after the whole period, whereas each picture below is named
        // after its own page. For weeks 1 to 3 with one grid a week, one file for weeks 1 to 3
        // lists three pictures, for weeks 1, 2 and 3.
        const QString nom = mensuel ? NomFichierMois(ressource.Genre, ressource.Ident, options.MoisActifs)
                                    : NomFichierSemaines(ressource.Genre, ressource.Ident, options.GetDomaineActif());
        AEnCours.FichierParametre = QDir(dossier).filePath(nom + QStringLiteral(".xml"));
        AEnCours.Semaines = mensuel ? TypeDomaine{} : options.GetDomaineActif();
        AEnCours.Mois = mensuel ? options.MoisActifs : TypeDomaineMensuel{};
        // The month layout clears the weeks its months cover. Otherwise the active weeks are used,
        // with the months as fallback when no week is active.
        AEnCours.SemainesPubliees = !options.GetDomaineActif().EstVide() && !mensuel
                                        ? options.GetDomaineActif()
                                        : FMonde.Ressources().SemainesDesMois(options.MoisActifs);
        // The pictures of an earlier publication of the same period go first.
        if (QFileInfo::exists(AEnCours.FichierParametre)) {
            // The old parameter file must be read now, before TerminerRessource replaces it,
            // because it is what names the old pictures. Overwriting would not be enough: three
            // weekly pictures republished as a single grid for weeks 1 to 3 have other names and
            // would stay behind. A failure here is logged and does not stop the publication.
            try {
                (void)SupprimerImageContenuDansFichierParametre(repertoire, ressource.Genre,
                                                                LireFichier(AEnCours.FichierParametre));
            } catch (const std::exception& e) {
                JournaliserAnomaliePublication(QString::fromUtf8(e.what()));
            }
        }
    }

    QString nomImage;
    if (mensuel) {
        const std::vector<uint8_t> mois = sources.GetMoisRessourcesSurPageImprimeeNumero(ANumeroPage);
        // The first month on the page names the picture; if the page reports none, the name is
        // built from an empty set of months.
        TypeDomaineMensuel moisPage;
        if (!mois.empty())
            moisPage.Inclure(mois.front());
        nomImage = NomFichierMois(ressource.Genre, ressource.Ident, moisPage);
    } else {
        // The first set of weeks on the page names the picture, and the whole active period stands
        // in when the page reports none.
        const std::vector<TypeDomaine> semaines = sources.GetSemainesRessourcesSurPageImprimeeNumero(ANumeroPage);
        nomImage = NomFichierSemaines(ressource.Genre, ressource.Ident,
                                      semaines.empty() ? options.GetDomaineActif() : semaines.front());
    }

    // Tested for every page, which also covers the first publication of a genre. The exception
    // leaves the page loop, so no parameter file is written for the current resource.
    if (!QDir(dossier).exists() && !QDir().mkpath(dossier))
        throw EExceptionImpressionAnnoncee(
            TxtOuDefaut(u"SupGestImpHtmlProblemeRepertoire",
                        QStringLiteral("Impossible de créer les sous-répertoires de \"%s\"."))
                .replace(QStringLiteral("%s"), QDir::toNativeSeparators(repertoire.RepertoireHTML())));

    // Grids are added as pages come, which gives the parameter file its page order. The entry is
    // added before the picture is saved, but a failed save raises, and the list then never reaches
    // a parameter file.
    TGrillePubliee& grille = AListe.Ajouter(nomImage);
    grille.FRenvoisGrille.FPolice = options.Police;
    std::vector<uint32_t> numeros;
    for (const int32_t n : sources.GetNumerosSourceGrillesSurPageImprimeeNumero(ANumeroPage))
        numeros.push_back(uint32_t(n));
    // The footnotes are asked for by the numbers of the source grids shown on this page, so each
    // picture is listed with its own footnotes only.
    if (!numeros.empty()) {
        TypePublicationRenvois renvois;
        DonnerImprimableEmploi(rapport).GetRenvoisPublies(numeros, renvois);
        grille.AjouterRenvois(renvois);
    }

    QByteArray octets;
    {
        // The image is built in memory and the buffer is gone before the bytes are saved, so a
        // failure while drawing does not touch the file on disk.
        QBuffer flux(&octets);
        flux.open(QIODevice::WriteOnly);
        rapport.AffecterPageDansStreamImage(uint32_t(ANumeroPage), flux, false);
    }
    const QString chemin = QDir(dossier).filePath(nomImage + QStringLiteral(".png"));
    if (const TStatut s = EnregistrerFichierEntier(chemin, octets); !s)
        throw EExceptionImpressionAnnoncee(TexteNonEcrit(chemin, s));
}

// Closes the current resource: writes its parameter file from the grids gathered, then clears its
// modified weeks. It may be called when no resource is open.
void TCiblePublicationHTMLEmploi::TerminerRessource(TListeGrillesPubliees& AListe, TypeRessourceEnCours& AEnCours)
{
    if (!AEnCours.Actif)
        return;
    // Reset before anything can raise, so that the same resource is not closed twice.
    AEnCours.Actif = false;
    TRapport& rapport = Rapport();
    TypeParametresEmploi parametres;
    // These pointers are only lent for the time of the writing; the report, the printable and this
    // target keep their options. AppliquerParametresEmploi uses the same structure differently and
    // takes two of them over.
    parametres.OptionsRapport = &rapport.Options();
    parametres.OptionsGrille = &DonnerOptionsGrille(rapport);
    parametres.OptionsImage = &OptionsImage();
    parametres.DomaineRessource = AEnCours.Semaines;
    parametres.MoisRessource = AEnCours.Mois;
    const QByteArray octets = TOutilsHTMLEmploi::EcrireFichierParametre(parametres, FMonde.ParametresBase(), AListe);
    if (const TStatut s = EnregistrerFichierEntier(AEnCours.FichierParametre, octets); !s)
        throw EExceptionImpressionAnnoncee(TexteNonEcrit(AEnCours.FichierParametre, s));
    // Pictures and file are on disk: the weeks are published. A refusal keeps them flagged.
    if (const TStatut s = FMonde.RetirerSemainesModifiees(AEnCours.Numero, AEnCours.SemainesPubliees); !s)
        JournaliserAnomaliePublication(QStringLiteral("semaines modifiées non retirées : ") + s.Message());
}

// Adjusts the options read from a parameter file to the present base, then installs them. On entry
// OptionsRapport and OptionsGrille must be heap objects that nobody else owns, and OptionsGrille
// must really be a TOptionsImprimableEmploi, as the cast does not check it. OptionsImage is copied
// and stays with the caller.
void TCiblePublicationHTMLEmploi::AppliquerParametresEmploi(TypeParametresEmploi& AParametres, uint32_t ARessource)
{
    auto* grille = static_cast<TOptionsImprimableEmploi*>(AParametres.OptionsGrille);
    // The period comes from the caller's structure and replaces the one held by the options.
    grille->SetDomaineActif(AParametres.DomaineRessource);
    grille->MoisActifs = AParametres.MoisRessource;
    // Drops from the file's useful days those that are no longer working days in the base. If
    // ouvres holds 0 to 4, then {0, 4, 5} becomes {0, 4}; values outside 0 to 6 are kept as they
    // are.
    if (const TParametresTemps* temps = FBase.ParametresTemps()) {
        std::vector<int32_t> ouvres;
        for (TypeJourOV jour = 1; jour <= 7; ++jour)
            if (temps->JoursOuvres().EstUnJourOuvre(jour))
                ouvres.push_back(temps->JoursOuvres().IJourOVEnIJourDansLaGrille(jour, 1));
        auto& utiles = grille->RenduGrille.JoursUtiles;
        utiles.erase(std::remove_if(utiles.begin(), utiles.end(),
                                    [&](auto j) {
                                        return int32_t(j) >= 0 && int32_t(j) <= 6 &&
                                               std::find(ouvres.begin(), ouvres.end(), int32_t(j)) == ouvres.end();
                                    }),
                     utiles.end());
    }
    grille->GenererEmploisModifies = false;
    // A file published by month has no weeks of its own, so its months are turned into weeks to
    // look for courses.
    const TypeDomaine examinees = !AParametres.DomaineRessource.EstVide()
                                      ? AParametres.DomaineRessource
                                      : FMonde.Ressources().SemainesDesMois(AParametres.MoisRessource);
    // A resource without courses is published as an empty grid.
    if (ListerCoursDeRessourceSurDomaine(FBase, ARessource, false, false, false, 0, false, examinees).empty()) {
        grille->IgnorerGrillesVides = false;
        grille->RenduGrille.SeulementTranchesUtiles = false;
    }
    TRapport& rapport = Rapport();
    const TypeGenreRessourceGrilleImp genreImp = DonnerRessourcesGrilles(rapport).GenreImp();
    // A student's page is titled by the student, not as a teacher's.
    grille->OptionsTitre.Init(genreImp == TypeGenreRessourceGrilleImp::EleveImp
                                  ? TConvertisseurGenreImp::GenreListeToGenreRessourceGrille(TypeGenreListe::GL_Eleve)
                                  : TConvertisseurGenreImp::GenreImpToGenreRessourceGrille(genreImp),
                              QStringLiteral("GRILLEOZMNG"));
    // From here the report and then the printable own the options. Every change made through
    // grille has to come before, and the pointers are cleared so that the caller does not use them
    // as its own.
    rapport.SetOptions(Possede<TOptionsRapport>(AParametres.OptionsRapport));
    AParametres.OptionsRapport = nullptr;
    DonnerImprimableEmploi(rapport).SetOptions(Possede<TOptionsImprimable>(grille));
    AParametres.OptionsGrille = nullptr;
    OptionsImage().Assign(*AParametres.OptionsImage);
    // Comes after SetOptions, so that the font passed on is that of the options just installed.
    DonnerImprimableEmploi(rapport).PropagerPoliceImprimable();
}

// Replays a publication from the content of its parameter file: the report is limited to one
// resource, takes the file's options and goes through the usual page walk. The content is received
// in memory, so replacing the file on disk during the walk does no harm.
void TCiblePublicationHTMLEmploi::RegenererDepuisParametres(TypeGenreRessource AGenre, uint32_t ARessource,
                                                            const QByteArray& AFichier, const TypeDomaineMensuel& AMois,
                                                            const TypeDomaine& ASemaines)
{
    TRapport& rapport = Rapport();
    TRessourcesGrilles& sources = DonnerRessourcesGrilles(rapport);
    {
        // The resource is converted into its row in the lists, which is the form the grid sources
        // expect.
        TTableauIndices rangs(16);
        AjouterRangLigneRessource(FBase, AGenre, ARessource, rangs);
        sources.SetInfosSources(rangs);
    }
    auto optionsRapport = FairePossede<TOptionsRapport>();
    auto optionsGrille = FairePossede<TOptionsImprimableEmploi>(TParametresBaseGrilleImp::DeLaBase(FBase));
    auto optionsImage = FairePossede<TOptionsCibleImage>();
    TypeParametresEmploi parametres;
    parametres.OptionsRapport = optionsRapport.get();
    parametres.OptionsGrille = optionsGrille.get();
    parametres.OptionsImage = optionsImage.get();
    parametres.DomaineRessource = ASemaines;
    parametres.MoisRessource = AMois;
    // The three objects are still owned by the local variables here, so an unreadable file raises
    // without leaking them. Ownership is released only once the reading has succeeded.
    if (const TStatut s = TOutilsHTMLEmploi::LireFichierParametre(parametres, AFichier); !s)
        throw EExceptionImpressionAnnoncee(s.Message());
    // The report and the printable take their options over.
    (void)optionsRapport.release();
    (void)optionsGrille.release();
    AppliquerParametresEmploi(parametres, ARessource);
    // Fetched after AppliquerParametresEmploi, which has replaced the printable's options; a
    // reference taken earlier would point to the old ones.
    TOptionsImprimable& options = DonnerOptionsImprimable(rapport);
    options.RenvoisSontDelegues = true;
    options.GestionRenvois = TypeGestionRenvoisImp::impRenvoisApresPage;
    const auto fin = qScopeGuard([&] { DonnerOptionsImprimable(rapport).RenvoisSontDelegues = false; });
    GenererEtPublierPages();
    // A skipped file or a failed write is told to the user by GenererPages itself.
    (void)GenererPages(AGenre, FMonde.Repertoire(), FMonde.Ressources(), FMonde.ParametresBase().Version,
                       FMonde.DialoguesPublication());
}

// Builds a report, its printable and a target for a single call, so the regeneration leaves the
// options of any report already open untouched.
void TCiblePublicationHTMLEmploi::ReGenerePagesEmploi(TBaseXiOV& ABase, IMondePublicationHTML& AMonde,
                                                      TypeGenreRessource AGenre, uint32_t ARessource,
                                                      const QByteArray& AFichier, const TypeDomaineMensuel& AMois,
                                                      const TypeDomaine& ASemaines)
{
    TContexteGrillesImp contexte(ABase);
    TRapportOV rapport(AMonde.IdentiteRapport());
    auto sources = FairePossede<TRessourcesGrilles>(contexte, TConvertGenreImp::GenreRessourceToGenreImp(AGenre));
    TImprimableEmploi& emploi = rapport.CreerImprimable<TImprimableEmploi>(std::move(sources), contexte);
    TCiblePublicationHTMLEmploi cible(rapport, ABase, AMonde);
    rapport.SetCibleRapport(&cible, TypeCibleRapport::impCiblePublication);
    // Declared after the target, hence run before the target is destroyed: the report does not
    // keep a pointer to a dead object.
    const auto detacher = qScopeGuard([&] { rapport.SetCibleRapport(nullptr, TypeCibleRapport::impCibleAucune); });
    // A starting period of weeks 1 to 52, in force until the options read from the parameter file
    // are installed.
    emploi.OptionsEmploi().SetDomaineActif(TypeDomaine(TypeDomaine::BitsIntervalle(1, 52)));
    cible.RegenererDepuisParametres(AGenre, ARessource, AFichier, AMois, ASemaines);
}

void RegenererPagesGenre(TBaseXiOV& ABase, IMondePublicationHTML& AMonde, TypeGenreRessource AGenre)
{
    const QDir dossier(AMonde.Repertoire().RepertoireGenre(AGenre));
    // The list of files is complete before the first republication, so the parameter files
    // rewritten during the loop do not change what is walked.
    for (const QFileInfo& f : dossier.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name)) {
        // The file name gives the ident, the weeks and the months to republish. A file with
        // another form of name, or whose ident matches no resource of this genre, is passed over
        // and stays on disk.
        const std::optional<TypeNomFichierWeb> nom = LireNomFichierWeb(f.fileName());
        if (!nom)
            continue;
        const std::optional<TypeRessourcePubliee> ressource = AMonde.Ressources().RessourceParIdent(AGenre, nom->Ident);
        if (!ressource)
            continue;
        TCiblePublicationHTMLEmploi::ReGenerePagesEmploi(ABase, AMonde, AGenre, ressource->Numero,
                                                         LireFichier(f.absoluteFilePath()), nom->DomaineMois,
                                                         nom->DomaineSemaine);
    }
}

// Reads the leading digits after trimming, so " 8" gives 8 and "v5" gives -1. A number too large
// for 32 bits, such as "3000000000", fails the conversion and gives -1 too.
int32_t NumeroMajeurVersion(const QString& AVersion)
{
    const QString texte = AVersion.trimmed();
    qsizetype fin = 0;
    while (fin < texte.size() && texte[fin].isDigit())
        ++fin;
    if (fin == 0)
        return -1;
    bool ok = false;
    const int32_t n = texte.left(fin).toInt(&ok);
    return ok ? n : -1;
}

// Brings an older publication up to date before a new one is written, and returns false when there
// is nothing to convert. It publishes through ReGenerePagesEmploi, which does not call Lancer, so
// a conversion does not start another one.
bool ConvertirPagesObsoletes(TBaseXiOV& ABase, IMondePublicationHTML& AMonde)
{
    const TRepertoirePublication& repertoire = AMonde.Repertoire();
    QString version;
    // Nothing is removed from a destination the user did not confirm.
    if (!repertoire.Confirme() || !LireVersionPagesHTML(repertoire, version))
        return false;
    const bool sansVersion = version.trimmed().isEmpty();
    const int32_t majeur = NumeroMajeurVersion(version);
    // A version that does not begin with a number is not an older one of this program.
    if (!sansVersion && (majeur < 0 || majeur >= 6))
        return false;
    // A waiting box without count while the pages go and the older ones are republished.
    ExecuterAvecAttente([&] {
        // There may be no waiting box, in which case the work is done without a title.
        if (const IPtr<IProgression>& boite = ProgressionCourante())
            boite->SetChangeTitre(
                sansVersion ? TxtOuDefaut(u"SupImpressionHtmlMsgSuppressionPagesObsoletes",
                                          QStringLiteral("Suppression des pages Web d'une version précédente"))
                            : TxtOuDefaut(u"SupImpressionHtmlConversionGifPng", QStringLiteral("Conversion des pages Web de la version")) +
                                  QLatin1Char(' ') + version.trimmed());
        const QDir dossier(repertoire.RepertoireHTML());
        for (const QFileInfo& f : dossier.entryInfoList(QDir::Files)) {
            const bool page = f.suffix().compare(QStringLiteral("htm"), Qt::CaseInsensitive) == 0;
            // With an old version only the shared htm pages go. Without version the scripts, style
            // sheets and information file go as well. A page such as "contact.htm" is not a shared
            // file and stays in both cases.
            if (EstFichierPartage(f, repertoire) && (sansVersion || page))
                (void)QFile::remove(f.absoluteFilePath());
        }
        for (const TypeGenreRessource genre : GenresPublies()) {
            const QString dossierGenre = repertoire.RepertoireGenre(genre);
            if (!QDir(dossierGenre).exists())
                continue;
            if (sansVersion) {
                SupprimerFichiersPropres(dossierGenre, {QStringLiteral("htm"), QStringLiteral("png"), QStringLiteral("gif"),
                                                        QStringLiteral("xml")});
            } else {
                // Only the pages are deleted here. The parameter files are the source of the
                // republication that follows, and each one names the old pictures that PublierPage
                // will remove.
                SupprimerFichiersPropres(dossierGenre, {QStringLiteral("htm")});
                RegenererPagesGenre(ABase, AMonde, genre);
            }
        }
    });
    // True means a conversion was carried out, not that every file could be deleted.
    return true;
}

} // namespace orv
