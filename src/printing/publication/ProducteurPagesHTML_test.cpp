/*
 * Runs the shared-file producer against a temporary publication folder and checks the result with
 * the real consumers: node for the scripts, tidy for the pages, xmllint for the XML. A test
 * registers resources in an in-memory base, drops pictures and parameter files into the genre
 * folders, then has the producer rescan those folders. Registration, publication and production
 * must come in that order, since the lists are built during production. The generated scripts are
 * then loaded beside the display script in a stub document, and the JSON printed by node tells
 * what the lists hold and what the page would show. A missing tool makes the test fail instead of
 * skipping it.
 */
#include "printing/publication/ProducteurPagesHTML.h"

#include "printing/publication/Module.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RepertoirePublication.h"

#include "domain/enums/Enumerations.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace orv {

namespace {

// Both bounds are included: Intervalle(1, 3) holds weeks 1, 2 and 3, week n being bit n of the
// value.
TypeDomaine Intervalle(uint32_t ADebut, uint32_t AFin)
{
    return TypeDomaine(TypeDomaine::BitsIntervalle(ADebut, AFin));
}

class TBaseEssai : public IRessourcesPublication
{
public:
    std::optional<TypeRessourcePubliee> RessourceParIdent(TypeGenreRessource AGenre, uint32_t AIdent) const override
    {
        // The key joins genre and identifier, so a teacher 1 and a room 1 would be two separate
        // entries.
        const auto it = FRessources.find({AGenre, AIdent});
        // An unregistered resource gives no value; a test must call Ressource for each name it
        // expects in the lists.
        if (it == FRessources.end())
            return std::nullopt;
        return it->second;
    }
    // The year stops at week 52, which is what makes week 53 a special case in the test that
    // publishes it.
    TypeDomaine SemainesAnnee() const override { return Intervalle(1, 52); }
    TypeDomaine SemainesDesMois(const TypeDomaineMensuel&) const override { return {}; }
    QString LibellePeriode(const TypeDomaine& ASemaines, const TypeDomaineMensuel&) const override
    {
        // Built from the first and last week alone: weeks 1 to 3 give "semaines 1 à 3", and a gap
        // in between would not show. The month domain is ignored.
        return QStringLiteral("semaines %1 à %2").arg(ASemaines.PremiereSemaine()).arg(ASemaines.DerniereSemaine());
    }

    std::map<std::pair<TypeGenreRessource, uint32_t>, TypeRessourcePubliee> FRessources;
};

// A footnote text a course memo may hold: it must stay text in every visitor's browser.
const QString MemoPiege = QStringLiteral("a \"b\" \\c\nd</script><script>alert(1)</script>");

// Runs a program on loopback-free local files; the tools are required (scripts/setup).
struct TResultatOutil
{
    // Stays at -1 when the tool is absent or does not finish, so a caller expecting 0 fails and
    // prints Sortie, which then holds the reason.
    int Code = -1;
    QString Sortie;
};
// Blocks until the tool ends, for a minute at most. The arguments go as a list without a shell, so
// the JavaScript statements and paths need no quoting.
TResultatOutil Lancer(const QString& AOutil, const QStringList& AArguments)
{
    TResultatOutil r;
    const QString programme = QStandardPaths::findExecutable(AOutil);
    if (programme.isEmpty()) {
        r.Sortie = AOutil + QStringLiteral(" est absent : lancez scripts/setup");
        return r;
    }
    QProcess processus;
    processus.setProcessChannelMode(QProcess::SeparateChannels);
    processus.start(programme, AArguments);
    // Also false when the program could not be started. Returning here destroys the QProcess,
    // which kills a process still running.
    if (!processus.waitForFinished(60000)) {
        r.Sortie = AOutil + QStringLiteral(" ne répond pas");
        return r;
    }
    // After a crash exitCode() means nothing, so -1 replaces it and cannot be mistaken for
    // success.
    r.Code = processus.exitStatus() == QProcess::NormalExit ? processus.exitCode() : -1;
    // Standard error is appended after standard output. On success a tool whose output is parsed
    // must therefore write nothing to standard error, or the JSON would be followed by stray text.
    r.Sortie = QString::fromUtf8(processus.readAllStandardOutput()) + QString::fromUtf8(processus.readAllStandardError());
    return r;
}

// Loads the scripts into a node context with a small document, runs the given statements and
// prints what the lists hold and what the grid's cell shows. innerHTML is refused: the display
// script must build its page from text nodes.
const char* const Harnais = R"JS(
const vm = require('vm'); const fs = require('fs'); const path = require('path');
const dossier = process.argv[2];
const prototype = {
  appendChild(e) { this.enfants.push(e); return e; },
  removeChild(e) { this.enfants.splice(this.enfants.indexOf(e), 1); return e; },
  get firstChild() { return this.enfants[0] || null; },
  set innerHTML(v) { throw Error('innerHTML'); },
};
function element(nom) { const e = Object.create(prototype); e.tagName = nom; e.enfants = []; e.style = {}; return e; }
const ids = {};
for (const id of ['bandeauPage', 'bandeauGenre', 'bandeauRessource', 'bandeauPeriode', 'grille', 'signature'])
  ids[id] = element('td');
const document = {
  getElementById: (id) => ids[id] || null,
  createElement: element,
  createTextNode: (t) => ({ tagName: '#text', texte: t, enfants: [] }),
};
const contexte = vm.createContext({ document: document });
for (const f of ['_affichage.js', '_bandeau.js', '_genre.js', '_ressource.js', '_periode.js', '_grille.js', '_signature.js']) {
  let s = fs.readFileSync(path.join(dossier, f), 'utf8');
  if (s.charCodeAt(0) === 0xFEFF) s = s.slice(1);
  vm.runInContext(s, contexte, { filename: f });
}
vm.runInContext(process.argv[3], contexte);
function texte(e) { return e.tagName === '#text' ? e.texte : e.enfants.map(texte).join('|'); }
function compter(e, nom) { return (e.tagName === nom ? 1 : 0) + e.enfants.reduce((a, c) => a + compter(c, nom), 0); }
const listes = vm.runInContext(
  'JSON.stringify({genres: listeGenres, choix: Object.assign({}, listeChoixRessources), ressources: listeRessources, ' +
  'periodes: listePeriodes, grilles: listeGrilles})', contexte);
console.log(JSON.stringify({ listes: JSON.parse(listes), grille: texte(ids.grille), scripts: compter(ids.grille, 'script'),
  images: compter(ids.grille, 'img'), periode: texte(ids.bandeauPeriode) }));
)JS";

// Each test gets a new instance, hence its own empty folder and base; nothing published by one
// test is seen by another.
class ProducteurPagesHTML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDossier.isValid());
        // The folder is described by the path of its index page. The harness is written one level
        // higher, outside "site", so it never mixes with the produced files.
        FRepertoire = std::make_unique<TRepertoirePublication>(FDossier.filePath(QStringLiteral("site/index.htm")));
        QFile harnais(FDossier.filePath(QStringLiteral("harnais.js")));
        ASSERT_TRUE(harnais.open(QIODevice::WriteOnly));
        harnais.write(Harnais);
    }

    void Ressource(TypeGenreRessource AGenre, uint32_t AIdent, const QString& ANomHTML)
    {
        // The name is given in HTML form, as in "Hugo &amp; fils", and the lists are expected to
        // hold it decoded. This only registers the resource; Publier puts its files on disk.
        FBase.FRessources[{AGenre, AIdent}] = {AIdent, ANomHTML, {}};
    }
    // A picture and, when given, its parameter file in the genre's folder.
    void Publier(TypeGenreRessource AGenre, uint32_t AIdent, const TypeDomaine& ASemaines,
                 const QByteArray& ARenvois = {})
    {
        const QString dossier = FRepertoire->RepertoireGenre(AGenre);
        // mkpath also succeeds when the folder exists, so several resources of a genre can be
        // published in turn.
        ASSERT_TRUE(QDir().mkpath(dossier));
        // Picture, parameter file and the "nom" attribute share this base name, which the tests
        // later expect as the key of the period and of the grid.
        const QString nom = NomFichierSemaines(AGenre, AIdent, ASemaines);
        // Three placeholder bytes are enough: the stub document counts img elements and decodes no
        // picture.
        Ecrire(QDir(dossier).filePath(nom + ".png"), "png");
        // Written in every case: without footnotes the FichierPng element is simply empty, and the
        // picture still gets its grid entry.
        Ecrire(QDir(dossier).filePath(nom + ".xml"),
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Document><ListeFichierPNG><FichierPng nom=\"" +
                   nom.toUtf8() + "\">" + ARenvois + "</FichierPng></ListeFichierPNG></Document>");
    }
    // Replaces the content of an existing file, which lets a test spoil a parameter file already
    // published. A failed ASSERT leaves this function only; the caller goes on.
    static void Ecrire(const QString& AChemin, const QByteArray& AOctets)
    {
        QFile f(AChemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(AOctets);
    }
    // Checks the byte-order mark of whatever it reads and removes its three bytes, so callers
    // compare plain text. It uses EXPECT because ASSERT cannot be used in a function returning a
    // value; a missing file gives an empty string.
    QString Lire(const QString& ANom) const
    {
        QFile f(FRepertoire->Fichier(ANom));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << ANom.toStdString();
        const QByteArray octets = f.readAll();
        EXPECT_TRUE(octets.startsWith("\xEF\xBB\xBF")) << ANom.toStdString();
        return QString::fromUtf8(octets.mid(3));
    }
    TStatut Produire(TypeGenreRessource AGenre = TypeGenreRessource::Professeur)
    {
        // A new producer for each run, with its list of skipped files copied out before it is
        // destroyed.
        TProducteurPagesHTML producteur(AGenre, *FRepertoire, FBase, QStringLiteral("8.1.0.3"));
        const TStatut s = producteur.GenereStructureGeneral();
        FIgnores = producteur.FichiersIgnores();
        return s;
    }
    // The harness reads the folder as argv[2] and the statements as argv[3], so this argument
    // order matters. Each call starts a new node process: what one call displays is gone at the
    // next. An exception in a script, including the refused innerHTML, ends in a non-zero code.
    QJsonObject Evaluer(const QString& AInstructions)
    {
        const TResultatOutil r = Lancer(QStringLiteral("node"), {FDossier.filePath(QStringLiteral("harnais.js")),
                                                                  FRepertoire->RepertoireHTML(), AInstructions});
        EXPECT_EQ(r.Code, 0) << r.Sortie.toStdString();
        return QJsonDocument::fromJson(r.Sortie.toUtf8()).object();
    }

    // Declared first, hence destroyed last: the folder outlives the objects that point into it.
    QTemporaryDir FDossier;
    std::unique_ptr<TRepertoirePublication> FRepertoire;
    TBaseEssai FBase;
    QStringList FIgnores;
};

} // namespace

// Teachers only: one genre, a "vide" entry then the teachers by name; one period gives no
// "vide" period entry, two give one.
TEST_F(ProducteurPagesHTML, EnseignantsSeuls)
{
    Ressource(TypeGenreRessource::Professeur, 2, QStringLiteral("Zola - Émile"));
    Ressource(TypeGenreRessource::Professeur, 1, QStringLiteral("Balzac - Honoré"));
    // Three pictures in all: one period for teacher 2, and two for teacher 1, weeks 1 to 3 and 4
    // to 6.
    Publier(TypeGenreRessource::Professeur, 2, Intervalle(1, 3));
    Publier(TypeGenreRessource::Professeur, 1, Intervalle(1, 3));
    Publier(TypeGenreRessource::Professeur, 1, Intervalle(4, 6));
    ASSERT_TRUE(Produire());
    EXPECT_TRUE(FIgnores.isEmpty());

    const QJsonObject r = Evaluer(QStringLiteral("AfficherPage(); composerBandeauRessource('grEnseignant');"));
    const QJsonObject listes = r[u"listes"].toObject();
    const QJsonArray genres = listes[u"genres"].toArray();
    ASSERT_EQ(genres.size(), 1);
    EXPECT_EQ(genres[0].toObject()[u"genre"].toString(), QStringLiteral("grEnseignant"));
    const QJsonArray ressources = listes[u"ressources"].toArray();
    // Two teachers plus the "vide" entry. The sizes are asserted before indexing, so a short list
    // stops the test at once.
    ASSERT_EQ(ressources.size(), 3);
    EXPECT_EQ(ressources[0].toObject()[u"codage"].toString(), QStringLiteral("vide"));
    EXPECT_EQ(ressources[1].toObject()[u"libelle"].toString(), QStringLiteral("Balzac - Honoré"));
    // The key is a genre letter followed by the identifier padded with zeros; periods refer to it
    // through cleRess.
    EXPECT_EQ(ressources[1].toObject()[u"codage"].toString(), QStringLiteral("E0000000001"));
    EXPECT_EQ(ressources[2].toObject()[u"libelle"].toString(), QStringLiteral("Zola - Émile"));

    const QJsonArray periodes = listes[u"periodes"].toArray();
    // 1 "vide" + 2 periods for teacher 1, then 1 period for teacher 2 without "vide", makes 4.
    // Index 3 is thus the only entry of teacher 2.
    ASSERT_EQ(periodes.size(), 4);
    EXPECT_EQ(periodes[0].toObject()[u"cleRess"].toString(), QStringLiteral("E0000000001"));
    EXPECT_EQ(periodes[0].toObject()[u"codage"].toString(), QStringLiteral("vide"));
    EXPECT_EQ(periodes[1].toObject()[u"libelle"].toString(), QStringLiteral("semaines 1 à 3"));
    EXPECT_EQ(periodes[3].toObject()[u"cleRess"].toString(), QStringLiteral("E0000000002"));
    // A period's code is the base name of its picture, the same value as the grid's cleGrille,
    // which links the two lists.
    EXPECT_EQ(periodes[3].toObject()[u"codage"].toString(), NomFichierSemaines(TypeGenreRessource::Professeur, 2, Intervalle(1, 3)));
    // One grid per published picture; the "vide" entries have no grid.
    EXPECT_EQ(listes[u"grilles"].toArray().size(), 3);

    // A teacher of one period shows its grid at once.
    const QJsonObject seul = Evaluer(QStringLiteral("composerBandeauPeriode('E0000000002');"));
    EXPECT_EQ(seul[u"images"].toInt(), 1);
    const QJsonObject deux = Evaluer(QStringLiteral("composerBandeauPeriode('E0000000001');"));
    // With two periods nothing is drawn until the visitor chooses one.
    EXPECT_EQ(deux[u"images"].toInt(), 0);
}

// Every genre, a class's "_T" suffix dropped and a room's kept, week 53 published, and a memo
// that would break out of its script shown as text.
TEST_F(ProducteurPagesHTML, GenresRenvoisEtEchappement)
{
    Ressource(TypeGenreRessource::Professeur, 1, QStringLiteral("Hugo &amp; fils"));
    Ressource(TypeGenreRessource::Classe, 3, QStringLiteral("6A_T12345"));
    Ressource(TypeGenreRessource::Salle, 5, QStringLiteral("B12_T12345"));
    QString memo = MemoPiege.toHtmlEscaped();
    // An XML parser turns a raw line break inside an attribute into a space, so the title needs a
    // character reference to keep it. The same memo as element text below needs only the escaping.
    memo.replace(u'\n', QStringLiteral("&#10;"));
    const QByteArray renvois = "<Renvois titre=\"" + memo.toUtf8() + "\" fontNom=\"Arial\" fontTaille=\"8\">"
                               "<Ligne numero=\"1\">premier</Ligne><Ligne numero=\"2\">" + MemoPiege.toHtmlEscaped().toUtf8() +
                               "</Ligne></Renvois>";
    // Weeks 50 to 52 plus bit 53, one week beyond the year given by the test base. It must survive
    // in the file name and in the lists.
    const TypeDomaine avec53(Intervalle(50, 52).FValeur | (uint64_t(1) << 53));
    Publier(TypeGenreRessource::Professeur, 1, avec53, renvois);
    Publier(TypeGenreRessource::Classe, 3, Intervalle(1, 3));
    Publier(TypeGenreRessource::Salle, 5, Intervalle(1, 3));
    // Run for rooms only, yet the three genres are expected, because the lists come from scanning
    // all the folders.
    ASSERT_TRUE(Produire(TypeGenreRessource::Salle));

    const QJsonObject r = Evaluer(QStringLiteral("composerBandeauPeriode('E0000000001');"));
    const QJsonObject listes = r[u"listes"].toObject();
    EXPECT_EQ(listes[u"genres"].toArray().size(), 3);
    EXPECT_EQ(listes[u"choix"].toObject().size(), 3);
    QStringList libelles;
    for (const QJsonValue& v : listes[u"ressources"].toArray())
        libelles << v.toObject()[u"libelle"].toString();
    EXPECT_TRUE(libelles.contains(QStringLiteral("Hugo & fils")));
    EXPECT_TRUE(libelles.contains(QStringLiteral("6A")));
    EXPECT_TRUE(libelles.contains(QStringLiteral("B12_T12345")));

    const QJsonArray grilles = listes[u"grilles"].toArray();
    ASSERT_EQ(grilles.size(), 3);
    // Teachers come first in the list, so index 0 is the grid with the footnotes.
    const QJsonObject grille = grilles[0].toObject();
    EXPECT_EQ(grille[u"cleGrille"].toString(), NomFichierSemaines(TypeGenreRessource::Professeur, 1, avec53));
    // Relative to the index page and with a forward slash, as a browser needs on every platform.
    EXPECT_EQ(grille[u"nomFichier"].toString(),
              QStringLiteral("enseignants/") + NomFichierSemaines(TypeGenreRessource::Professeur, 1, avec53) + ".png");
    const QJsonObject bloc = grille[u"renvois"].toArray()[0].toObject();
    // The memo has passed through XML, a JavaScript literal and JSON; equality with the source
    // string shows that no layer lost or doubled an escape.
    EXPECT_EQ(bloc[u"titre"].toString(), MemoPiege);
    EXPECT_EQ(bloc[u"lignes"].toArray()[1].toObject()[u"texte"].toString(), MemoPiege);
    EXPECT_EQ(bloc[u"police"].toObject()[u"taille"].toString(), QStringLiteral("8"));

    // The grid of week 53 is found again and shown, its footnotes as text, no script element.
    EXPECT_EQ(r[u"images"].toInt(), 1);
    EXPECT_EQ(r[u"scripts"].toInt(), 0);
    EXPECT_TRUE(r[u"grille"].toString().contains(MemoPiege));
    // The harness joins sibling texts with "|", so this shows the number and the footnote standing
    // in separate nodes.
    EXPECT_TRUE(r[u"grille"].toString().contains(QStringLiteral("(1)|premier")));
}

// What the browser reads is well formed: pages for tidy, XML for xmllint, scripts for node; every
// file begins with the UTF-8 byte-order mark; placeholders are all replaced.
TEST_F(ProducteurPagesHTML, FichiersValides)
{
    // Nothing is registered or published here: the complete set of files must exist even for an
    // empty publication.
    ASSERT_TRUE(Produire());
    const QStringList pages = {QStringLiteral("index.htm"), QStringLiteral("enseignants.htm"),
                               QStringLiteral("diplomes.htm"), QStringLiteral("salles.htm")};
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString texte = Lire(page);
        for (const char* balise : {"#TITRE", "#ANNEE", "#VERSION_OV", "#DESCRIPTION_OV", "#KEYWORDS_OV"})
            EXPECT_FALSE(texte.contains(QLatin1String(balise))) << balise;
        EXPECT_TRUE(texte.contains(QStringLiteral("<meta name=\"versionov\" content=\"8.1.0.3\" />")));
        const TResultatOutil tidy = Lancer(QStringLiteral("tidy"), {QStringLiteral("-q"), QStringLiteral("-e"),
                                                                    FRepertoire->Fichier(page)});
        // tidy returns 1 for warnings and 2 for errors, so 0 demands a page without either.
        EXPECT_EQ(tidy.Code, 0) << tidy.Sortie.toStdString();
    }
    for (const char* feuille : {"_style.css", "_impression.css"})
        EXPECT_FALSE(Lire(QLatin1String(feuille)).isEmpty()) << feuille;
    // The enumerators are written out by hand; a new kind of script must be added here to be
    // checked.
    for (TProducteurPagesHTML::TypeScript s :
         {TProducteurPagesHTML::TypeScript::Bandeau, TProducteurPagesHTML::TypeScript::Genre,
          TProducteurPagesHTML::TypeScript::Ressource, TProducteurPagesHTML::TypeScript::Periode,
          TProducteurPagesHTML::TypeScript::Grille, TProducteurPagesHTML::TypeScript::Signature}) {
        const QString nom = TProducteurPagesHTML::NomScript(s);
        SCOPED_TRACE(nom.toStdString());
        EXPECT_FALSE(Lire(nom).contains(QStringLiteral("<#")));
        // --check parses the script without running it, so neither the stub document nor the other
        // scripts are needed.
        const TResultatOutil node = Lancer(QStringLiteral("node"), {QStringLiteral("--check"), FRepertoire->Fichier(nom)});
        EXPECT_EQ(node.Code, 0) << node.Sortie.toStdString();
    }
    // Without any parameter file "_grille.js" keeps its array and constructors.
    const QString grille = Lire(QStringLiteral("_grille.js"));
    EXPECT_TRUE(grille.contains(QStringLiteral("var listeGrilles = new Array ();")));
    for (const char* constructeur : {"function Grille (", "function Renvois (", "function Lignes (", "function Font ("})
        EXPECT_TRUE(grille.contains(QLatin1String(constructeur))) << constructeur;
    const TResultatOutil xml = Lancer(QStringLiteral("xmllint"), {QStringLiteral("--noout"), FRepertoire->Fichier("_infos.xml")});
    EXPECT_EQ(xml.Code, 0) << xml.Sortie.toStdString();
    EXPECT_TRUE(Lire(QStringLiteral("_infos.xml")).contains(QStringLiteral("Version=\"8.1.0.3\"")));
    // The genre of the run is listed even though it has no picture yet.
    EXPECT_EQ(Evaluer(QStringLiteral("AfficherPage();"))[u"listes"].toObject()[u"genres"].toArray().size(), 1);
}

// A placeholder written twice is replaced twice.
TEST_F(ProducteurPagesHTML, BalisesEnDouble)
{
    TProducteurPagesHTML producteur(TypeGenreRessource::Professeur, *FRepertoire, FBase, QStringLiteral("8.1.0.3"));
    // Fixes the clock so that #ANNEE gives 2026 whenever the test runs. No file is produced: the
    // replacement works on the text alone.
    producteur.SetMaintenant(QDateTime(QDate(2026, 9, 1), QTime(8, 0)));
    EXPECT_EQ(producteur.RemplacerBalisesEntete(QStringLiteral("#ANNEE #VERSION_OV #ANNEE #VERSION_OV")),
              QStringLiteral("2026 8.1.0.3 2026 8.1.0.3"));
}

// A parameter file that is not XML is skipped and named; the others are still produced.
TEST_F(ProducteurPagesHTML, FichierIllisibleIgnore)
{
    Ressource(TypeGenreRessource::Professeur, 1, QStringLiteral("A"));
    Ressource(TypeGenreRessource::Professeur, 2, QStringLiteral("B"));
    Publier(TypeGenreRessource::Professeur, 1, Intervalle(1, 3));
    Publier(TypeGenreRessource::Professeur, 2, Intervalle(1, 3));
    const QString casse = QDir(FRepertoire->RepertoireGenre(TypeGenreRessource::Professeur))
                              .filePath(NomFichierSemaines(TypeGenreRessource::Professeur, 1, Intervalle(1, 3)) + ".xml");
    // Overwrites the valid file of teacher 1 with elements left open, while its picture stays on
    // disk.
    Ecrire(casse, "<Document><ListeFichierPNG>");
    // A skipped file does not make the production fail; FichiersIgnores is the only trace the
    // caller gets.
    ASSERT_TRUE(Produire());
    ASSERT_EQ(FIgnores.size(), 1);
    EXPECT_TRUE(FIgnores[0].contains(QDir::toNativeSeparators(casse)));
    const QJsonArray grilles = Evaluer(QStringLiteral(""))[u"listes"].toObject()[u"grilles"].toArray();
    // The grid of teacher 1 is gone although its picture remains, since grids are read from the
    // parameter files.
    ASSERT_EQ(grilles.size(), 1);
    EXPECT_EQ(grilles[0].toObject()[u"cleGrille"].toString(),
              NomFichierSemaines(TypeGenreRessource::Professeur, 2, Intervalle(1, 3)));

    // The user is told which file it was.
    struct TDialogues : IDialoguesPublication
    {
        // Keeps the text of each alert and drops the title, so the test can count the messages and
        // search them.
        void Alerter(const QString&, const QString& ATexte) override { Textes << ATexte; }
        void ModifierRepertoireDestination() override {}
        QStringList Textes;
    } dialogues;
    InitialiserModule_printing_publication();
    // Scans the folders again with the broken file still there: success is returned, and the
    // skipped file reaches the user in a single alert.
    EXPECT_TRUE(GenererPages(TypeGenreRessource::Professeur, *FRepertoire, FBase, QStringLiteral("8.1.0.3"), dialogues));
    ASSERT_EQ(dialogues.Textes.size(), 1);
    EXPECT_TRUE(dialogues.Textes[0].contains(QDir::toNativeSeparators(casse)));
}

} // namespace orv
