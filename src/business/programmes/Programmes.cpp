/*
 * Reads and changes programmes, their ordered contents and the relations that associate them with
 * services, in the base handed in. Changes go through the enveloppes helpers to the programme
 * services, which may refuse them; readings go straight to the tables. Functions on the current
 * row need the table's cursor to be placed first, while those given a number leave the cursor
 * alone or put it back, apart from a few that place it for the caller. Duplication reuses the
 * creation and change functions one by one and holds them together in a single transaction.
 */
#include "business/programmes/Programmes.h"

#include "business/documents/DocumentJointRegles.h"
#include "domain/referentiel/NomCopie.h"
#include "business/documents/ServicesDocuments.h"
#include "business/parcours/GardeCurseur.h"
#include "business/programmes/ServicesProgrammes.h"
#include "runtime/traduction/Dictionnaire.h"
#include "data/acces/Enveloppes.h"
#include "domain/cursus/Programme.h"
#include "domain/ressources/Ressource.h"
#include "data/stockagexi/TransactionBase.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/tables/RelationDocumentJoint.h"
#include "timetable/tables/RelationProgrammeRessource.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace orv {

namespace {

// Longest name allowed to a copied content, then to a copied programme; TNomCopie receives them
// when it builds the copy names.
constexpr int32_t TailleMaxiCopieContenu = 20;
constexpr int32_t TailleMaxiCopieProgramme = 40;
// Bounds the search for a free copy name; when these tries run out the original counts as a
// failure.
constexpr int32_t EssaisCopie = 100;

TXiProgramme* Programmes(TBaseXiOV& ABase)
{
    return ABase.XiProgramme();
}

TXiProgrammeContenu* Contenus(TBaseXiOV& ABase)
{
    return ABase.XiProgrammeContenu();
}

TXiRelationProgrammeRessource* RelationsProgramme(TBaseXiOV& ABase)
{
    return ABase.XiRelationProgrammeRessource();
}

// std::unique only removes equal neighbours, so the sort has to come first: {3, 1, 3} becomes {1,
// 3, 3}, then {1, 3}. Lists treated this way can be compared with == as sets.
void TrierSansDoublon(std::vector<uint32_t>& A)
{
    std::sort(A.begin(), A.end());
    A.erase(std::unique(A.begin(), A.end()), A.end());
}

// An unknown number gives a blank content, so the getters built on this need no failure of their
// own; they cannot tell a missing content from an empty field.
TypeProgrammeContenu LireContenu(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeProgrammeContenu c;
    if (!Contenus(ABase)->TryGet(ANumero, c))
        c = TypeProgrammeContenu{};
    return c;
}

TypeProgramme LireProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeProgramme p;
    if (!Programmes(ABase)->TryGet(ANumero, p))
        p = TypeProgramme{};
    return p;
}

// The contents of the programme, by order (equal orders by number).
std::vector<TypeProgrammeContenu> ContenusParOrdre(TBaseXiOV& ABase, uint32_t AProgramme)
{
    // Nothing is sorted here: the order is the one in which the table lists a programme's
    // contents, the same that ContenuDeLaSeance goes by.
    std::vector<TypeProgrammeContenu> r;
    for (uint32_t n : Contenus(ABase)->NumerosArticlesDeProgrammeNumero(AProgramme))
        r.push_back(Contenus(ABase)->Get(n));
    return r;
}

// The lessons before the content: those of the contents of lower order (of all contents when
// the content's order is 0).
int32_t SeancesAvant(TBaseXiOV& ABase, const TypeProgrammeContenu& AContenu)
{
    // With contents of orders 1, 2 and 3 holding 2, 3 and 1 lessons, the content of order 3 has 5
    // lessons before it and a content of order 0 has 6. Contents that share an order do not count
    // each other.
    int32_t s = 0;
    for (const TypeProgrammeContenu& c : ContenusParOrdre(ABase, AContenu.NoProgramme))
        if (AContenu.NoOrdre == 0 || c.NoOrdre < AContenu.NoOrdre)
            s += c.NbSeance;
    return s;
}

// With 5 lessons before it, a content of one lesson is labelled with the word and 6, a content of
// three with the word and 6, a dash, the word and 8. A content without lessons still gets the
// single form.
QString LibelleSeances(TBaseXiOV& ABase, const TypeProgrammeContenu& AContenu)
{
    const int32_t s = SeancesAvant(ABase, AContenu);
    const QString mot = Txt_(u"SupProgrammeContenuNumeroSeance");
    QString t = mot + QString::number(s + 1);
    if (AContenu.NbSeance > 1)
        t += QStringLiteral(" - ") + mot + QString::number(s + AContenu.NbSeance);
    return t;
}

// Numbers only, without the word. After 5 lessons, one lesson gives "6", two give "6, 7" and three
// give "6 - 8". A content without lessons gives an empty text, unlike LibelleSeances.
QString NumerosSeances(TBaseXiOV& ABase, const TypeProgrammeContenu& AContenu)
{
    if (AContenu.NbSeance <= 0)
        return QString();
    const int32_t s = SeancesAvant(ABase, AContenu);
    if (AContenu.NbSeance == 1)
        return QString::number(s + 1);
    if (AContenu.NbSeance == 2)
        return QString::number(s + 1) + QStringLiteral(", ") + QString::number(s + 2);
    return QString::number(s + 1) + QStringLiteral(" - ") + QString::number(s + AContenu.NbSeance);
}

// An unknown resource answers false, so the lists below put it with the resources that are not
// teachers.
bool EstProfesseur(TBaseXiOV& ABase, uint32_t ARessource)
{
    TypeRessource r;
    return ABase.XiRessource()->TryGet(ARessource, r) && r.Genre == TypeGenreRessource::Professeur;
}

// Walks the numbers with ACurseur on each, until AMethode answers true; the cursor put back.
bool ParcourirNumeros(TGestionCourant_* ACurseur, const std::vector<uint32_t>& ANumeros, const TMethodeParcours& AMethode,
                      void* AParametre)
{
    TGardeCurseur garde(ACurseur);
    bool resultat = false;
    for (uint32_t n : ANumeros) {
        // The numbers were gathered before the walk, so one that can no longer be reached, such as
        // a row the method has just deleted, is passed over and the walk goes on.
        if (!ACurseur->Acceder(n))
            continue;
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    // False for an empty list too, or when no call answered true.
    return resultat;
}

// The programmes of the resource, ascending.
std::vector<uint32_t> ProgrammesPossedes(TBaseXiOV& ABase, uint32_t ARessource)
{
    std::vector<uint32_t> r = Programmes(ABase)->NumerosArticlesDeRessourceNumero(ARessource);
    std::sort(r.begin(), r.end());
    return r;
}

// The list of documents is complete before the first is attached, and has no duplicates, so each
// document is asked for once on the copy.
void AttacherDocumentsDe(TBaseXiOV& ABase, uint32_t AOrigine, uint32_t ACopie)
{
    for (uint32_t d : DocumentsJointsDuContenu(ABase, AOrigine)) {
        // A document that could not be attached leaves the copy without it.
        (void)enveloppes::Modifier<IServiceDocumentJoint>(ABase,
            [&](IServiceDocumentJoint& s) { return s.AjouterAuProgrammeContenu(d, ACopie); });
    }
}

// The copy of AOrigine's description, lessons and documents onto ACopie, and its order when
// asked.
void CopierContenu(TBaseXiOV& ABase, const TypeProgrammeContenu& AOrigine, uint32_t ANumeroOrigine, uint32_t ACopie,
                   bool AAvecOrdre)
{
    // Each change is the service's to refuse; the copy goes on with the others.
    (void)ModifierDescriptionContenuProgramme(ABase, ACopie, AOrigine.Description);
    (void)ModifierNbSeanceContenuProgramme(ABase, ACopie, AOrigine.NbSeance);
    // The order is copied only into a new programme. A copy made beside its original keeps the
    // order its creation gave it, since taking the original's would put two contents on the same
    // order.
    if (AAvecOrdre)
        (void)ModifierNoOrdreContenuProgramme(ABase, ACopie, AOrigine.NoOrdre, false);
    AttacherDocumentsDe(ABase, ANumeroOrigine, ACopie);
}

// Tries the copy names until ACreer(name) answers a number or the tries run out; 0 when none was
// accepted. A refused name is no failure of the copy: the next name is tried, the reason dropped.
template <class F>
uint32_t CreerSousNomDeCopie(const QString& AOrigine, int32_t ATailleMaxi, F&& ACreer)
{
    TNomCopie copie;
    copie.InitialiserNomCopie(AOrigine, QString(), QString(), ATailleMaxi, EssaisCopie, false);
    QString nom;
    // In a do-while loop, continue goes to the condition, so an empty name still passes the check
    // on the tries left and cannot loop for ever.
    do {
        copie.NomCopieSuivant(nom);
        if (nom.isEmpty())
            continue;
        // The first name the service accepts ends the search.
        if (const TStatutOu<uint32_t> n = ACreer(nom); n)
            return n.Valeur();
    } while (!copie.NomCopieEssaisEpuises());
    return 0;
}

} // namespace

TStatutOu<uint32_t> CreerContenuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, const QString& ANom)
{
    return enveloppes::Creer<IServiceProgrammeContenu>(ABase,
        [&](IServiceProgrammeContenu& s, uint32_t& n) { s.Creer(ANumeroProgramme, ANom, n); });
}

TStatutOu<std::vector<uint32_t>> CreerXNouveauxContenusProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t ANombre,
                                                                 const QString& ATexte)
{
    // The service fills this list through the reference the lambda captured. When the call fails
    // the list is dropped and the status alone goes back to the caller.
    std::vector<uint32_t> numeros;
    if (TStatut s = enveloppes::Modifier<IServiceProgrammeContenu>(ABase,
            [&](IServiceProgrammeContenu& AService) { AService.CreerXNouveaux(ANumeroProgramme, ANombre, ATexte, numeros); });
        !s)
        return s;
    return numeros;
}

TStatut ModifierNomContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ANom)
{
    return enveloppes::Modifier<IServiceProgrammeContenu>(ABase, [&](IServiceProgrammeContenu& s) { s.ModifierNom(ANumero, ANom); });
}

TStatut ModifierDescriptionContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ADescription)
{
    return enveloppes::Modifier<IServiceProgrammeContenu>(ABase,
        [&](IServiceProgrammeContenu& s) { s.ModifierDescription(ANumero, ADescription); });
}

// Takes the number under the contents cursor at the moment of the call and then works by number.
TStatut ModifierDescriptionContenuProgrammeCourant(TBaseXiOV& ABase, const QString& ADescription)
{
    return ModifierDescriptionContenuProgramme(ABase, Contenus(ABase)->_Courant()->Numero(), ADescription);
}

TStatut ModifierNoOrdreContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, int32_t ANoOrdre, bool AAvecInversion)
{
    return enveloppes::Modifier<IServiceProgrammeContenu>(ABase,
        [&](IServiceProgrammeContenu& s) { s.ModifierNoOrdre(ANumero, ANoOrdre, AAvecInversion); });
}

TStatut ModifierNoOrdreContenuProgrammeCourant(TBaseXiOV& ABase, int32_t ANoOrdre, bool AAvecInversion)
{
    return ModifierNoOrdreContenuProgramme(ABase, Contenus(ABase)->_Courant()->Numero(), ANoOrdre, AAvecInversion);
}

TStatut ModifierNbSeanceContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero, int32_t ANbSeance)
{
    return enveloppes::Modifier<IServiceProgrammeContenu>(ABase,
        [&](IServiceProgrammeContenu& s) { s.ModifierNbSeance(ANumero, ANbSeance); });
}

TStatut ModifierNbSeanceContenuProgrammeCourant(TBaseXiOV& ABase, int32_t ANbSeance)
{
    return ModifierNbSeanceContenuProgramme(ABase, Contenus(ABase)->_Courant()->Numero(), ANbSeance);
}

// The whole list goes to the service in one call; the option comes from enveloppes::Tableau, which
// is why the lambda only passes it on.
TStatut SupprimerContenusProgramme(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    return enveloppes::Tableau<IServiceProgrammeContenu>(ABase,
        ANumeros, [&](IServiceProgrammeContenu& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(ANumeros, o); });
}

TStatutOu<uint32_t> CreerProgramme(TBaseXiOV& ABase, uint32_t ANumeroRessource, const QString& ANom)
{
    return enveloppes::Creer<IServiceProgramme>(ABase,
                                                [&](IServiceProgramme& s, uint32_t& n) { s.Creer(ANumeroRessource, ANom, n); });
}

TStatut ModifierNomProgramme(TBaseXiOV& ABase, uint32_t ANumero, const QString& ANom)
{
    return enveloppes::Modifier<IServiceProgramme>(ABase, [&](IServiceProgramme& s) { s.ModifierNom(ANumero, ANom); });
}

TStatut ModifierDeploiementProgramme(TBaseXiOV& ABase, uint32_t ANumero, bool AEstDeploye)
{
    return enveloppes::Modifier<IServiceProgramme>(ABase, [&](IServiceProgramme& s) { s.ModifierDeploiement(ANumero, AEstDeploye); });
}

TStatut EnleverServicesAssociesProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return enveloppes::Modifier<IServiceProgramme>(ABase, [&](IServiceProgramme& s) { s.EnleverLeServiceAssocie(ANumero); });
}

TStatut SupprimerProgrammes(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros)
{
    return enveloppes::Tableau<IServiceProgramme>(ABase,
        ANumeros, [&](IServiceProgramme& s, TypeOptionOperationTableau o) { return s.SupprimerTableau(ANumeros, o); });
}

// Reads the row the cursor holds, without a search and without a check: the caller places the
// cursor first, as the walks below do.
QString NomContenuProgrammeCourant(TBaseXiOV& ABase)
{
    return Contenus(ABase)->_Courant()->Contenu.Nom;
}

QString NomContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireContenu(ABase, ANumero).Nom;
}

QString DescriptionContenuProgrammeCourant(TBaseXiOV& ABase)
{
    return Contenus(ABase)->_Courant()->Contenu.Description;
}

QString DescriptionContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireContenu(ABase, ANumero).Description;
}

int32_t NoOrdreContenuProgrammeCourant(TBaseXiOV& ABase)
{
    return Contenus(ABase)->_Courant()->Contenu.NoOrdre;
}

int32_t NoOrdreContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireContenu(ABase, ANumero).NoOrdre;
}

int32_t NbSeanceContenuProgrammeCourant(TBaseXiOV& ABase)
{
    return Contenus(ABase)->_Courant()->Contenu.NbSeance;
}

int32_t NbSeanceContenuProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireContenu(ABase, ANumero).NbSeance;
}

uint32_t ProgrammeDuContenu(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireContenu(ABase, ANumero).NoProgramme;
}

uint32_t NumeroContenuDeProgrammeEtOrdre(TBaseXiOV& ABase, int32_t ANoOrdre, uint32_t ANumeroProgramme)
{
    // The mask holds only the search key, programme and order; its other fields stay at their
    // defaults.
    TypeProgrammeContenu masque;
    masque.NoProgramme = ANumeroProgramme;
    masque.NoOrdre = ANoOrdre;
    return Contenus(ABase)->FIndexParNoProgrammeEtNoOrdre->TrouverNumero(masque);
}

std::vector<uint32_t> DocumentsJointsDuContenu(TBaseXiOV& ABase, uint32_t ANumeroContenu)
{
    std::vector<uint32_t> r =
        ABase.XiRelationDocumentJoint()->NumerosDocumentsJointsDeProgrammeContenuNumero(ANumeroContenu);
    // A document related twice to the content counts once, and the list comes out by ascending
    // document number.
    TrierSansDoublon(r);
    return r;
}

QString NomsDocumentsJointsDuContenu(TBaseXiOV& ABase, uint32_t ANumeroContenu)
{
    // The names follow the document numbers and not the alphabet; a content without documents
    // gives an empty text.
    QStringList noms;
    for (uint32_t d : DocumentsJointsDuContenu(ABase, ANumeroContenu))
        noms << TDocumentJoint::StrNomDocument(ABase, d);
    return noms.join(QStringLiteral(", "));
}

QString LibelleSeancesContenuCourant(TBaseXiOV& ABase)
{
    return LibelleSeances(ABase, Contenus(ABase)->_Courant()->Contenu);
}

QString LibelleSeancesContenu(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeProgrammeContenu c;
    // TryGet is used instead of LireContenu because a blank content would still be given a lesson
    // number by LibelleSeances; an unknown number has to give no label.
    return Contenus(ABase)->TryGet(ANumero, c) ? LibelleSeances(ABase, c) : QString();
}

QString NumerosSeancesContenuCourant(TBaseXiOV& ABase)
{
    return NumerosSeances(ABase, Contenus(ABase)->_Courant()->Contenu);
}

QString NumerosSeancesContenu(TBaseXiOV& ABase, uint32_t ANumero)
{
    TypeProgrammeContenu c;
    return Contenus(ABase)->TryGet(ANumero, c) ? NumerosSeances(ABase, c) : QString();
}

QString NomProgrammeCourant(TBaseXiOV& ABase)
{
    return Programmes(ABase)->_Courant()->Contenu.Nom;
}

QString NomProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireProgramme(ABase, ANumero).Nom;
}

uint32_t RessourceDuProgramme(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireProgramme(ABase, ANumero).NoRessource;
}

bool ProgrammeEstDeploye(TBaseXiOV& ABase, uint32_t ANumero)
{
    return LireProgramme(ABase, ANumero).EstDeploye;
}

uint32_t NombreContenusDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme)
{
    return static_cast<uint32_t>(Contenus(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme).size());
}

int32_t NombreSeancesDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme)
{
    int32_t n = 0;
    for (const TypeProgrammeContenu& c : ContenusParOrdre(ABase, ANumeroProgramme))
        n += c.NbSeance;
    return n;
}

// One more than the highest order in use, without filling gaps: orders 1, 2 and 5 give 6. A
// programme without contents gives 1, since the search for the highest starts at 0.
int32_t NoOrdreSuivantDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme)
{
    int32_t maxi = 0;
    for (const TypeProgrammeContenu& c : ContenusParOrdre(ABase, ANumeroProgramme))
        maxi = std::max(maxi, c.NoOrdre);
    return std::max(maxi + 1, 1);
}

// Lessons are numbered from 1 through the whole programme, in the order of the contents. With
// contents of 2, 3 and 1 lessons, lesson 4 falls in the second one, which covers 3 to 5. Lesson 0
// and lesson 7 belong to none and give 0.
uint32_t ContenuDeLaSeance(TBaseXiOV& ABase, int32_t ASeance, uint32_t ANumeroProgramme)
{
    if (ANumeroProgramme == 0)
        return 0;
    int32_t total = 0;
    for (uint32_t n : Contenus(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme)) {
        const int32_t nb = Contenus(ABase)->Get(n).NbSeance;
        // The lower bound is excluded and the upper one included, so neighbouring contents never
        // claim the same lesson and a content of 0 lessons claims none.
        if (total < ASeance && ASeance <= total + nb)
            return n;
        total += nb;
    }
    return 0;
}

bool AccederProgrammeParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroRessource)
{
    TIndexComparaison<TypeProgramme>* index = Programmes(ABase)->FIndexParRessourceEtNom;
    TypeProgramme masque;
    masque.NoRessource = ANumeroRessource;
    masque.Nom = ANom;
    TypeIter<TypeProgramme> it = index->InitSearch(masque);
    if (it.Avancer() && it.FArticle)
        Programmes(ABase)->_Courant()->Acceder(it.FArticle->FNumero);
    else
        Programmes(ABase)->_Courant()->AccederAuDernier(index);
    return true;
}

// Besides answering, this puts the relation cursor on the programme's first relation, where the
// caller can read it. Without a relation the answer is false and the cursor does not move; the
// test for an empty list has to come before front().
bool ProgrammeAUnServiceAssocie(TBaseXiOV& ABase, uint32_t ANumeroProgramme)
{
    const std::vector<uint32_t> relations =
        RelationsProgramme(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme);
    return !relations.empty() && RelationsProgramme(ABase)->_Courant()->Acceder(relations.front());
}

// The programmes reached through the service relations, as opposed to ProgrammesPossedes, which
// lists those whose own resource field names the resource.
std::vector<uint32_t> ProgrammesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, bool AProfesseur)
{
    std::vector<uint32_t> r;
    // AProfesseur states the kind the caller expects; a resource of the other kind gets an empty
    // list without its relations being read.
    if (EstProfesseur(ABase, ANumeroRessource) != AProfesseur)
        return r;
    for (uint32_t n : RelationsProgramme(ABase)->NumerosArticlesDeRessourceNumero(ANumeroRessource))
        r.push_back(RelationsProgramme(ABase)->Get(n).NumeroProgramme);
    TrierSansDoublon(r);
    return r;
}

std::vector<uint32_t> RessourcesDuServiceAssocie(TBaseXiOV& ABase, uint32_t ANumeroProgramme, uint32_t AIdentRPR,
                                                 uint32_t ANumeroMatiere, bool AProfesseurs)
{
    // The resource is left out of the mask because it is what the search has to list. The
    // programme, the group and the subject are the fixed part.
    TypeRelationProgrammeRessource masque;
    masque.NumeroProgramme = ANumeroProgramme;
    masque.NumeroMatiere = ANumeroMatiere;
    masque.IdentRPR = AIdentRPR;
    std::vector<uint32_t> r;
    // One service holds teachers and other resources in the same relations; each call keeps one
    // side, so a full comparison takes two calls.
    for (TArticle<TypeRelationProgrammeRessource>* a :
         RelationsProgramme(ABase)->IndexParProgrammeRessourceEtMatiere()->TrouverArticles(masque, 3))
        if (EstProfesseur(ABase, a->Contenu.NumeroRessource) == AProfesseurs)
            r.push_back(a->Contenu.NumeroRessource);
    TrierSansDoublon(r);
    return r;
}

namespace {

// Each (programme, group) of subject M whose resources are exactly the two sets, programmes
// ascending then groups ascending.
template <class F>
void ParcourirServicesConformes(TBaseXiOV& ABase, uint32_t AMatiere, const std::vector<uint32_t>& ARessources,
                                const std::vector<uint32_t>& AProfesseurs, F&& AVisiter)
{
    // Programmes and groups are gathered apart and then combined: programmes 4 and 7 with groups 1
    // and 2 are tried as (4,1), (4,2), (7,1), (7,2). The visitors rely on this order.
    std::vector<uint32_t> programmes;
    std::vector<uint32_t> groupes;
    for (uint32_t n : RelationsProgramme(ABase)->NumerosArticlesDeMatiereNumero(AMatiere)) {
        const TypeRelationProgrammeRessource r = RelationsProgramme(ABase)->Get(n);
        programmes.push_back(r.NumeroProgramme);
        groupes.push_back(r.IdentRPR);
    }
    TrierSansDoublon(programmes);
    TrierSansDoublon(groupes);
    // RessourcesDuServiceAssocie answers sorted lists without duplicates. The caller's lists are
    // brought to the same form, so that == compares sets and the order or repeats in the arguments
    // do not matter.
    std::vector<uint32_t> ressources = ARessources;
    std::vector<uint32_t> professeurs = AProfesseurs;
    TrierSansDoublon(ressources);
    TrierSansDoublon(professeurs);
    TypeProgramme p;
    for (uint32_t programme : programmes) {
        // A relation may name a programme the table does not hold; it is skipped. The row read
        // here goes to the visitor, which then needs no reading of its own.
        if (!Programmes(ABase)->TryGet(programme, p))
            continue;
        for (uint32_t groupe : groupes)
            if (RessourcesDuServiceAssocie(ABase, programme, groupe, AMatiere, false) == ressources
                && RessourcesDuServiceAssocie(ABase, programme, groupe, AMatiere, true) == professeurs)
                if (AVisiter(programme, p, groupe))
                    return;
    }
}

} // namespace

std::vector<uint32_t> ProgrammesDuService(TBaseXiOV& ABase, uint32_t ANumeroMatiere,
                                          const std::vector<uint32_t>& ARessources,
                                          const std::vector<uint32_t>& AProfesseurs)
{
    std::vector<uint32_t> r;
    ParcourirServicesConformes(ABase, ANumeroMatiere, ARessources, AProfesseurs,
                               [&](uint32_t AProgramme, const TypeProgramme&, uint32_t) {
                                   // A programme can match through several groups, but its matches
                                   // follow one another, so a look at the last number is enough to
                                   // keep it once.
                                   if (r.empty() || r.back() != AProgramme)
                                       r.push_back(AProgramme);
                                   // False lets the walk go on, as all the matching programmes are
                                   // wanted.
                                   return false;
                               });
    return r;
}

uint32_t ProgrammeDuServiceDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource,
                                       const std::vector<uint32_t>& AProfesseurs, uint32_t ANumeroMatiere,
                                       const std::vector<uint32_t>& ARessources)
{
    // Stays 0 until a matching programme belongs to the resource. That match stops the walk, and
    // as programmes come in ascending order it is the lowest number.
    uint32_t trouve = 0;
    ParcourirServicesConformes(ABase, ANumeroMatiere, ARessources, AProfesseurs,
                               [&](uint32_t AProgramme, const TypeProgramme& P, uint32_t) {
                                   if (P.NoRessource == ANumeroRessource)
                                       trouve = AProgramme;
                                   return trouve != 0;
                               });
    return trouve;
}

uint32_t IdentServiceDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, const std::vector<uint32_t>& AProfesseurs,
                                 uint32_t ANumeroMatiere, const std::vector<uint32_t>& ARessources)
{
    uint32_t trouve = 0;
    // Kept apart from the group's number: a match whose group is 0 must stop the walk too, which a
    // test on trouve alone would miss.
    bool vu = false;
    ParcourirServicesConformes(ABase, ANumeroMatiere, ARessources, AProfesseurs,
                               [&](uint32_t, const TypeProgramme& P, uint32_t AGroupe) {
                                   if (P.NoRessource == ANumeroRessource) {
                                       trouve = AGroupe;
                                       vu = true;
                                   }
                                   return vu;
                               });
    return trouve;
}

bool ParcourirContenusDuProgramme(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdreMax,
                                  const TMethodeParcours& AMethode, void* AParametre)
{
    std::vector<uint32_t> contenus;
    // The limit is excluded: 3 keeps the contents of orders 1 and 2. The value 0 means no limit.
    for (uint32_t n : Contenus(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme))
        if (AOrdreMax == 0 || Contenus(ABase)->Get(n).NoOrdre < AOrdreMax)
            contenus.push_back(n);
    // Puts the contents by number, so the method sees them in that sequence and not by their order
    // in the programme.
    TrierSansDoublon(contenus);
    return ParcourirNumeros(Contenus(ABase)->_Courant(), contenus, AMethode, AParametre);
}

// Goes over the programmes the resource owns, by ascending number, with the programme cursor on
// each; the first true answer stops it.
bool ParcourirProgrammesDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, void* AValeur,
                                    const TMethodeParcours& AMethode)
{
    return ParcourirNumeros(Programmes(ABase)->_Courant(), ProgrammesPossedes(ABase, ANumeroRessource), AMethode,
                            AValeur);
}

// Differs from the other walks: an answer of true does not stop it, the result is that of the last
// call, and the programme cursor stays on the last programme reached.
bool ParcourirProgrammesDeRessourcePourImpression(TBaseXiOV& ABase, uint32_t ANumeroRessource, void* AParametre,
                                                  const TMethodeImpressionProgramme& AMethode, void* AFiche)
{
    bool resultat = false;
    for (uint32_t p : Programmes(ABase)->NumerosArticlesDeRessourceNumero(ANumeroRessource)) {
        if (!Programmes(ABase)->_Courant()->Acceder(p))
            continue;
        resultat = AMethode ? AMethode(AFiche, AParametre) : false;
    }
    return resultat;
}

// Closes the place left at AOrdre: with orders 1, 3 and 4 and AOrdre 2, 3 becomes 2 and 4 becomes
// 3. Going upwards, each content moves to a place already free. A content at AOrdre itself is not
// touched.
void DecalerOrdresContenusApres(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdre)
{
    for (uint32_t n : Contenus(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme)) {
        const int32_t ordre = Contenus(ABase)->Get(n).NoOrdre;
        if (ordre > AOrdre && !ModifierNoOrdreContenuProgramme(ABase, n, ordre - 1, false))
            continue; // refused by the service: the content keeps its order
    }
}

// Opens a place at AOrdre, the limit included: with orders 1, 2 and 3 and AOrdre 2, they become 1,
// 3 and 4.
void DecalerOrdresContenusAPartirDe(TBaseXiOV& ABase, uint32_t ANumeroProgramme, int32_t AOrdre)
{
    for (uint32_t n : Contenus(ABase)->NumerosArticlesDeProgrammeNumero(ANumeroProgramme)) {
        const int32_t ordre = Contenus(ABase)->Get(n).NoOrdre;
        // For a moment the former 2 and the content still at 3 share an order, until the next step
        // moves the second. The shift therefore asks for no inversion, which would move a
        // neighbour as well.
        if (ordre >= AOrdre && !ModifierNoOrdreContenuProgramme(ABase, n, ordre + 1, false))
            continue; // refused by the service: the content keeps its order
    }
}

namespace {

// A duplication is one change of the base: every copy and each of its changes is committed once,
// with one flush of the base's file, at the end (each one was before). A change the service
// refuses is undone alone, as it always was; what raises undoes the whole duplication. A base
// without transactions commits each change itself.
class TTransactionDuplication
{
public:
    // The pointer stays null on a base without transactions; Valider and the destructor then do
    // nothing.
    explicit TTransactionDuplication(TBaseXiOV& ABase)
        : FTransaction(ABase.BaseTrans() ? ABase.CreerTransaction(false) : nullptr)
    {
    }
    // Not copyable: two holders of the same transaction would each try to end it.
    TTransactionDuplication(const TTransactionDuplication&) = delete;
    TTransactionDuplication& operator=(const TTransactionDuplication&) = delete;
    // Ends a duplication that left before Valider, which happens when something raised.
    ~TTransactionDuplication()
    {
        if (!FTransaction)
            return;
        // The destructor may run while another exception is on its way; a second one leaving it
        // would terminate the program.
        try {
            FTransaction->Rollback();
        } catch (...) {
            // Undone as far as it could be; the exception that ends the duplication goes on.
        }
    }
    void Valider()
    {
        // The member is emptied before the commit, so the destructor finds nothing to roll back,
        // even when Commit itself raises.
        if (IPtr<ITransactionBase> t = std::exchange(FTransaction, nullptr))
            t->Commit();
    }

private:
    IPtr<ITransactionBase> FTransaction;
};

} // namespace

// On return ANumeros holds the copies in place of the originals, and the result counts the
// originals that gave none: three numbers, one of them unknown, leave two copies and the answer 1.
uint32_t DupliquerContenusProgramme(TBaseXiOV& ABase, std::vector<uint32_t>& ANumeros)
{
    // Declared before the transaction and so destroyed after it: any rollback is finished when the
    // cursor is put back.
    TGardeCurseur garde(Contenus(ABase)->_Courant());
    TTransactionDuplication transaction(ABase);
    std::vector<uint32_t> copies;
    uint32_t echecs = 0;
    for (uint32_t origine : ANumeros) {
        TypeProgrammeContenu c;
        if (!Contenus(ABase)->TryGet(origine, c)) {
            ++echecs;
            continue;
        }
        // The copy goes into the same programme as its original, hence the search for a copy name.
        const uint32_t copie = CreerSousNomDeCopie(c.Nom, TailleMaxiCopieContenu, [&](const QString& ANom) {
            return CreerContenuProgramme(ABase, c.NoProgramme, ANom);
        });
        if (copie == 0) {
            ++echecs;
            continue;
        }
        copies.push_back(copie);
        // The copy keeps the order it received at creation; the original's is already held in this
        // programme.
        CopierContenu(ABase, c, origine, copie, false);
    }
    // The commit comes before ANumeros is replaced: if it raises, the caller's list still names
    // the originals.
    transaction.Valider();
    ANumeros = std::move(copies);
    return echecs;
}

uint32_t DupliquerProgrammes(TBaseXiOV& ABase, std::vector<uint32_t>& ANumeros)
{
    // Both cursors are guarded, since copying a programme creates and changes contents as well.
    TGardeCurseur garde{Programmes(ABase)->_Courant(), Contenus(ABase)->_Courant()};
    TTransactionDuplication transaction(ABase);
    std::vector<uint32_t> copies;
    uint32_t echecs = 0;
    for (uint32_t origine : ANumeros) {
        TypeProgramme p;
        if (!Programmes(ABase)->TryGet(origine, p)) {
            ++echecs;
            continue;
        }
        // The copy belongs to the same resource as its original, so its name has to be a new one
        // there.
        const uint32_t copie = CreerSousNomDeCopie(p.Nom, TailleMaxiCopieProgramme, [&](const QString& ANom) {
            return CreerProgramme(ABase, p.NoRessource, ANom);
        });
        if (copie == 0) {
            ++echecs;
            continue;
        }
        copies.push_back(copie);
        // The contents are taken by number, so their place in the programme does not come from
        // this loop; CopierContenu sets each copy's order from its original.
        std::vector<uint32_t> contenus = Contenus(ABase)->NumerosArticlesDeProgrammeNumero(origine);
        TrierSansDoublon(contenus);
        for (uint32_t n : contenus) {
            // Contents keep their own names, without a copy name, because they go into a new
            // programme.
            const TypeProgrammeContenu c = Contenus(ABase)->Get(n);
            // A content refused stays out of the copy; the others go on.
            if (const TStatutOu<uint32_t> nouveau = CreerContenuProgramme(ABase, copie, c.Nom); nouveau)
                CopierContenu(ABase, c, n, nouveau.Valeur(), true);
        }
    }
    transaction.Valider();
    ANumeros = std::move(copies);
    // Counts programmes only: one that was copied without some of its contents is still a success.
    return echecs;
}

} // namespace orv
