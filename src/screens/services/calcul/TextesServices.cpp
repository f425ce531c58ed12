/*
 * Builds cell texts from the row the model's table stands on: the row texts fetch it again through
 * Ligne on each call, so moving the table between two calls changes the answers. Resource texts go
 * from a position stored in the row, through the model, to a resource number and then to a name,
 * with LibelleSansRessource giving the wording when the row holds no resource. Duration texts sum
 * over the full domain, apply their own test for an empty cell and end in TexteDuree. Rubric
 * results and totals are looked up by column name, not by index.
 */
#include "screens/services/calcul/TextesServices.h"

#include "domain/cours/Cours.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/Matiere.h"
#include "domain/matieres/TypologieCours.h"
#include "domain/ressources/Ressource.h"
#include "runtime/traduction/Dictionnaire.h"
#include "screens/services/calcul/Messages.h"
#include "screens/services/calcul/ModeleServices.h"
#include "screens/services/calcul/OrdreColonnesServices.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/SousFamille.h"
#include "users/parametres/ParametresUtilisateur.h"
#include "presentation/ponderations/Ponderations.h"
#include "values/temps/CustomTime.h"
#include "values/temps/Domaine.h"

namespace orv {

namespace {

using C = TypeColonneCleService;
using G = TypeGenreService;

QString TexteSansEnseignant()
{
    return Txt_(u"SupServiSansEnseignant");
}

QString TexteSansDiplome()
{
    return Txt_(u"SupServiSansDiplome");
}

// Picks the kind of family whose current-family setting and sub-families give a row its rubric
// name. The switch has no default; the return after it covers a value that none of the cases
// lists.
TypeGenreFamilles GenreFamillesDe(G AGenre)
{
    switch (AGenre) {
    case G::ServiceMatiere: return TypeGenreFamilles::GF_Matieres;
    case G::ServiceProf: return TypeGenreFamilles::GF_Professeurs;
    case G::ServiceClasse: return TypeGenreFamilles::GF_Classes;
    case G::ServiceSalle: return TypeGenreFamilles::GF_Salles;
    }
    return TypeGenreFamilles::GF_Professeurs;
}

} // namespace

TTextesServices::TTextesServices(const TModeleServices& AModele, const TContexteTextesServices& AContexte)
    : M(AModele), X(AContexte)
{
}

// Gives nullptr when the model has no table, so the callers test the result before they read a
// field.
const TypeService* TTextesServices::Ligne() const
{
    return M.TableServices() ? M.TableServices()->Courant() : nullptr;
}

// Makes no test on sign or zero: whether a cell stays empty is decided by the callers. A negative
// value such as −1800 is written too, which the weighted and gap columns need.
QString TTextesServices::TexteDuree(int64_t ASecondes, const QString& ACaracHeure, bool AAvecSepMilliers,
                                    bool AEnCentiemes, const QString& ARemplissage)
{
    QString texte;
    TCustomTime::TempsEnChaine(ASecondes, ARemplissage, AEnCentiemes, false, texte, ACaracHeure, AAvecSepMilliers);
    return texte;
}

QString TTextesServices::NomRessource(uint32_t ARessource) const
{
    // Position lookups can end in number 0 or in a resource that is not in the table. Both give an
    // empty name here, before the hook or GetArticleEx is asked about them.
    if (ARessource == 0 || !X.Base.XiRessource()->Existe(ARessource))
        return {};
    if (X.NomRessource)
        return X.NomRessource(ARessource);
    return X.Base.XiRessource()->GetArticleEx(ARessource)->Contenu.Nom;
}

QString TTextesServices::NomsRessourcesDuTableau(const std::vector<uint32_t>& APositions, QChar ASeparateur,
                                                bool AAvecBlanc) const
{
    QString noms;
    for (uint32_t p : APositions) {
        // The test is on the text built so far, not on the index, so a leading empty name leaves
        // no separator. Names "", "6A" and "6B" with a comma and a blank give "6A, 6B".
        if (!noms.isEmpty()) {
            noms += ASeparateur;
            if (AAvecBlanc)
                noms += QLatin1Char(' ');
        }
        noms += NomRessource(M.RessourceDePosition(p));
    }
    return noms;
}

QString TTextesServices::LibelleSansRessource(int32_t AColonne) const
{
    // Ranks given to the column order count from 1 and AColonne from 0, hence the + 1. Where ranks
    // can be exchanged the text is chosen from the order at the time of the call: under teacher
    // services the without-diploma text belongs to column 3 while the diploma has rank 4, and to
    // column 2 once it has rank 3.
    const G g = M.GenreServiceCourant;
    // For columns that hold either the teacher or the diploma: a kind other than the teacher gives
    // the without-diploma text.
    auto profOuDiplome = [&](uint32_t ARang) {
        return X.Ordre.A(g, ARang) == C::Professeur ? TexteSansEnseignant() : TexteSansDiplome();
    };
    switch (g) {
    case G::ServiceMatiere:
        if (AColonne == 2)
            return profOuDiplome(3);
        if (AColonne == 3)
            return profOuDiplome(4);
        return {};
    case G::ServiceProf:
        if (AColonne == 1)
            return TexteSansEnseignant();
        if (AColonne == 2 || AColonne == 3)
            return X.Ordre.A(g, uint32_t(AColonne) + 1) == C::Diplome ? TexteSansDiplome() : QString();
        return {};
    case G::ServiceClasse:
        if (AColonne == 1)
            return TexteSansDiplome();
        if (AColonne >= 2 && AColonne <= 4)
            return X.Ordre.A(g, uint32_t(AColonne) + 1) == C::Professeur ? TexteSansEnseignant() : QString();
        return {};
    case G::ServiceSalle:
        if (AColonne == 1)
            return Txt_(u"SupServiSansSalle");
        if (AColonne == 3 || AColonne == 4)
            return profOuDiplome(uint32_t(AColonne) + 1);
        return {};
    }
    return {};
}

QString TTextesServices::NomRessourcePrincipale() const
{
    const TypeService* l = Ligne();
    return l ? NomRessource(M.RessourceDePosition(l->RangRelRessPrincipal)) : QString();
}

QString TTextesServices::TexteColonneRessource(int32_t AColonne, QChar ASeparateur, bool AAvecBlanc) const
{
    const TypeService* l = Ligne();
    if (!l)
        return {};
    // A row fills the key columns down to its own level. A column beyond that level is left empty,
    // not given a without-resource text, so that a grouping row does not claim that its courses
    // lack a teacher or a room.
    const uint32_t niveau = l->NiveauAffichage;
    const G g = M.GenreServiceCourant;
    const bool afficherMatiere = X.Parametres.AfficherMatierePourServices();
    // Position 0 means that the row has no main resource.
    auto principale = [&](int32_t ACol) {
        return l->RangRelRessPrincipal != 0 ? NomRessourcePrincipale() : LibelleSansRessource(ACol);
    };
    auto tableau = [&](const std::vector<uint32_t>& ATable, int32_t ACol) {
        return ATable.empty() ? LibelleSansRessource(ACol) : NomsRessourcesDuTableau(ATable, ASeparateur, AAvecBlanc);
    };
    switch (AColonne) {
    case 1: return principale(1);
    case 2:
        // With the subject column shown, the main resource appears from level 2 on; without that
        // column, it appears one level earlier.
        if (g == G::ServiceMatiere)
            return niveau == 0 || (niveau == 1 && afficherMatiere) ? QString() : principale(2);
        return niveau < 2 ? QString() : tableau(l->TableRessSecondaire, 2);
    case 3: {
        // The level at which the third column opens depends on the kind: 2 for rooms, 3 for
        // classes and teachers. For subjects it is 3 with the subject column and 2 without it, so
        // a level 2 row of subject services is filled only while the subject column is hidden.
        const bool montree = (g == G::ServiceSalle && niveau >= 2)
                          || ((g == G::ServiceClasse || g == G::ServiceProf) && niveau > 2)
                          || (g == G::ServiceMatiere && (niveau > 2 || (niveau == 2 && !afficherMatiere)));
        return montree ? tableau(l->TableRessSecondaire, 3) : QString();
    }
    case 4:
        if (niveau <= 2)
            return {};
        // Rooms keep two lists, the secondary one for column 3 and the tertiary one here. The
        // other kinds read the secondary list in both columns.
        return tableau(g == G::ServiceSalle ? l->TableRessTertiaire : l->TableRessSecondaire, 4);
    default: return LibelleSansRessource(AColonne);
    }
}

QString TTextesServices::NomTypologieServiceCourant() const
{
    // Goes from the row to its course and from the course to its typology. Each number is tested
    // for 0 and for existence before its record is read, so a break at either step gives an empty
    // cell.
    const TypeService* l = Ligne();
    if (!l || l->NoCours == 0 || !X.Base.XiCours()->Existe(l->NoCours))
        return {};
    const uint32_t typologie = X.Base.XiCours()->GetArticleEx(l->NoCours)->Contenu.NumeroTypologie;
    if (typologie == 0 || !X.Base.XiTypologieCours()->Existe(typologie))
        return {};
    return X.Base.XiTypologieCours()->GetArticleEx(typologie)->Contenu.Nom;
}

QString TTextesServices::NomRubriqueServiceCourant() const
{
    // A rubric is stored as a rank among the sub-families of the user's current family, so the
    // same rank names another sub-family once that family changes. Rank 0, no current family, a
    // rank past the list and an empty name all end in the same not-assigned text.
    const TypeService* l = Ligne();
    QString nom;
    if (l && l->RangRubrique != 0) {
        const TypeGenreFamilles genre = GenreFamillesDe(M.GenreServiceCourant);
        const uint32_t famille =
            X.Base.XiFamille()->NumeroFamilleDuRangDansLeGenre(X.Parametres.GetRangFamilleCourante(genre), genre);
        if (famille != 0) {
            const std::vector<uint32_t> sousFamilles = X.Base.XiSousFamille()->NumerosArticlesDeFamilleNumero(famille);
            // The rank was stored when the row was made while the list is read now, so the bound
            // is tested first. Ranks count from 1: rank 2 reads element 1.
            if (l->RangRubrique <= sousFamilles.size())
                nom = X.Base.XiSousFamille()->GetArticleEx(sousFamilles[l->RangRubrique - 1])->Contenu.Nom;
        }
    }
    return nom.isEmpty() ? LoadResString(SupAffServices_RS_NonAffecte) : nom;
}

QString TTextesServices::NomMatiereServiceCourant() const
{
    const TypeService* l = Ligne();
    if (!l || l->RangMatiere == 0)
        return {};
    // RangMatiere is a rank, not a subject number; the model translates it before the subject
    // table is asked.
    const uint32_t matiere = M.MatiereDeRang(l->RangMatiere);
    if (matiere == 0 || !X.Base.XiMatiere()->Existe(matiere))
        return {};
    return X.NomMatiere ? X.NomMatiere(matiere) : X.Base.XiMatiere()->GetArticleEx(matiere)->Contenu.Libelle;
}

QString TTextesServices::TexteDureePlacee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    // Taught and holiday durations are added before the test, so 3600 s taught and 1800 s on
    // holidays are written as one duration of 5400 s.
    const int64_t d = l ? l->DureeEnseignee.Cumuler(DomainePlein) + l->DureeSurFerie.Cumuler(DomainePlein) : 0;
    return d > 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteDureeEnseignee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    const int64_t d = l ? l->DureeEnseignee.Cumuler(DomainePlein) : 0;
    return d > 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteDureeSurFerie(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    const int64_t d = l ? l->DureeSurFerie.Cumuler(DomainePlein) : 0;
    return d > 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteDureeNonPlaces(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    const int64_t d = l ? l->DureeNonPlaces.Cumuler(DomainePlein) : 0;
    return d > 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteDureePonderee(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    if (!l)
        return {};
    // This branch comes before the test for zero, so a course whose weighted duration is 0 still
    // shows its label. The drawing code uses the same three conditions to colour the label; change
    // both together.
    if (M.AfficherLibellesPonderation && M.GenreServiceCourant == G::ServiceProf && l->NiveauAffichage == NiveauCours) {
        if (X.LibellePonderation)
            return X.LibellePonderation(l->NoPonderation);
        return LibellePonderation(X.Base, l->NoPonderation, TypeFormatPonderationStr::FPDefaut, false);
    }
    const int64_t d = l->DureePonderee.Cumuler(DomainePlein);
    // Tested against 0, not for being positive: one hour weighted 0.5 gives −1800 s, which must be
    // shown.
    return d != 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteDureeTotale(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    const int64_t d = l ? l->DureeTotale() : 0;
    return d > 0 ? TexteDuree(d, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

QString TTextesServices::TexteApportDuService(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    // A row that has both a main resource and a subject shows no quota, even when it carries one.
    if (!l || l->ApportDuService == 0 || (l->RangRelRessPrincipal != 0 && l->RangMatiere != 0))
        return {};
    return TexteDuree(l->ApportDuService, ACaracHeure, AAvecSepMilliers, AEnCentiemes, QStringLiteral(" "));
}

QString TTextesServices::TexteEcartApport(const QString& ACaracHeure, bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const TypeService* l = Ligne();
    if (!l || l->NoCours != 0 || l->RangMatiere != 0)
        return {};
    // A total of 4 hours against a quota of 4 hours gives 0 and an empty cell. With no quota the
    // gap is the whole total, and a total below the quota gives a negative gap that is written as
    // such.
    const int64_t ecart = l->DureeTotale() - l->ApportDuService;
    return ecart != 0 ? TexteDuree(ecart, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

// Returns the index of the first result with that column name. No current row and no matching name
// both give −1, so callers have one case to test.
int32_t TTextesServices::IndiceResultatRubrique(const QString& ANomColonne) const
{
    const TypeService* l = Ligne();
    if (!l)
        return -1;
    for (size_t i = 0; i < l->TabResultatRubrique.size(); ++i)
        if (l->TabResultatRubrique[i].NomColonne == ANomColonne)
            return int32_t(i);
    return -1;
}

QString TTextesServices::TexteResultatRubrique(const QString& ANomColonne, const QString& ACaracHeure,
                                               bool AAvecSepMilliers, bool AEnCentiemes) const
{
    const int32_t i = IndiceResultatRubrique(ANomColonne);
    if (i < 0)
        return {};
    // Ligne is not tested for null here: an index of 0 or more can come only from a current row.
    const int32_t valeur = Ligne()->TabResultatRubrique[size_t(i)].Resultat;
    return valeur > 0 ? TexteDuree(valeur, ACaracHeure, AAvecSepMilliers, AEnCentiemes) : QString();
}

int32_t TTextesServices::IndiceTotalRubrique(const QString& ANomColonne) const
{
    const TypeTotauxService& t = M.Totaux();
    // The search stops at the smaller of the array's size and the announced count, and a negative
    // count is taken as 0. With 5 entries and a count of 3, the last two are not looked at.
    const size_t n = std::min(t.TabTotauxResultatRubrique.size(), size_t(std::max(t.NombreRubriquesTotaux, 0)));
    for (size_t i = 0; i < n; ++i)
        if (t.TabTotauxResultatRubrique[i].NomColonne == ANomColonne)
            return int32_t(i);
    return -1;
}

QString TTextesServices::TexteTotalRubrique(const QString& ANomColonne, const QString& ACaracHeure) const
{
    const int32_t i = IndiceTotalRubrique(ANomColonne);
    if (i < 0)
        return {};
    const int32_t valeur = M.Totaux().TabTotauxResultatRubrique[size_t(i)].Resultat;
    return valeur > 0 ? TexteDuree(valeur, ACaracHeure, true, false) : QString();
}

} // namespace orv
