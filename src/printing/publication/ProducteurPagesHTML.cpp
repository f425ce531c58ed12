// The shared pages and generated scripts of a publication.

#include "printing/publication/ProducteurPagesHTML.h"

#include "printing/publication/EchappementPublication.h"
#include "printing/publication/GrillesFichierParametre.h"
#include "printing/publication/JournalPublication.h"
#include "printing/publication/Messages.h"
#include "printing/publication/NomsFichiersWeb.h"
#include "printing/publication/RemplaceurBalises.h"
#include "printing/publication/RepertoirePublication.h"
#include "printing/publication/TexteMarque.h"

#include "domain/enums/Enumerations.h"
#include "platform/rtl/Format.h"
#include "platform/system/FichierEntier.h"
#include "runtime/traduction/TxtOuDefaut.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QXmlStreamWriter>

namespace orv {

namespace {

const QString FinDeLigne = QStringLiteral("\r\n");
// The key of the entries that invite to choose.
const QString Vide = QStringLiteral("vide");
// Genre letter and ident: the key of a resource in the browser.
constexpr int LongueurCleRessource = 11;

// Links the name that Modele is asked for with the file that holds the template, so callers do not
// depend on file names.
struct TypeModele
{
    const char* Ressource;
    const char* Fichier; // in the program's resources
};

const TypeModele Modeles[] = {
    {"PubHtmlIndex", "index.htm"},           {"PubHtmlEnseignants", "enseignants.htm"},
    {"PubHtmlDiplomes", "diplomes.htm"},     {"PubHtmlSalles", "salles.htm"},
    {"PubHtmlCssImpression", "_impression.css"}, {"PubHtmlCssStyle", "_style.css"},
    {"PubHtmlJsAffichage", "_affichage.js"},
};

// The value is quoted and escaped by LitteralJS; the variable's name goes in as it is and must be
// a valid identifier.
QString ValeurJS(const QString& ANom, const QString& AValeur)
{
    return QStringLiteral("var ") + ANom + QStringLiteral(" = ") + LitteralJS(AValeur) + u';';
}

QString TableauJS(const QString& ANom)
{
    return QStringLiteral("var ") + ANom + QStringLiteral(" = new Array ();");
}

// Fields and arguments are paired by position, so AArguments needs at least as many entries as
// AChamps. For GenreRessource the lines are "function GenreRessource (aGenre, aLibelle) {", "
// this.genre = aGenre;", "  this.libelle = aLibelle;" and "}".
void AjouterConstructeur(QStringList& ALignes, const QString& ANom, const QStringList& AArguments,
                         const QStringList& AChamps)
{
    ALignes << QStringLiteral("function ") + ANom + QStringLiteral(" (") + AArguments.join(QStringLiteral(", ")) +
                   QStringLiteral(") {");
    for (qsizetype i = 0; i < AChamps.size(); ++i)
        ALignes << QStringLiteral("  this.") + AChamps[i] + QStringLiteral(" = ") + AArguments[i] + u';';
    ALignes << QStringLiteral("}");
}

QString Texte(const char16_t* ACle, const QString& ADefaut)
{
    return TxtOuDefaut(ACle, ADefaut);
}

// Rooms are the default branch here and in the two functions below: a genre added to GenresPublies
// would be labelled as a room until it has its own case.
QString LibelleGenre(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return Texte(u"SupConstEnseignants11", QStringLiteral("Enseignants"));
    case TypeGenreRessource::Classe:
        return Texte(u"SupConstDiplomes8", QStringLiteral("Classes"));
    default:
        return Texte(u"SupConstSalles6", QStringLiteral("Salles"));
    }
}

QString ChoixRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return Texte(u"SupGestImpHtmlChoisirEnseignant", QStringLiteral("Choisissez un enseignant :"));
    case TypeGenreRessource::Classe:
        return Texte(u"SupGestImpHtmlChoisirDiplome", QStringLiteral("Choisissez une classe :"));
    default:
        return Texte(u"SupGestImpHtmlChoisirSalle", QStringLiteral("Choisissez une salle :"));
    }
}

// Text of the entry that heads a genre's resources in the list, while ChoixRessource gives the
// caption of the choice itself.
QString SelectionnezRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return Texte(u"SupGestImpHtmlSelectionnezEnseignant", QStringLiteral("Sélectionnez un enseignant"));
    case TypeGenreRessource::Classe:
        return Texte(u"SupGestImpHtmlSelectionnezDiplome", QStringLiteral("Sélectionnez une classe"));
    default:
        return Texte(u"SupGestImpHtmlSelectionnezSalle", QStringLiteral("Sélectionnez une salle"));
    }
}

// The name a resource is listed under, as text: a class loses the seven characters of a
// "_O" or "_T" suffix.
QString LibelleRessource(const TypeFichierWeb& AFichier)
{
    // Entities are decoded before counting, since "&amp;" would count for five characters instead
    // of one.
    QString nom = DecoderEntitesHTML(AFichier.NomHTML);
    // The suffix is recognised by its place, seven characters from the end: "3A_O12345" is listed
    // as "3A". The length test keeps the position from being negative, and a name of exactly seven
    // characters with such a suffix becomes empty.
    if (AFichier.Genre == TypeGenreRessource::Classe && nom.size() >= 7) {
        const QStringView suffixe = QStringView(nom).mid(nom.size() - 7, 2);
        if (suffixe == u"_O" || suffixe == u"_T")
            nom.chop(7);
    }
    return nom;
}

// "E0000000123S0000000000007" gives "E0000000123", the same for all periods of a resource. The
// script of resources and the script of periods both use this key, which is how the browser finds
// the periods of a chosen resource.
QString CleRessource(const TypeFichierWeb& AFichier)
{
    return AFichier.NomFichier.left(LongueurCleRessource);
}

} // namespace

// The time is taken once, so the year in the pages and the date and time in the banner describe
// the same moment even if the generation lasts.
TProducteurPagesHTML::TProducteurPagesHTML(TypeGenreRessource AGenreGenere, const TRepertoirePublication& ARepertoire,
                                           const IRessourcesPublication& ARessources, QString AVersion)
    : FGenreGenere(AGenreGenere), FRepertoire(ARepertoire), FRessources(ARessources), FVersion(std::move(AVersion)),
      FMaintenant(QDateTime::currentDateTime())
{
}

// The signature is returned after the switch, so that the function has a result on every path.
QString TProducteurPagesHTML::NomScript(TypeScript AGenre)
{
    switch (AGenre) {
    case TypeScript::Bandeau:
        return QStringLiteral("_bandeau.js");
    case TypeScript::Genre:
        return QStringLiteral("_genre.js");
    case TypeScript::Ressource:
        return QStringLiteral("_ressource.js");
    case TypeScript::Periode:
        return QStringLiteral("_periode.js");
    case TypeScript::Grille:
        return QStringLiteral("_grille.js");
    case TypeScript::Signature:
        break;
    }
    return QStringLiteral("_signature.js");
}

// Gives an empty text for a name absent from the table or a resource that does not open; nothing
// is reported here.
QString TProducteurPagesHTML::Modele(const QString& ANom)
{
    for (const TypeModele& m : Modeles) {
        if (ANom == QLatin1String(m.Ressource)) {
            QFile ressource(QStringLiteral(":/orvanel/publication/") + QLatin1String(m.Fichier));
            if (ressource.open(QIODevice::ReadOnly))
                return DecoderSelonMarque(ressource.readAll());
        }
    }
    return {};
}

// The folder of the generated genre comes first, because GenresPresents decides by the folders on
// disk which genres the scripts show. Apart from that folder, a failure does not stop the work:
// the remaining files are still written and the first error is returned. Status and ignored files
// are reset at the start, so the object can generate again.
TStatut TProducteurPagesHTML::GenereStructureGeneral()
{
    FStatut = TStatut::Succes();
    FFichiersIgnores.clear();
    const QString dossier = FRepertoire.RepertoireGenre(FGenreGenere);
    // An empty folder name means a genre that is not published; it is refused with the same
    // message as a folder that cannot be created.
    if (dossier.isEmpty() || !QDir().mkpath(dossier))
        return TStatut::Echec(QStringLiteral("Le répertoire \"%1\" n'a pas pu être créé.").arg(dossier));
    GenererPagesStatiques();
    // These three scripts need no list of files. The other three are written by GenererListesJS
    // once the lists are loaded.
    for (TypeScript s : {TypeScript::Bandeau, TypeScript::Genre, TypeScript::Signature})
        Ecrire(FRepertoire.Fichier(NomScript(s)), TexteScriptJS(s));
    GenererListesJS();
    const QByteArray infos = TexteFichierInfos(FVersion);
    // Written directly rather than through Ecrire, since the bytes already carry their mark. The
    // same rule holds: an earlier error is not replaced.
    if (TStatut s = EnregistrerFichierEntier(FRepertoire.Fichier(QStringLiteral("_infos.xml")), infos); !s && FStatut)
        FStatut = s;
    return FStatut;
}

void TProducteurPagesHTML::GenererPagesStatiques()
{
    // The entry page has its own path from FichierRacine; the other files are placed through
    // Fichier.
    Ecrire(FRepertoire.FichierRacine(), RemplacerBalisesEntete(Modele(QStringLiteral("PubHtmlIndex"))));
    const std::pair<TypeGenreRessource, const char*> pages[] = {
        {TypeGenreRessource::Professeur, "PubHtmlEnseignants"},
        {TypeGenreRessource::Classe, "PubHtmlDiplomes"},
        {TypeGenreRessource::Salle, "PubHtmlSalles"},
    };
    // All three pages are written whatever genres are present; the scripts decide what the visitor
    // can choose.
    for (const auto& [genre, modele] : pages)
        Ecrire(FRepertoire.Fichier(RepertoireGenre(genre) + QStringLiteral(".htm")),
               RemplacerBalisesEntete(Modele(QLatin1String(modele))));
    // Style sheets and the display script are written as they stand, without replacing header
    // tags.
    Ecrire(FRepertoire.Fichier(QStringLiteral("_impression.css")), Modele(QStringLiteral("PubHtmlCssImpression")));
    Ecrire(FRepertoire.Fichier(QStringLiteral("_style.css")), Modele(QStringLiteral("PubHtmlCssStyle")));
    Ecrire(FRepertoire.Fichier(QStringLiteral("_affichage.js")), Modele(QStringLiteral("PubHtmlJsAffichage")));
}

// The texts and the version go into HTML and are escaped; the year is made of digits and needs no
// escaping.
QString TProducteurPagesHTML::RemplacerBalisesEntete(const QString& ATexte) const
{
    QString texte = ATexte;
    texte.replace(QStringLiteral("#TITRE"), EchapperHTML(Texte(u"SupWebHeadTitle", QStringLiteral("Emplois du temps"))));
    texte.replace(QStringLiteral("#ANNEE"), QString::number(FMaintenant.date().year()));
    texte.replace(QStringLiteral("#VERSION_OV"), EchapperHTML(FVersion));
    texte.replace(QStringLiteral("#DESCRIPTION_OV"),
                  EchapperHTML(Texte(u"SupWebMetaDescription", QStringLiteral("Emplois du temps de l'établissement"))));
    texte.replace(QStringLiteral("#KEYWORDS_OV"),
                  EchapperHTML(Texte(u"SupWebMetaKeyWords", QStringLiteral("emploi du temps, enseignants, classes, salles"))));
    return texte;
}

// Reads the folders of all the genres present, not just the generated one: the scripts are shared
// and rewritten whole, so leaving out a genre would remove it from the site. The lists are emptied
// first, otherwise a second generation would list files twice.
void TProducteurPagesHTML::GenererListesJS()
{
    FImages.Vider();
    FParametres.Vider();
    for (TypeGenreRessource genre : GenresPresents()) {
        ChargerFichiersImage(FRepertoire, genre, FRessources, FImages);
        ChargerFichiersParametres(FRepertoire, genre, FRessources, FParametres);
    }
    for (TypeScript s : {TypeScript::Ressource, TypeScript::Periode, TypeScript::Grille})
        Ecrire(FRepertoire.Fichier(NomScript(s)), TexteScriptJS(s));
}

// The folders on disk are the record of what has been published, including by earlier runs. The
// order is that of GenresPublies, which fixes the order of the entries in the browser.
std::vector<TypeGenreRessource> TProducteurPagesHTML::GenresPresents() const
{
    std::vector<TypeGenreRessource> genres;
    for (TypeGenreRessource genre : GenresPublies())
        if (QFileInfo(FRepertoire.RepertoireGenre(genre)).isDir())
            genres.push_back(genre);
    return genres;
}

// Gives the fixed lines of a script, with a "<#...>" tag where a generated list belongs;
// TexteScriptJS fills the tags in. A tag may stand before the constructor its lines call, because
// JavaScript makes function declarations available from the start of the script.
QStringList TProducteurPagesHTML::LignesScript(TypeScript AGenre) const
{
    QStringList l;
    switch (AGenre) {
    case TypeScript::Bandeau:
        // The date follows the system's short format and the time its long format, so this text
        // depends on the machine that generates the pages.
        l << ValeurJS(QStringLiteral("versionOV"), FVersion)
          << ValeurJS(QStringLiteral("titrePage"), Texte(u"SuWebEmploiDuTempsMaj", QStringLiteral("Emplois du temps")))
          << ValeurJS(QStringLiteral("dateDerniereMaj"),
                      Texte(u"SuWebMiseAJour", QStringLiteral("Mise à jour du ")) +
                          QLocale::system().toString(FMaintenant.date(), QLocale::ShortFormat) + u' ' +
                          QLocale::system().toString(FMaintenant.time(), QLocale::LongFormat));
        break;
    case TypeScript::Genre:
        l << ValeurJS(QStringLiteral("libChoixGenre"), Texte(u"SupWebRechercheParMin", QStringLiteral("Recherche par :")))
          << TableauJS(QStringLiteral("listeGenres")) << QStringLiteral("<#GENRE_PUBLIE>");
        AjouterConstructeur(l, QStringLiteral("GenreRessource"), {QStringLiteral("aGenre"), QStringLiteral("aLibelle")},
                            {QStringLiteral("genre"), QStringLiteral("libelle")});
        break;
    case TypeScript::Ressource:
        // Two lists in one script: the captions, looked up by genre code, and the resources,
        // numbered from 0. Both arrays are declared before the tags whose lines fill them.
        l << TableauJS(QStringLiteral("listeChoixRessources")) << TableauJS(QStringLiteral("listeRessources"))
          << QStringLiteral("<#CHOIX_RESSOURCE>") << QStringLiteral("<#RESSOURCE_PUBLIEE>");
        AjouterConstructeur(l, QStringLiteral("Ressource"),
                            {QStringLiteral("aGenre"), QStringLiteral("aLibelle"), QStringLiteral("aCodage")},
                            {QStringLiteral("genre"), QStringLiteral("libelle"), QStringLiteral("codage")});
        break;
    case TypeScript::Periode:
        l << ValeurJS(QStringLiteral("libChoixPeriodes"), Texte(u"SupWebChoisirPeriode", QStringLiteral("Période :")))
          << TableauJS(QStringLiteral("listePeriodes")) << QStringLiteral("<#PERIODE_PUBLIEE>");
        // The field cleRess receives the eleven-character key of the resource, and codage the
        // picture's name or "vide".
        AjouterConstructeur(l, QStringLiteral("Periode"),
                            {QStringLiteral("aCle"), QStringLiteral("aLibelle"), QStringLiteral("aCodage")},
                            {QStringLiteral("cleRess"), QStringLiteral("libelle"), QStringLiteral("codage")});
        break;
    case TypeScript::Grille:
        l << TableauJS(QStringLiteral("listeGrilles")) << QStringLiteral("<#GRILLE_PUBLIEE>");
        // Four constructors that nest: a Grille holds an array of Renvois, and each of those holds
        // an array of Lignes and a Font. Their argument order must match the calls written by
        // ListeGrillesPubliees.
        AjouterConstructeur(l, QStringLiteral("Grille"),
                            {QStringLiteral("aCle"), QStringLiteral("aNom"), QStringLiteral("aRenvois")},
                            {QStringLiteral("cleGrille"), QStringLiteral("nomFichier"), QStringLiteral("renvois")});
        AjouterConstructeur(l, QStringLiteral("Renvois"),
                            {QStringLiteral("aTitre"), QStringLiteral("aLignes"), QStringLiteral("aPolice")},
                            {QStringLiteral("titre"), QStringLiteral("lignes"), QStringLiteral("police")});
        AjouterConstructeur(l, QStringLiteral("Lignes"), {QStringLiteral("aNumero"), QStringLiteral("aTexte")},
                            {QStringLiteral("numero"), QStringLiteral("texte")});
        AjouterConstructeur(l, QStringLiteral("Font"), {QStringLiteral("aNom"), QStringLiteral("aTaille")},
                            {QStringLiteral("nom"), QStringLiteral("taille")});
        break;
    case TypeScript::Signature:
        l << ValeurJS(QStringLiteral("Signature"),
                      Texte(u"SupWebSignatureSarvexEmploi", QStringLiteral("Emplois du temps publiés avec Orvanel")))
          << ValeurJS(QStringLiteral("SigUrlSite"), QStringLiteral("https://www.orvanel.fr/"))
          << ValeurJS(QStringLiteral("SigUrlTitre"), Texte(u"SupWebSignatureUrlTitre", QStringLiteral("Le site d'Orvanel")))
          << ValeurJS(QStringLiteral("SigSvxEditeur"),
                      Texte(u"SupWebSignatureSarvexEditeur", QStringLiteral("Orvanel, logiciel d'emploi du temps")));
        break;
    }
    return l;
}

QString TProducteurPagesHTML::TexteScriptJS(TypeScript AGenre)
{
    // join puts a line end between lines only, so the last one is added.
    const QString modele = LignesScript(AGenre).join(FinDeLigne) + FinDeLigne;
    // Each tag is resolved by RemplacerBalise when it is met. The method is not const because the
    // list of grids can add entries to FFichiersIgnores.
    return RemplacerBalises(modele, [this](const QString& ANom) { return RemplacerBalise(ANom); });
}

// The names must match the tags in LignesScript letter for letter; an unknown tag is replaced by
// nothing.
QString TProducteurPagesHTML::RemplacerBalise(const QString& ANom)
{
    if (ANom == u"GENRE_PUBLIE")
        return ListeGenresPublies();
    if (ANom == u"CHOIX_RESSOURCE")
        return ListeChoixRessources();
    if (ANom == u"RESSOURCE_PUBLIEE")
        return ListeRessourcesPubliees();
    if (ANom == u"PERIODE_PUBLIEE")
        return ListePeriodesPubliees();
    if (ANom == u"GRILLE_PUBLIEE")
        return ListeGrillesPubliees();
    return {};
}

QString TProducteurPagesHTML::ListeGenresPublies() const
{
    QString texte;
    // The number is filled in by a first arg and the texts by a single second one. Qt replaces
    // both texts in one pass, so a "%1" inside a label is not taken for a placeholder. The other
    // lists keep to the same pattern.
    int i = 0;
    for (TypeGenreRessource genre : GenresPresents())
        texte += QStringLiteral("listeGenres [%1] = new GenreRessource (%2,%3);")
                     .arg(i++)
                     .arg(LitteralJS(CodeGenre(genre)), LitteralJS(LibelleGenre(genre))) +
                 FinDeLigne;
    return texte;
}

// The index is the genre code and not a number, as in listeChoixRessources [grEnseignant] with the
// code quoted: the browser looks the caption up from the chosen genre.
QString TProducteurPagesHTML::ListeChoixRessources() const
{
    QString texte;
    for (TypeGenreRessource genre : GenresPresents())
        texte += QStringLiteral("listeChoixRessources [%1] = %2;")
                     .arg(LitteralJS(CodeGenre(genre)), LitteralJS(ChoixRessource(genre))) +
                 FinDeLigne;
    return texte;
}

// Goes through the pictures and keeps one entry per resource, with a prompt before each genre.
// Teacher 1 with two pictures followed by teacher 2 with one gives three lines: the prompt,
// teacher 1 and teacher 2.
QString TProducteurPagesHTML::ListeRessourcesPubliees() const
{
    QString texte;
    int i = 0;
    QString dernierCode;
    const TypeFichierWeb* precedent = nullptr;
    // The counter is shared by prompts and resources, so the indices have no gap whichever kind of
    // line is added.
    auto ligne = [&](const QString& ACode, const QString& ALibelle, const QString& ACodage) {
        texte += QStringLiteral("listeRessources [%1] = new Ressource (%2,%3,%4);")
                     .arg(i++)
                     .arg(LitteralJS(ACode), LitteralJS(ALibelle), LitteralJS(ACodage)) +
                 FinDeLigne;
    };
    for (const TypeFichierWeb* f : FImages.ParGenre_NomHTML()) {
        // Compares with the previous picture alone, which relies on the pictures of one resource
        // following one another in this order.
        if (precedent && precedent->Genre == f->Genre && precedent->NumeroRessource == f->NumeroRessource)
            continue;
        precedent = f;
        const QString code = CodeGenre(f->Genre);
        // A change of code opens a new genre. dernierCode starts empty, so the first genre gets
        // its prompt too.
        if (code != dernierCode) {
            ligne(code, SelectionnezRessource(f->Genre), Vide);
            dernierCode = code;
        }
        // The label is plain text; LitteralJS escapes it for the script.
        ligne(code, LibelleRessource(*f), CleRessource(*f));
    }
    return texte;
}

// Groups neighbouring pictures by resource and writes one line per period, the name of the picture
// serving as code. The order is the same as in ListeRessourcesPubliees, so both scripts follow the
// resources in step.
QString TProducteurPagesHTML::ListePeriodesPubliees() const
{
    QString texte;
    int i = 0;
    const std::vector<const TypeFichierWeb*> images = FImages.ParGenre_NomHTML();
    auto ligne = [&](const QString& ACle, const QString& ALibelle, const QString& ACodage) {
        texte += QStringLiteral("listePeriodes [%1] = new Periode (%2,%3,%4);")
                     .arg(i++)
                     .arg(LitteralJS(ACle), LitteralJS(ALibelle), LitteralJS(ACodage)) +
                 FinDeLigne;
    };
    // debut and fin bound one resource's pictures, fin excluded. The loop header has no increment:
    // debut jumps to fin at the end, and fin is at least debut + 1, so the loop advances.
    for (size_t debut = 0; debut < images.size();) {
        size_t fin = debut + 1;
        while (fin < images.size() && images[fin]->Genre == images[debut]->Genre &&
               images[fin]->NumeroRessource == images[debut]->NumeroRessource)
            ++fin;
        const QString cle = CleRessource(*images[debut]);
        // A prompt makes sense when there is a choice: one picture gives one line, three pictures
        // give four.
        if (fin - debut > 1)
            ligne(cle, Texte(u"SupWebSelecPeriode", QStringLiteral("Sélectionnez une période")), Vide);
        for (size_t k = debut; k < fin; ++k)
            ligne(cle, FRessources.LibellePeriode(images[k]->DomaineSemaine, images[k]->DomaineMois),
                  images[k]->NomFichier);
        debut = fin;
    }
    return texte;
}

// Starts from the parameter files and not from the pictures, because the footnotes are recorded
// there. Grids are numbered through all files, while footnotes restart at 0 in each grid and lines
// restart at 0 in each footnote.
QString TProducteurPagesHTML::ListeGrillesPubliees()
{
    QString texte;
    int n = 0;
    for (const TypeFichierWeb* f : FParametres.ParGenre_NomHTML()) {
        const QString chemin =
            QDir(FRepertoire.RepertoireGenre(f->Genre)).filePath(f->NomFichier + QStringLiteral(".xml"));
        // A file that does not open becomes a failed reading with the system's reason, so opening
        // and content errors share the handling below.
        QFile fichier(chemin);
        const TStatutOu<std::vector<TypeGrilleLue>> lues =
            fichier.open(QIODevice::ReadOnly) ? LireGrillesFichierParametre(fichier.readAll())
                                              : TStatutOu<std::vector<TypeGrilleLue>>::Echec(fichier.errorString());
        if (!lues) {
            // One unreadable file must not stop the publication of the others.
            const QString detail = QStringLiteral("%1 : %2").arg(QDir::toNativeSeparators(chemin), lues.Message());
            JournaliserAnomaliePublication(QStringLiteral("Fichier de paramètres ignoré, ") + detail);
            // Kept beside the log so that GenererPages can show the user which files were left
            // out.
            FFichiersIgnores << detail;
            continue;
        }
        const QString dossier = RepertoireGenre(f->Genre);
        for (const TypeGrilleLue& grille : lues.Valeur()) {
            // The name comes from the file's content and is used below to form the picture's
            // address, so it has to have the exact form the program writes. A refused grid is
            // logged, is not added to FFichiersIgnores and takes no number; the file's other grids
            // are still listed.
            if (!EstNomFichierWeb(grille.Nom)) {
                JournaliserAnomaliePublication(QStringLiteral("Grille ignorée, nom refusé : \"%1\" dans %2")
                                                   .arg(grille.Nom, QDir::toNativeSeparators(chemin)));
                continue;
            }
            // The script creates a new array for every grid, even one without footnotes. The
            // Grille objects keep a reference to it, so with one shared array all grids would show
            // the same footnotes.
            texte += QStringLiteral("var listeRenvois = new Array ();") + FinDeLigne;
            int j = 0;
            for (const TypeRenvoisLus& renvois : grille.Renvois) {
                // A new array for each footnote, for the same reason: the Renvois built below
                // keeps it.
                texte += QStringLiteral("var lignesRenvoi = new Array ();") + FinDeLigne;
                int k = 0;
                for (const TypeLigneRenvoiLue& l : renvois.Lignes)
                    texte += QStringLiteral("lignesRenvoi [%1] = new Lignes  (%2,%3);")
                                 .arg(k++)
                                 .arg(LitteralJS(l.Numero), LitteralJS(l.Texte)) +
                             FinDeLigne;
                // The size is written as a text literal, like the name. The variable is assigned
                // again for each footnote before its Renvois is created.
                texte += QStringLiteral("var fontRenvoi = new Font (%1,%2);")
                             .arg(LitteralJS(renvois.FontNom), LitteralJS(QString::number(renvois.FontTaille))) +
                         FinDeLigne;
                // lignesRenvoi and fontRenvoi are variables of the script, not texts, so they
                // stand in the line without quotes.
                texte += QStringLiteral("listeRenvois [%1] = new Renvois (%2,lignesRenvoi, fontRenvoi);")
                             .arg(j++)
                             .arg(LitteralJS(renvois.Titre)) +
                         FinDeLigne;
            }
            // The address is relative and uses a slash on all systems, as browsers expect: grid
            // E0000000123S0000000000007 of a teacher gives
            // "enseignants/E0000000123S0000000000007.png".
            texte += QStringLiteral("listeGrilles [%1] = new Grille  (%2,%3,listeRenvois);")
                         .arg(n++)
                         .arg(LitteralJS(grille.Nom), LitteralJS(dossier + u'/' + grille.Nom + QStringLiteral(".png"))) +
                     FinDeLigne;
        }
    }
    return texte;
}

// Keeps the first error and goes on: a later failure does not hide the one that came first, and a
// later success does not erase it.
void TProducteurPagesHTML::Ecrire(const QString& AChemin, const QString& ATexte)
{
    if (TStatut s = EnregistrerFichierEntier(AChemin, EncoderUTF8AvecMarque(ATexte)); !s && FStatut)
        FStatut = s;
}

// Runs the generation and tells the user what went wrong. Both alerts can appear in one run.
TStatut GenererPages(TypeGenreRessource AGenre, const TRepertoirePublication& ARepertoire,
                     const IRessourcesPublication& ARessources, const QString& AVersion, IDialoguesPublication& ADialogues)
{
    TProducteurPagesHTML producteur(AGenre, ARepertoire, ARessources, AVersion);
    const TStatut statut = producteur.GenereStructureGeneral();
    const QString titre = LoadResString(Publication_RS_PagesModifieesTitre);
    // Ignored files are reported but leave the status as it is: a publication without them still
    // counts as successful.
    if (!producteur.FichiersIgnores().isEmpty())
        ADialogues.Alerter(titre, Format(LoadResString(Publication_RS_FichiersIgnores),
                                         {producteur.FichiersIgnores().join(QLatin1Char('\n'))}));
    if (!statut)
        ADialogues.Alerter(titre, Format(LoadResString(Publication_RS_PagesNonEcrites), {statut.Message()}));
    return statut;
}

// Used by GenereStructureGeneral for "_infos.xml"; returns bytes ready to be written, mark
// included.
QByteArray TexteFichierInfos(const QString& AVersion)
{
    QByteArray texte;
    QXmlStreamWriter ecrivain(&texte);
    ecrivain.setAutoFormatting(true);
    // The second argument puts standalone="yes" in the declaration.
    ecrivain.writeStartDocument(QStringLiteral("1.0"), true);
    ecrivain.writeStartElement(QStringLiteral("Document"));
    ecrivain.writeStartElement(QStringLiteral("Orvanel"));
    ecrivain.writeAttribute(QStringLiteral("Version"), AVersion);
    ecrivain.writeAttribute(QStringLiteral("Copyright"), QStringLiteral("Orvanel, tous droits réservés"));
    ecrivain.writeEndElement();
    ecrivain.writeEndElement();
    ecrivain.writeEndDocument();
    // The writer produces UTF-8 in the byte array without a mark, so the three bytes are put in
    // front by hand.
    return QByteArray("\xEF\xBB\xBF") + texte;
}

} // namespace orv
