/*
 * Answers questions about resources and walks them: which ones go together, which are in use,
 * which have courses waiting to be placed, and how to find them by name, code or identifier. Most
 * functions build a list of numbers from a table index and filter it; the walks then pass such a
 * list to VisiterRessources, which moves the resource cursor and calls the delegate. Functions
 * with Courant or Courante in their name read a table's cursor, so the caller must have placed it
 * first. Number 0 stands for "none" in both arguments and results. The quota adjustment at the end
 * is the one function here that writes to the tables.
 */
#include "business/ressources/RessourceRegles.h"

#include "business/parcours/GardeCurseur.h"
#include "business/parcours/OperationsDomaine.h"
#include "business/parcours/Parcours.h"
#include "business/relations/RelationRessourcesRegles.h"
#include "business/relations/RessourcesApparentees.h"
#include "business/ressources/Groupe.h"
#include "domain/cours/Cours.h"
#include "domain/cours/RelationCours.h"
#include "domain/eleves/Eleve.h"
#include "domain/parametres/ParametresConfiguration.h"
#include "domain/referentiel/Calendrier.h"
#include "domain/referentiel/StatutProfesseur.h"
#include "domain/reservations/DemandeReservation.h"
#include "domain/reservations/DemandeReservationHistoriqueCours.h"
#include "domain/ressources/Ressource.h"
#include "platform/rtl/Locale.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/requetes/RequetesEleves.h"
#include "timetable/requetes/RequetesRessources.h"
#include "timetable/requetes/RequetesSalles.h"
#include "timetable/tables/RelationDemandeReservationSalleInitiale.h"
#include "timetable/tables/RelationRessourcePartition.h"
#include "timetable/tables/RelationRessources.h"
#include "values/conteneurs/EnsembleCardinal.h"
#include "values/conteneurs/TypeTableauIndices.h"

#include <algorithm>
#include <set>

namespace orv {

namespace {

// Null for 0 and for a number without an article, so callers test a single pointer. It points into
// the table's article and is not a copy.
const TypeRessource* ArticleRessource(TBaseXiOV& ABase, uint32_t ANumero)
{
    if (ANumero == 0)
        return nullptr;
    const TArticle<TypeRessource>* a = ABase.XiRessource()->GetArticle(ANumero);
    return a ? &a->Contenu : nullptr;
}

bool EstPartie(TypeGenreRessource AGenre)
{
    return AGenre == TypeGenreRessource::TD || AGenre == TypeGenreRessource::Option;
}

std::vector<uint32_t> EnTableau(const std::set<uint32_t>& AEnsemble)
{
    return {AEnsemble.begin(), AEnsemble.end()};
}

// Works on a list fixed before the first call, so moving the cursor inside the delegate does not
// disturb the order of the walk. A number the cursor cannot reach is skipped, for instance one
// whose resource disappeared during the walk. The first call that answers true ends it and makes
// the result true; an empty list gives false.
bool VisiterRessources(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros, const TMethodeParcours& AMethode,
                       void* AParametre)
{
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde(curseur);
    bool resultat = false;
    for (uint32_t n : ANumeros) {
        if (!curseur->Acceder(n))
            continue;
        resultat = AppelerParcours(AMethode, AParametre);
        if (resultat)
            break;
    }
    return resultat;
}

} // namespace

std::vector<uint32_t> RessourcesDeGenreParNom(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = AGenre;
    // Only the first index field, the genre, is matched; name and code just give the order.
    std::vector<uint32_t> numeros = table->FIndexParGenreNomEtCode->TrouverNumeros(masque, 1);
    // Each genre can have an empty article in the table; it is removed so that lists, counts and
    // walks built on this function see real resources only.
    std::erase_if(numeros, [table](uint32_t n) { return table->EstUnNumeroArticleVide(n); });
    return numeros;
}

// ---- TRessource

TypeListeGenreRessource TRessource::Genres(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources)
{
    TypeListeGenreRessource genres;
    for (uint32_t n : ARessources)
        if (const TypeRessource* r = ArticleRessource(ABase, n))
            genres.Inclure(r->Genre);
    return genres;
}

void TRessource::AjouterRessourcesLiees(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                                        std::vector<uint32_t>& AResultat, uint8_t AOptions)
{
    // Without options the input is copied as it is, order and repeats included: 7, 3, 7 stays 7,
    // 3, 7. With any option the result goes through a set and would be 3, 7.
    if (AOptions == 0) {
        AResultat = ARessources;
        return;
    }
    // The set starts with every input number, even one that has no article. GetRessourceAssociee
    // differs here: it drops unknown numbers.
    std::set<uint32_t> ensemble(ARessources.begin(), ARessources.end());
    for (uint32_t n : ARessources) {
        const TypeRessource* r = ArticleRessource(ABase, n);
        if (!r)
            continue;
        if (r->Genre == TypeGenreRessource::Groupe && (AOptions & LieesGroupeAvecMembres)) {
            for (uint32_t m : TGroupe::ListeComposantesDeGroupeNumero(ABase, n))
                ensemble.insert(m);
        } else if (r->Genre == TypeGenreRessource::Classe && (AOptions & LieesClasseAvecParties)) {
            for (uint32_t p : ABase.RequetesClasses()->ListeTdsOptionsDeClasseNumero(n))
                ensemble.insert(p);
        } else if (EstPartie(r->Genre) && (AOptions & LieesPartieAvecClasse)) {
            // A part without a mother class yields 0, which must not enter the set.
            if (const uint32_t classe = ABase.XiRelationRessourcePartition()->NumeroClasseMere(n))
                ensemble.insert(classe);
        }
    }
    // Assigned only once the loop has finished reading ARessources, so a caller may pass the same
    // vector for both.
    AResultat = EnTableau(ensemble);
}

// Adds to each known resource the ones its genre and the options call for, and returns them
// ascending without repeats. DrapeauxAssociesParGenre first reduces the options to those that
// concern the genre, which is why the tests below need not check the genre again. All inputs share
// one set.
void TRessource::GetRessourceAssociee(TBaseXiOV& ABase, const std::vector<uint32_t>& ARessources,
                                      std::vector<uint32_t>& AResultat, uint8_t AOptions)
{
    std::set<uint32_t> ensemble;
    auto ajouter = [&ensemble](const std::vector<uint32_t>& ANumeros) { ensemble.insert(ANumeros.begin(), ANumeros.end()); };
    for (uint32_t n : ARessources) {
        const TypeRessource* r = ArticleRessource(ABase, n);
        if (!r)
            continue;
        const uint8_t f = DrapeauxAssociesParGenre(r->Genre, AOptions);
        ensemble.insert(n);
        // A room group has no group above it to add, so only a single room looks for its mother.
        if ((f & AssocieSalleAvecGroupe) && !ABase.RequetesSalles()->EstUnGroupeDeSalles(n)) {
            if (const uint32_t mere = ABase.RequetesRessources()->NumeroMere(n))
                ensemble.insert(mere);
        }
        // A single room that reaches this call gets only itself back, because the option used acts
        // on room groups alone.
        if (f & AssocieGroupeDeSallesAvecSalles)
            ajouter(RessourcesApparentees(ABase, n, AvecSallesDuGroupe));
        if (f & (AssocieClasseAvecParties | AssocieGroupeAvecMembres))
            ajouter(RessourcesApparentees(ABase, n, AvecParties));
        // RessourcesApparentees already returns the classes of a part together with its parts, so
        // asking for both needs a single call.
        if ((f & AssociePartieAvecClasse) && (f & AssociePartieAvecLiees)) {
            ajouter(RessourcesApparentees(ABase, n, AvecParties));
        } else if (f & AssociePartieAvecClasse) {
            if (const uint32_t mere = ABase.RequetesRessources()->NumeroMere(n))
                ensemble.insert(mere);
        } else if (f & AssociePartieAvecLiees) {
            // The same call also brings in the classes, which were not asked for, so the mother is
            // taken out afterwards. If it returns 5, 12 and 14 for part 12 of class 5, then 12 and
            // 14 remain. The order matters: erasing before adding would leave the class in.
            ajouter(RessourcesApparentees(ABase, n, AvecParties));
            const uint32_t mere = ABase.RequetesRessources()->NumeroMere(n);
            // Guards the resource itself: when the mother number is its own, it stays in the set.
            if (mere != n)
                ensemble.erase(mere);
        }
    }
    AResultat = EnTableau(ensemble);
}

// ---- lists of TypeRessourceEx

void ListeRessourcesEx(TBaseXiOV& ABase, const std::vector<uint32_t>& ANumeros, int32_t AGenre,
                       TypeRessourceExDynArray& AResultat)
{
    AResultat.clear();
    // AGenre tells how to read the numbers: 0 as pupils, 1 as resources. Any other value returns
    // the list already emptied above. Numbers that do not exist are left out, so the result can be
    // shorter than the input.
    if (AGenre != 0 && AGenre != 1)
        return;
    for (uint32_t n : ANumeros) {
        if (AGenre == 0) {
            if (ABase.XiEleve()->Existe(n))
                AResultat.push_back(TXiEleve::GetRessourceEx(n));
        } else if (ABase.XiRessource()->Existe(n)) {
            AResultat.push_back(ABase.XiRessource()->GetRessourceEx(n));
        }
    }
}

// Keeps order and repeats but loses the genre: pupil 4 and resource 4 both become 4. The caller
// must know from elsewhere which table the numbers belong to.
void NumerosDeRessourcesEx(const TypeRessourceExDynArray& ARessources, std::vector<uint32_t>& AResultat)
{
    AResultat.clear();
    for (const TypeRessourceEx& r : ARessources)
        AResultat.push_back(r.Numero);
}

// Turns a mixed list of pupils and resources into resources only. A pupil is replaced by the
// resources attended within ADomaine, and AOptions plays no part; any other entry is widened by
// GetRessourceAssociee, and there the domain plays no part. Entries numbered 0 are ignored.
void RessourcesAssocieesEx(const TypeRessourceExDynArray& ARessources, TBaseXiOV& ABase, uint8_t AOptions,
                           TypeRessourceExDynArray& AResultat, const TypeDomaine& ADomaine)
{
    TypeRessourceExDynArray resultat;
    for (const TypeRessourceEx& e : ARessources) {
        if (e.Numero == 0)
            continue;
        std::vector<uint32_t> numeros;
        if (e.Genre == TypeGenreRessourceEx::EleveEx)
            numeros = ABase.RequetesEleves()->NumerosRessourcesDEleveNumeroDansLeDomaine(e.Numero, ADomaine);
        else
            TRessource::GetRessourceAssociee(ABase, {e.Numero}, numeros, AOptions);
        for (uint32_t n : numeros)
            if (ABase.XiRessource()->Existe(n))
                resultat.push_back(ABase.XiRessource()->GetRessourceEx(n));
    }
    // Two entries often lead to the same resource, for example two pupils of one class; sorting
    // brings the copies together so that std::unique can remove them.
    std::sort(resultat.begin(), resultat.end(), TypeRessourceEx::Inferieur);
    resultat.erase(std::unique(resultat.begin(), resultat.end()), resultat.end());
    // The result is built apart and moved at the end, so AResultat may be the very list passed as
    // ARessources.
    AResultat = std::move(resultat);
}

// Keeps from the options the flags that mean something for the genre and clears the rest; a
// teacher gets 0 and so is never widened.
uint8_t DrapeauxAssociesParGenre(TypeGenreRessource AGenre, uint8_t AOptions)
{
    switch (AGenre) {
    case TypeGenreRessource::Groupe:
        return AOptions & AssocieGroupeAvecMembres;
    case TypeGenreRessource::Classe:
        return AOptions & AssocieClasseAvecParties;
    case TypeGenreRessource::TD:
    case TypeGenreRessource::Option:
        return AOptions & (AssociePartieAvecClasse | AssociePartieAvecLiees);
    case TypeGenreRessource::Salle:
        // The two room flags exclude each other, and the downward one wins. With both set, a
        // single room is not widened to its group; with AssocieSalleAvecGroupe alone it is.
        return (AOptions & AssocieGroupeDeSallesAvecSalles) ? AssocieGroupeDeSallesAvecSalles
                                                             : (AOptions & AssocieSalleAvecGroupe);
    default:
        return 0;
    }
}

// ---- look-ups

uint32_t NumeroRessourceVideDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    return ABase.XiRessource()->NumeroArticleVide(AGenre);
}

bool PremiereRessourceDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t& ANumero)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = AGenre;
    const std::vector<uint32_t> numeros = table->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumeros(masque, 1);
    // ANumero is written in all cases, 0 when the genre has no row, and the return value just
    // restates that.
    ANumero = numeros.empty() ? 0 : numeros.front();
    return ANumero != 0;
}

bool AccederRessourceParGenreNomEtPrenom(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& ANom,
                                         const QString& APrenom)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Nom = ANom;
    masque.Prenom = APrenom;
    const uint32_t n = table->FIndexParGenreEtNomEtPrenomEtCode->TrouverNumero(masque, 3);
    // On success the resource cursor is left on the resource found, since that is the purpose of
    // the call: no guard puts it back. When nothing matches, the test on 0 keeps the cursor where
    // it was.
    return n != 0 && table->_Courant()->Acceder(n);
}

uint32_t NumeroRessourceParGenreEtIdentifiant(TBaseXiOV& ABase, TypeGenreRessource AGenre, const QString& AIdentifiant)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = AGenre;
    masque.Identifiant = AIdentifiant;
    // The index ignores case; the identifier must match exactly.
    for (uint32_t n : table->FIndexParGenreEtIdentifiant->TrouverNumeros(masque, 2))
        if (table->GetArticle(n)->Contenu.Identifiant == AIdentifiant)
            return n;
    return 0;
}

uint32_t NumeroProfesseurParIdentifiantCAS(TBaseXiOV& ABase, const QString& AIdentifiantCAS)
{
    // An empty identifier designates nobody: every teacher without one (the empty article
    // first) would otherwise answer a CAS login that names no one.
    if (AIdentifiantCAS.isEmpty())
        return 0;
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = TypeGenreRessource::Professeur;
    masque.IdentifiantCAS = AIdentifiantCAS;
    // The index only proposes candidates; the strict comparison decides, and the first exact match
    // in index order is returned.
    for (uint32_t n : table->FIndexParGenreEtIdentifiantCAS->TrouverNumeros(masque, 2))
        if (table->GetArticle(n)->Contenu.IdentifiantCAS == AIdentifiantCAS)
            return n;
    return 0;
}

uint32_t NumeroRessourceParIdentifiantConnexion(TBaseXiOV& ABase, const QString& AIdentifiantConnexion)
{
    return ABase.XiRessource()->NumeroArticleDIdentifiantConnexion(AIdentifiantConnexion);
}

uint32_t NumeroPartitionDeRessourceExistante(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    // The partition table is asked only about a resource that exists; 0 covers both an unknown
    // resource and one outside any partition.
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return 0;
    return ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroRessource);
}

// ---- parts of a class

int32_t ListerPartiesDeClasseDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroClasse,
                                     std::vector<uint32_t>& AParties)
{
    // Emptied before the checks, so a wrong genre or a number that is not a class leaves an empty
    // list and a count of 0, never the caller's old content.
    AParties.clear();
    const TypeRessource* classe = ArticleRessource(ABase, ANumeroClasse);
    if (!EstPartie(AGenre) || !classe || classe->Genre != TypeGenreRessource::Classe)
        return 0;
    // The list mixes TD parts and options and is not widened to parts linked outside the class;
    // the genre test below keeps the kind asked for.
    for (uint32_t p : ABase.RequetesRessources()->ListePartiesDeRessourceNumero(ANumeroClasse, false)) {
        const TypeRessource* r = ArticleRessource(ABase, p);
        if (r && r->Genre == AGenre)
            AParties.push_back(p);
    }
    return int32_t(AParties.size());
}

int32_t ListerTDsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, std::vector<uint32_t>& AParties)
{
    return ListerPartiesDeClasseDeGenre(ABase, TypeGenreRessource::TD, ANumeroClasse, AParties);
}

int32_t ListerOptionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, std::vector<uint32_t>& AParties)
{
    return ListerPartiesDeClasseDeGenre(ABase, TypeGenreRessource::Option, ANumeroClasse, AParties);
}

uint32_t NumeroOptionDeClasseParNomEtCode(TBaseXiOV& ABase, uint32_t ANumeroClasse, const QString& ANom,
                                          const QString& ACode)
{
    std::vector<uint32_t> options;
    ListerOptionsDeClasse(ABase, ANumeroClasse, options);
    for (uint32_t n : options) {
        const TypeRessource* r = ArticleRessource(ABase, n);
        // Name and code must both match under the French text comparison; two options with the
        // same name are told apart by their code. The first match wins, and 0 means none.
        if (r && CompareTextFr(r->Nom, ANom) == 0 && CompareTextFr(r->Code, ACode) == 0)
            return n;
    }
    return 0;
}

void ListerRessourcesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, std::vector<uint32_t>& AListe)
{
    AListe = RessourcesDeGenreParNom(ABase, AGenre);
}

int32_t ListerRessourcesDeGenreParCode(TBaseXiOV& ABase, TypeGenreRessource AGenre, std::vector<uint32_t>& AListe)
{
    TXiRessource* table = ABase.XiRessource();
    TypeRessource masque;
    masque.Genre = AGenre;
    AListe = table->FIndexParGenreEtCodeEtNom->TrouverNumeros(masque, 1);
    // Same removal of the empty article as in RessourcesDeGenreParNom, but the order here is by
    // code, then name.
    std::erase_if(AListe, [table](uint32_t n) { return table->EstUnNumeroArticleVide(n); });
    return int32_t(AListe.size());
}

void MatieresDesCoursDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource, std::vector<uint32_t>& AMatieres)
{
    // The set keeps one entry per subject however many courses share it, and gives them in
    // ascending order.
    std::set<uint32_t> matieres;
    for (uint32_t c :
         ListerCoursDeRessourceSurDomaine(ABase, ANumeroRessource, false, false, false, 0, false, DomainePlein))
        if (const TArticle<TypeCours>* cours = ABase.XiCours()->GetArticle(c))
            matieres.insert(cours->Contenu.NumeroMatiere);
    AMatieres = EnTableau(matieres);
}

namespace {

// The rows of ListerRessourcesExtraitesDeGenre: the resources (or relations) of the own rows
// first, then those of the other links.
void RelationsExtraites(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait, bool ARelations,
                        std::vector<uint32_t>& AListe)
{
    TXiRelationRessources* table = ABase.XiRelationRessources();
    TypeRelationRessources masque;
    masque.EstVisualisable = true;
    masque.EstExtrait = AEstExtrait;
    masque.GenreRessource1 = AGenre;
    std::vector<uint32_t> propres, autres;
    // Three index fields are matched: visible, extracted and first genre. The remaining ones set
    // the order, which both lists below inherit.
    for (uint32_t n : table->FIndexParVisualisableExtraitGenre1TrisNom1Genre2EtNom2->TrouverNumeros(masque, 3)) {
        const TypeRelationRessources& rel = table->GetArticle(n)->Contenu;
        const uint32_t r2 = rel.NumeroRessource2;
        // Rows whose second resource is gone or is the empty article are not shown.
        if (!ABase.XiRessource()->Existe(r2) || ABase.XiRessource()->EstUnNumeroArticleVide(r2))
            continue;
        // A row is the resource's own when it links the resource to itself, such as 8 to 8. A room
        // that belongs to a room group is the exception: even its own row goes with the others, so
        // it is listed after the room groups and the rooms without a group.
        const bool propre = rel.NumeroRessource1 == r2 && !(AGenre == TypeGenreRessource::Salle &&
                                                            ABase.RequetesSalles()->NumeroGroupeDeSalles(r2) != 0);
        (propre ? propres : autres).push_back(ARelations ? n : r2);
    }
    AListe = std::move(propres);
    AListe.insert(AListe.end(), autres.begin(), autres.end());
}

} // namespace

void ListerRessourcesExtraitesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait,
                                      std::vector<uint32_t>& AListe)
{
    RelationsExtraites(ABase, AGenre, AEstExtrait, false, AListe);
}

void ListerRelationsExtraitesDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, bool AEstExtrait,
                                     std::vector<uint32_t>& AListe)
{
    RelationsExtraites(ABase, AGenre, AEstExtrait, true, AListe);
}

uint32_t ClasseDeRessource(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    return TRelationRessources::NumeroClasseDeRessource(ABase, ANumeroRessource);
}

// ---- in use

bool RessourceCouranteEstUtilisee(TBaseXiOV& ABase)
{
    const uint32_t n = ABase.XiRessource()->_Courant()->Numero();
    if (!ABase.XiRessource()->Existe(n))
        return false;
    // The empty article counts as used whatever refers to it, so a caller looking for unused
    // resources never picks it.
    if (ABase.XiRessource()->EstUnNumeroArticleVide(n))
        return true;
    if (!ABase.XiRelationCours()->NumerosArticlesDeRessourceNumero(n).empty())
        return true;
    if (!ABase.XiRelationDemandeReservationSalleInitiale()->NumerosArticlesDeRessourceNumero(n).empty())
        return true;
    if (!ABase.XiRelationDemandeReservationHistoriqueCoursRessource()->NumerosArticlesDeRessourceNumero(n).empty())
        return true;
    // Only a teacher can be looked up here as the person who made a reservation request, so the
    // other genres stop at the genre test.
    return ABase.XiRessource()->GetArticle(n)->Contenu.Genre == TypeGenreRessource::Professeur &&
           !ABase.XiDemandeReservation()
                ->NumerosArticlesDeDemandeurNumeroEtGenre(n, TypeDemandeurDemandeReservation::ddrProfesseur)
                .empty();
}

// A class counts as used as soon as it or one of its parts is; any other genre is judged alone. An
// unknown number answers false.
bool RessourceEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TypeRessource* r = ArticleRessource(ABase, ANumeroRessource);
    if (!r)
        return false;
    TGestionCourant_* curseur = ABase.XiRessource()->_Courant();
    TGardeCurseur garde(curseur);
    // Both ways out read the cursor rather than the number, so it must be placed first; the guard
    // above then gives the caller its position back.
    curseur->Acceder(ANumeroRessource);
    if (r->Genre != TypeGenreRessource::Classe)
        return RessourceCouranteEstUtilisee(ABase);
    // The walk sets the cursor on the class and on each part in turn, and the callback judges
    // whichever is current. The first one in use stops the walk, and its true becomes the result.
    return ParcourirRessourceEtRessourcesApparentees(
        ABase, true, false, [&ABase](void*) { return RessourceCouranteEstUtilisee(ABase); }, nullptr);
}

// ---- walks

bool ParcourirToutesRessources(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return VisiterRessources(ABase, ABase.XiRessource()->NumerosArticles(), AMethode, AParametre);
}

bool ParcourirRessourcesDeGenrePourExtraction(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                              const TMethodeParcours& AMethode, void* AParametre)
{
    return VisiterRessources(ABase, RessourcesDeGenreParNom(ABase, AGenre), AMethode, AParametre);
}

bool ParcourirRessourcesDeGenreAvecMethode(TBaseXiOV& ABase, TypeGenreRessource AGenre,
                                           const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirRessourcesDeGenrePourExtraction(ABase, AGenre, AMethode, AParametre);
}

uint32_t NombreRessourcesDeGenreAtteintes(TBaseXiOV& ABase, TypeGenreRessource AGenre)
{
    // The empty article is not counted, as the list has already dropped it.
    return uint32_t(RessourcesDeGenreParNom(ABase, AGenre).size());
}

bool ParcourirPartiesDeClasseDeGenre(TBaseXiOV& ABase, TypeGenreRessource AGenre, uint32_t ANumeroClasse,
                                     const TMethodeParcours& AMethode, void* AParametre)
{
    const TypeRessource* classe = ArticleRessource(ABase, ANumeroClasse);
    if (!EstPartie(AGenre) || !classe || classe->Genre != TypeGenreRessource::Classe)
        return false;
    std::vector<uint32_t> parties;
    // Option 0 is enough here: for a class the parts come without AvecParties. The class heads
    // that list and is removed by the genre test below.
    for (uint32_t p : RessourcesApparentees(ABase, ANumeroClasse, 0)) {
        const TypeRessource* r = ArticleRessource(ABase, p);
        if (r && r->Genre == AGenre)
            parties.push_back(p);
    }
    return VisiterRessources(ABase, parties, AMethode, AParametre);
}

bool ParcourirOptionsDeClasse(TBaseXiOV& ABase, uint32_t ANumeroClasse, const TMethodeParcours& AMethode,
                              void* AParametre)
{
    return ParcourirPartiesDeClasseDeGenre(ABase, TypeGenreRessource::Option, ANumeroClasse, AMethode, AParametre);
}

bool ParcourirRessourcesDuCalendrierCourant(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    // Read once before the walk, so a delegate that moves the calendar cursor does not change
    // which resources are visited.
    const uint32_t calendrier = ABase.XiCalendrier()->_Courant()->Numero();
    std::vector<uint32_t> numeros;
    // Classes come first, then TD parts, then options, each genre by name. Teachers, rooms and
    // groups are not visited.
    for (TypeGenreRessource g : {TypeGenreRessource::Classe, TypeGenreRessource::TD, TypeGenreRessource::Option})
        for (uint32_t n : RessourcesDeGenreParNom(ABase, g))
            if (ABase.XiRessource()->GetArticle(n)->Contenu.NumeroCalendrier == calendrier)
                numeros.push_back(n);
    return VisiterRessources(ABase, numeros, AMethode, AParametre);
}

// ---- values of a resource

double CoefficientStatutProfesseurCourant(TBaseXiOV& ABase)
{
    // Follows the current resource's status number to its coefficient; with the cursor on no
    // resource the answer is 0.0.
    const TypeRessource* r = ArticleRessource(ABase, ABase.XiRessource()->_Courant()->Numero());
    return r ? ABase.XiStatutProfesseur()->ValeurCoefficient(r->NumeroStatut) : 0.0;
}

int32_t EcartOccupationPonderee(TBaseXiOV& ABase, uint32_t ANumeroRessource)
{
    const TypeRessource* r = ArticleRessource(ABase, ANumeroRessource);
    // Signed: a weighted occupation of 18 against a rate of 20 gives -2, and a positive value
    // means the weighted figure is the larger. An unknown resource gives 0, the same as no gap.
    return r ? r->OccupationPondere1 - r->TauxOccupation1 : 0;
}

bool RessourceCouranteDansTableauIndices(TBaseXiOV& ABase, const TypeTableauIndices& ATableau)
{
    uint32_t position = 0;
    return ChercherDansTableauIndices(ABase.XiRessource()->_Courant()->Numero(), ATableau, position);
}

// Position of a part among the parts of its partition, counted from 1 in the order genre, name,
// code; 0 when it has no partition or no rank in the index. The index ranks cover the whole table,
// so they are gathered and sorted to obtain a position inside the partition.
uint32_t RangDePartieDansPartition(TBaseXiOV& ABase, uint32_t ANumeroPartie)
{
    const uint32_t partition = ABase.XiRelationRessourcePartition()->NumeroPartitionDeRessourceNumero(ANumeroPartie);
    if (partition == 0)
        return 0;
    TXiRessource* table = ABase.XiRessource();
    std::vector<uint32_t> rangs;
    // Rank 0 means the part is not in the index and must not take a place in the count.
    for (uint32_t p : ABase.XiRelationRessourcePartition()->ListeRessourcesDePartitionNumero(partition))
        if (const uint32_t rang = table->FIndexParGenreNomEtCode->RangDuNumero(p))
            rangs.push_back(rang);
    std::sort(rangs.begin(), rangs.end());
    rangs.erase(std::unique(rangs.begin(), rangs.end()), rangs.end());
    const uint32_t rangPartie = table->FIndexParGenreNomEtCode->RangDuNumero(ANumeroPartie);
    // The binary search needs the sort above. With ranks 40, 12 and 27 the sorted list is 12, 27,
    // 40; a part of rank 27 is found at offset 1 and gets 2.
    const auto it = std::lower_bound(rangs.begin(), rangs.end(), rangPartie);
    return it != rangs.end() && *it == rangPartie && rangPartie != 0 ? uint32_t(it - rangs.begin()) + 1 : 0;
}

// ---- courses to place

bool RessourceACoursSurDomaine(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TypeDomaine& ADomaine)
{
    if (!ABase.XiRessource()->Existe(ANumeroRessource))
        return false;
    for (uint32_t c :
         ListerCoursDeRessourceSurDomaine(ABase, ANumeroRessource, false, false, false, 0, false, ADomaine)) {
        const TArticle<TypeCours>* a = ABase.XiCours()->GetArticle(c);
        if (!a)
            continue;
        const TypeCours& cours = a->Contenu;
        // Not every course counts, only those still to be placed: state EnEchec or APoser. Parent
        // courses and courses with local persistence are left out whatever their state, so a
        // resource whose courses are all placed answers false.
        if (cours.ParenteCours != TypeParenteCours::CoursPere && cours.Persistance != TypePersistance::epLocale &&
            (cours.Etat == TypeEtatCours::EnEchec || cours.Etat == TypeEtatCours::APoser))
            return true;
    }
    return false;
}

bool UneRessourceACoursSurDomaine(TBaseXiOV& ABase, const TypeRessourceExDynArray& ARessources,
                                  const TypeDomaine& ADomaine)
{
    // Stops at the first resource with such a course; an empty list answers false.
    return std::any_of(ARessources.begin(), ARessources.end(), [&ABase, &ADomaine](const TypeRessourceEx& r) {
        return RessourceACoursSurDomaine(ABase, r.Numero, ADomaine);
    });
}

bool RessourceAssocieeACoursSurDomaine(const TypeRessourceEx& ARessource, TBaseXiOV& ABase, uint8_t AOptions,
                                       const TypeDomaine& ADomaine)
{
    TypeRessourceExDynArray associees;
    // The widening must come first because it turns a pupil into resource numbers, the only
    // numbers the course search below understands.
    RessourcesAssocieesEx({ARessource}, ABase, AOptions, associees, ADomaine);
    return UneRessourceACoursSurDomaine(ABase, associees, ADomaine);
}

// ---- quotas

void AjusterQuotitesProfesseurs(TBaseXiOV& ABase)
{
    // Quotas are adjusted only when the CFA option is on; otherwise no teacher is touched.
    if (!ABase.ParametresConfiguration()->FActivationCFA)
        return;
    TXiRessource* table = ABase.XiRessource();
    // Protects both cursors, teachers and statuses, for the whole loop.
    TGardeCurseur garde{table->_Courant(), ABase.XiStatutProfesseur()->_Courant()};
    for (uint32_t n : RessourcesDeGenreParNom(ABase, TypeGenreRessource::Professeur)) {
        // A copy on purpose: the quotas are changed on it and reach the table only through
        // ModifierArticle.
        TypeRessource prof = table->GetArticle(n)->Contenu;
        const TArticle<TypeStatutProfesseur>* statut = ABase.XiStatutProfesseur()->GetArticle(prof.NumeroStatut);
        // What the teacher's service should equal: the three quotas plus the T2 allowance of the
        // status, which counts as 0 when the teacher has no status.
        const int32_t somme = prof.QuotiteT1 + prof.QuotiteT2 + prof.QuotiteT3 + (statut ? statut->Contenu.T2Forfait : 0);
        // A teacher already in balance is not written again, so running this twice changes nothing
        // the second time.
        if (somme == prof.QuotiteService)
            continue;
        // Nothing is ever lowered. With quotas 10, 5, 2 and an allowance of 3 the sum is 20: a
        // service of 18 is raised to 20, while a service of 25 stays and the missing 5 goes to
        // QuotiteT3, which becomes 7. Either way the sum equals the service afterwards.
        if (prof.QuotiteService <= somme)
            prof.QuotiteService = somme;
        else
            prof.QuotiteT3 += prof.QuotiteService - somme;
        table->ModifierArticle(n, prof);
    }
}

} // namespace orv
