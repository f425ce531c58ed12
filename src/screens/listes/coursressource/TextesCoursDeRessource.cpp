/*
 * Turns the lines of the courses-of-resource table into the text of each column. AccederLigne
 * places the table's cursor on a line, and the text methods then read that current line through
 * Ligne(), so it must be called, and succeed, before them. Lines hold ranks, which the reader
 * turns back into numbers before names are looked up, first through the functions in FNoms and
 * otherwise in the base. Without a table or current line, the texts are empty. The two free
 * functions work on the table directly, without a TTextesCoursDeRessource.
 */
#include "screens/listes/coursressource/TextesCoursDeRessource.h"

#include "domain/cursus/RessourceCursus.h"
#include "domain/eleves/Eleve.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Possede.h"
#include "rules/ressources/SousFamilles.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/listes/coursressource/AffichageCoursDeRessource.h"
#include "screens/listes/coursressource/CoursDeRessource.h"
#include "screens/listes/coursressource/LecteurCoursDeRessource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesCursus.h"
#include "timetable/tables/RelationRessources.h"
#include "timetable/tables/SousFamille.h"
#include "timetable/visu/RequetesVisuTypologieCours.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "values/temps/CustomTime.h"

#include <QStringList>

namespace orv {

namespace {

using R = TypeGenreRessource;
using L = TypeAffichageCoursDeRessource;

QString Temps(int64_t ASecondes, const QString& ARemplissage = QString())
{
    QString texte;
    TCustomTime::TempsEnChaine(ASecondes, ARemplissage, false, false, texte);
    return texte;
}

std::vector<uint32_t> Elements(const TypeTableauIndices& ATable)
{
    return TableauIndicesVersCardinaux(ATable);
}

bool EstDiplomeOuPartie(R AGenre)
{
    return AGenre == R::Classe || AGenre == R::TD || AGenre == R::Option;
}

} // namespace

// Walks the display index for the given column order, so the numbers come out in the order of the
// screen. Stopping early relies on that index sorting extracted lines first: for extracted,
// extracted, hidden, the extracted-only call returns two numbers and the full call three.
std::vector<uint32_t> LignesAfficheesCoursDeRessource(const TDonneesCoursDeRessource& ADonnees,
                                                      bool ARessourcesAvantMatiere, bool AExtraitesSeulement)
{
    std::vector<uint32_t> lignes;
    TXiAffichageCoursDeRessource* table = ADonnees.Table.get();
    if (!table)
        return lignes;
    for (TypeIter<L> it = table->IndexAffichage(ARessourcesAvantMatiere)->FromStart(); it.Avancer();) {
        if (!it.FArticle)
            continue;
        // Extracted lines come first: the first one that is not ends the shown lines.
        if (AExtraitesSeulement && !it.FArticle->Contenu.EstExtrait)
            break;
        lignes.push_back(it.FSearch.FNumero);
    }
    return lignes;
}

// Returns false for a missing table, number 0 or an unknown line; ALigne is to be read only when
// the result is true.
bool LireLigneCoursDeRessource(const TDonneesCoursDeRessource& ADonnees, uint32_t ANumero,
                               TypeAffichageCoursDeRessource& ALigne)
{
    TXiAffichageCoursDeRessource* table = ADonnees.Table.get();
    return table && ANumero != 0 && table->Existe(ANumero) && table->TryGet(ANumero, ALigne);
}

// The context must select the same subject order as the one used to build the lines, because their
// subject ranks are decoded through the reader created here.
TTextesCoursDeRessource::TTextesCoursDeRessource(const TDonneesCoursDeRessource& ADonnees,
                                                 const TContexteCoursDeRessource& AContexte,
                                                 TNomsCoursDeRessource ANoms,
                                                 TypeGenreAffichageCoursDeRessource APresentation,
                                                 TypeDeploiementCoursDeRessource ADeploiement)
    : FDonnees(ADonnees),
      FLecteur(FairePossede<TLecteurCoursDeRessource>(AContexte)),
      FNoms(std::move(ANoms)),
      FPresentation(APresentation),
      FDeploiement(ADeploiement)
{
}

TTextesCoursDeRessource::~TTextesCoursDeRessource() = default;

// On a missing table or unknown number this returns before moving the cursor, so Ligne() may still
// give the previous line. Callers must therefore test the result before asking for a text.
bool TTextesCoursDeRessource::AccederLigne(uint32_t ANumero) const
{
    TXiAffichageCoursDeRessource* table = FDonnees.Table.get();
    if (!table || ANumero == 0 || !table->Existe(ANumero))
        return false;
    return table->_Courant()->Acceder(ANumero);
}

const L* TTextesCoursDeRessource::Ligne() const
{
    TXiAffichageCoursDeRessource* table = FDonnees.Table.get();
    return table ? table->LigneCourante() : nullptr;
}

// A supplied naming function replaces the plain name entirely; the base is read only when there is
// none, and an unreadable resource then gives an empty text.
QString TTextesCoursDeRessource::NomRessource(uint32_t ARessource) const
{
    if (FNoms.NomRessource)
        return FNoms.NomRessource(ARessource);
    TypeRessource r;
    return FLecteur->LireRessource(ARessource, r) ? r.Nom : QString();
}

QString TTextesCoursDeRessource::NomDeRangRelation(uint32_t ARang) const
{
    const uint32_t ressource = FLecteur->RessourceDeRangRelation(ARang);
    return ressource != 0 ? NomRessource(ressource) : QString();
}

// Ranks that no longer name a resource are dropped before joining, so they leave no empty place
// between the commas.
QString TTextesCoursDeRessource::NomsDeRangsRessources(const std::vector<uint32_t>& ARangs) const
{
    QStringList noms;
    for (uint32_t rang : ARangs)
        if (const uint32_t r = FLecteur->RessourceDuRang(rang))
            noms << NomRessource(r);
    return noms.join(QStringLiteral(", "));
}

// Tests only for curriculum records attached to the resource itself; AUnCursus also accepts
// curriculum contributions. The two are not interchangeable: the anomaly text depends on this
// narrower test.
bool TTextesCoursDeRessource::ARessourceCursus(uint32_t ARessource) const
{
    return ARessource != 0 && !FLecteur->Base.XiRessourceCursus()->NumerosArticlesDeRessourceNumero(ARessource).empty();
}

bool TTextesCoursDeRessource::AUnCursus(uint32_t ARessource) const
{
    return ARessourceCursus(ARessource) ||
           (ARessource != 0 && !FLecteur->Base.RequetesCursus()->NumerosApportsCursusDeRessource(ARessource).empty());
}

// The relation to name depends on the line: week lines join a whole table of relations, the class
// list uses the parent relation, and other lists use the line's own relation.
QString TTextesCoursDeRessource::TexteRessources() const
{
    const L* l = Ligne();
    if (!l)
        return {};
    if (l->Niveau == NiveauCoursDeRessourceSemaine) {
        QStringList noms;
        for (uint32_t rang : Elements(l->TabRangRelRessource))
            noms << NomDeRangRelation(rang);
        return noms.join(QStringLiteral(", "));
    }
    if (FLecteur->GenreListe == TypeGenreListe::GL_Classe) {
        QString nom = NomDeRangRelation(l->RangRelRessourceMere);
        const uint32_t classe = FLecteur->RessourceDeRangRelation(l->RangRelRessourceMere);
        // A folded class stands for its parts too, so its name gets a suffix when it has at least
        // one TD or option. If the relation names nothing, the genre reads as a room and no suffix
        // is added.
        if (FLecteur->GenreRessource(classe) == R::Classe && !FLecteur->ClasseDeployee(classe)) {
            TXiRelationRessources* relations = FLecteur->Base.XiRelationRessources();
            for (uint32_t n : relations->NumerosArticlesDeRessource1Numero(classe)) {
                TypeRelationRessources rel;
                if (relations->TryGet(n, rel) && (rel.GenreRessource2 == R::TD || rel.GenreRessource2 == R::Option)) {
                    // One matching part is enough; leaving the loop here keeps the suffix from
                    // being added once per part.
                    nom += QLatin1Char(' ') + Txt_(u"SupAffCoursDeRessourceEtSesParties");
                    break;
                }
            }
        }
        return nom;
    }
    return NomDeRangRelation(l->RangRelRessource);
}

// Here RangRelRessource and TabRangRelRessource are read as student ranks, whereas TexteRessources
// reads the same fields as relation ranks. The result has meaning only for a table whose lines
// were filled with students.
QString TTextesCoursDeRessource::TexteEtudiants() const
{
    const L* l = Ligne();
    if (!l)
        return {};
    const auto nom = [&](uint32_t ARang) -> QString {
        const uint32_t eleve = FLecteur->EleveDuRang(ARang);
        if (eleve == 0)
            return {};
        if (FNoms.NomEleve)
            return FNoms.NomEleve(eleve);
        TypeEleve e;
        return FLecteur->Base.XiEleve()->TryGet(eleve, e) ? e.Nom : QString();
    };
    if (l->Niveau != NiveauCoursDeRessourceSemaine)
        return nom(l->RangRelRessource);
    QStringList noms;
    for (uint32_t rang : Elements(l->TabRangRelRessource))
        noms << nom(rang);
    return noms.join(QStringLiteral(", "));
}

// ACouleur is reset first, so it stays 0 on each path except the one that finds a course type.
QString TTextesCoursDeRessource::TypeEtMatiere(TColor& ACouleur) const
{
    ACouleur = 0;
    const L* l = Ligne();
    if (!l)
        return {};
    if (FDeploiement == TypeDeploiementCoursDeRessource::FamilleDeMatieres) {
        QString texte;
        // At level 1 the line stands for a rubric, whose rank is in RangDeploiement2. At other
        // levels the text comes from the subject's place in the user's current family.
        if (l->Niveau == 1) {
            TypeSousFamille rubrique;
            if (FLecteur->Base.XiSousFamille()->TryGet(FLecteur->RubriqueDuRang(l->RangDeploiement2), rubrique))
                texte = rubrique.Nom;
        } else {
            const uint32_t matiere = FLecteur->MatiereDuRang(l->RangMatiere);
            if (matiere != 0)
                texte = TexteSousFamillesDeRessource(
                    FLecteur->Base, FLecteur->Parametres.GetRangFamilleCourante(TypeGenreFamilles::GF_Matieres), matiere,
                    TypeGenreFamilles::GF_Matieres, false);
        }
        // Level 0 may stay blank, while deeper lines say "none" so that a missing rubric is
        // visible.
        if (texte.isEmpty() && l->Niveau != 0)
            texte = Txt_(u"SupConstAucune1");
        return texte;
    }
    // In this deployment RangDeploiement2 holds a course type rank, not a rubric rank, so
    // FDeploiement must match the one the table was built with.
    const uint32_t type = FLecteur->TypeDuRang(l->RangDeploiement2);
    TypeTypologieCours t;
    if (type == 0 || !FLecteur->Base.XiTypologieCours()->TryGet(type, t))
        return l->Niveau != 0 ? Txt_(u"SupConstAucun1") : QString();
    ACouleur = t.Couleur;
    return FLecteur->Base.RequetesVisuTypologieCours()->StrTypologieNumero(type, false);
}

uint32_t TTextesCoursDeRessource::NumeroMatiere() const
{
    const L* l = Ligne();
    return l ? FLecteur->MatiereDuRang(l->RangMatiere) : 0;
}

QString TTextesCoursDeRessource::NomMatiere() const
{
    const L* l = Ligne();
    const uint32_t matiere = l ? FLecteur->MatiereDuRang(l->RangMatiere) : 0;
    if (matiere == 0)
        return {};
    if (FNoms.NomMatiere)
        return FNoms.NomMatiere(matiere);
    TypeMatiere m;
    return FLecteur->Base.XiMatiere()->TryGet(matiere, m) ? m.Libelle : QString();
}

// The word "none" appears only in the presentation cumulated by resource, below level 1, when this
// column comes before the subject. Elsewhere a line without other resources stays blank.
QString TTextesCoursDeRessource::TexteAutresRessources() const
{
    const L* l = Ligne();
    if (!l)
        return {};
    const QString noms = NomsDeRangsRessources(Elements(l->TableauRessources));
    if (noms.isEmpty() && FPresentation == TypeGenreAffichageCoursDeRessource::CumulRessource && l->Niveau > 1 &&
        FLecteur->RessourcesAvantMatiere)
        return Txt_(u"SupConstAucun1");
    return noms;
}

QString TTextesCoursDeRessource::TexteSalles() const
{
    const L* l = Ligne();
    return l ? NomsDeRangsRessources(Elements(l->TableauSalles)) : QString();
}

// A zero duration is left blank here, whereas TexteDureePonderee prints it.
QString TTextesCoursDeRessource::TexteDuree() const
{
    const L* l = Ligne();
    return l && l->Duree > 0 ? Temps(l->Duree, QStringLiteral(" ")) : QString();
}

QString TTextesCoursDeRessource::TexteEcartPonderation() const
{
    const L* l = Ligne();
    if (!l || l->DureePonderee == l->Duree)
        return {};
    // Widened to 64 bits before subtracting, so a weighted duration below the plain one gives a
    // negative gap. From 3600 to 5400 seconds the gap is 1800 and gets a "+"; from 3600 to 2700 it
    // is -900 and no sign is added here.
    const int64_t ecart = int64_t(l->DureePonderee) - l->Duree;
    return ecart > 0 ? QStringLiteral("+") + Temps(ecart) : Temps(ecart);
}

QString TTextesCoursDeRessource::TexteDureePonderee() const
{
    const L* l = Ligne();
    return l ? Temps(l->DureePonderee) : QString();
}

// The out-of-count wording wins over any duration, except on week lines, which go on to show their
// own curriculum duration. The short and long columns differ only in the wording they pass in.
QString TTextesCoursDeRessource::TexteDureeCursusAvec(const QString& AHorsDecompte) const
{
    const L* l = Ligne();
    if (!l)
        return {};
    if (l->HorsDecompteHoraire && l->Niveau != NiveauCoursDeRessourceSemaine)
        return AHorsDecompte;
    return l->CursusDuree != 0 ? Temps(l->CursusDuree) : QString();
}

QString TTextesCoursDeRessource::TexteDureeCursusCourt() const
{
    return TexteDureeCursusAvec(Txt_(u"SupColonHSCourt"));
}

QString TTextesCoursDeRessource::TexteDureeCursus() const
{
    return TexteDureeCursusAvec(Txt_(u"EcrAffCoursDeRessourceHorsDecompte"));
}

QString TTextesCoursDeRessource::TexteEcartCursusCourt() const
{
    const L* l = Ligne();
    if (!l)
        return {};
    // Out-of-count lines show the abbreviation at levels 1 to 3 and nothing at level 0; at other
    // levels they continue to the gap like ordinary lines.
    if (l->HorsDecompteHoraire && l->Niveau >= 1 && l->Niveau <= 3)
        return Txt_(u"SupColonHSCourt");
    if (l->CursusEcart == 0 || (l->HorsDecompteHoraire && l->Niveau == 0))
        return {};
    const uint32_t ressource = FLecteur->RessourceDeRangRelation(l->RangRelRessourceMere);
    const R genre = FLecteur->GenreRessource(ressource);
    // A teacher's gap is shown without further condition, but a class, TD or option needs a
    // curriculum or a contribution to one. Other genres stay blank.
    if (ressource != 0 && (genre == R::Professeur || (EstDiplomeOuPartie(genre) && AUnCursus(ressource))))
        return Temps(l->CursusEcart);
    return {};
}

// Unlike the short column, this one gives the out-of-count wording at level 0 too, prints a zero
// gap, and does not filter by genre.
QString TTextesCoursDeRessource::TexteEcartCursus() const
{
    const L* l = Ligne();
    if (!l)
        return {};
    if (l->HorsDecompteHoraire && l->Niveau != NiveauCoursDeRessourceSemaine)
        return Txt_(u"EcrAffCoursDeRessourceHorsDecompte");
    // A top line of the class list reports an anomaly instead of a figure. With a curriculum
    // duration of 7200, a gap of 1800 leads here; a gap of 0 with no line lacking courses goes on
    // to the last return and prints zero.
    if (FLecteur->GenreListe == TypeGenreListe::GL_Classe && l->Niveau == 0 &&
        (l->CursusDuree <= 0 || l->CursusEcart != 0 || l->AuMoinsUneLigneSansCours))
        return ARessourceCursus(FLecteur->RessourceDeRangRelation(l->RangRelRessource))
                   ? Txt_(u"SupAffCoursDeRessourceAnomalieCursus")
                   : QString();
    // The gap is tied to the parent relation, so a part shown under a folded class is judged by
    // the curriculum of that class.
    return AUnCursus(FLecteur->RessourceDeRangRelation(l->RangRelRessourceMere)) ? Temps(l->CursusEcart) : QString();
}

} // namespace orv
