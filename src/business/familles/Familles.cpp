/*
 * Finds, walks, counts, creates and deletes families, their sub-families and the relations that
 * tie a sub-family to an element. Reads go straight to the tables of the base, while changes go
 * through the family service, whose outcome comes back as a TStatut. Each table has a current
 * article, shared by its users: some functions move it as their result, and the walks move it
 * before each call, with a guard where it must be kept. Article number 0 stands for none, and
 * ranks count from 1. The usage tests feed the deletion message, and the last function copies
 * class relations onto the parts of the classes.
 */
#include "business/familles/Familles.h"

#include "business/familles/Messages.h"
#include "business/parcours/GardeCurseur.h"
#include "core/objet/TypeVersion.h"
#include "core/serialisation/StatutResultat.h"
#include "platform/rtl/StatutException.h"
#include "runtime/traduction/Dictionnaire.h"
#include "domain/matieres/Famille.h"
#include "domain/matieres/ServiceFamille.h"
#include "domain/ressources/Ressource.h"
#include "timetable/base/BaseXiOV.h"
#include "timetable/requetes/RequetesClasses.h"
#include "timetable/tables/RelationDemandeReservationSousFamille.h"
#include "timetable/tables/RelationFamille.h"
#include "timetable/tables/SousFamille.h"

#include <algorithm>

namespace orv {

namespace {

TXiFamille* TableFamilles(TBaseXiOV& ABase)
{
    return ABase.XiFamille();
}
TXiSousFamille* TableSousFamilles(TBaseXiOV& ABase)
{
    return ABase.XiSousFamille();
}
TXiRelationFamille* TableRelationsFamille(TBaseXiOV& ABase)
{
    return ABase.XiRelationFamille();
}

IPtr<IServiceFamille> ServiceFamilleOuvert(TBaseXiOV& ABase)
{
    return DonnerServiceFamille(ABase.ListeProxies());
}

// The families of the kind in name order.
std::vector<uint32_t> FamillesDuGenreParNom(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    // The list is built afresh at each call. The rank functions below all take their ranks from
    // this order, so a renamed family may change rank between two calls.
    TXiFamille* t = TableFamilles(ABase);
    std::vector<uint32_t> r;
    for (uint32_t n : t->FIndexParNom->NumerosArticles())
        if (t->EstUneFamilleDuGenre(n, AGenre))
            r.push_back(n);
    return r;
}

// The family of exactly that name (case counted), 0 when none.
uint32_t FamilleDeNomExact(TBaseXiOV& ABase, const QString& ANom)
{
    TXiFamille* t = TableFamilles(ABase);
    // Goes through the families of every kind in name order and keeps the first match. An article
    // that can't be read is passed over.
    for (uint32_t n : t->FIndexParNom->NumerosArticles()) {
        TypeFamille f;
        if (t->TryGet(n, f) && f.Nom == ANom)
            return n;
    }
    return 0;
}

// Calls the walk's method on each article of the list with the cursor on it; the list is made
// before the first call, so the method may move the cursor.
bool ParcourirNumeros(TGestionCourant_* ACurseur, const std::vector<uint32_t>& ANumeros,
                      const TMethodeParcours& AMethode, void* AParametre)
{
    bool r = false;
    for (uint32_t n : ANumeros) {
        // A number whose article can't be reached, for instance because an earlier call deleted
        // it, is skipped without ending the walk.
        if (!ACurseur->Acceder(n))
            continue;
        // True from the method stops the walk and becomes its result. False therefore means that
        // the list was used up, or that it was empty.
        r = AppelerParcours(AMethode, AParametre);
        if (r)
            break;
    }
    return r;
}

// Counts every number in the list, whatever its value; nothing is filtered here.
uint32_t NombreDePositifs(const std::vector<uint32_t>& ANumeros)
{
    return uint32_t(ANumeros.size());
}

// The relations of a family in the order of (family, sub-family).
std::vector<uint32_t> RelationsDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    return TableRelationsFamille(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille);
}

bool SousFamilleRefereeParDemande(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    return !ABase.XiRelationDemandeReservationSousFamille()
                ->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille)
                .empty();
}

// An exception from the table's check counts as a refusal: when the answer can't be had, the
// sub-family is held to be non-deletable.
bool SousFamilleNonSupprimableParTable(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    try {
        return !TableSousFamilles(ABase)->EstSupprimable(ANumeroSousFamille);
    } catch (const Exception&) {
        return true;
    }
}

// Same rule as for sub-families: a check that throws an Exception makes the family non-deletable.
// Other exception types pass through to the caller.
bool FamilleNonSupprimableParTable(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    try {
        return !TableFamilles(ABase)->EstSupprimable(ANumeroFamille);
    } catch (const Exception&) {
        return true;
    }
}

} // namespace

// ---- kinds

TypeGenreFamilles GenreFamillesDeGenreRessource(TypeGenreRessource AGenre)
{
    switch (AGenre) {
    case TypeGenreRessource::Professeur:
        return TypeGenreFamilles::GF_Professeurs;
    case TypeGenreRessource::Salle:
        return TypeGenreFamilles::GF_Salles;
    // Every resource kind other than teacher and room ends up with the class families. GF_Classes
    // alone therefore does not prove that an element is a class.
    default:
        return TypeGenreFamilles::GF_Classes;
    }
}

QString LibelleGenreFamilles(TypeGenreFamilles AGenre)
{
    switch (AGenre) {
    case TypeGenreFamilles::GF_Matieres:
        return Txt_(u"SupConstMatieres1");
    case TypeGenreFamilles::GF_Professeurs:
        return Txt_(u"SupConstEnseignants1");
    case TypeGenreFamilles::GF_Classes:
        return Txt_(u"SupConstDiplomes2");
    case TypeGenreFamilles::GF_Eleves:
        return Txt_(u"EcrOngletDonneeEleves");
    case TypeGenreFamilles::GF_Salles:
        return Txt_(u"SupConstSalles1");
    case TypeGenreFamilles::GF_Cursus:
        return Txt_(u"SupConstCursus1");
    case TypeGenreFamilles::GF_Modules:
        return Txt_(u"SupConstModules");
    case TypeGenreFamilles::GF_Cours:
        return Txt_(u"SupConstCours1");
    }
    // Reached only by a value outside the listed kinds, which gets an empty label.
    return QString();
}

// ---- service wrappers

namespace {

QString MsgServiceFamillesSansRaison()
{
    return QStringLiteral("Le service des familles a échoué sans donner de raison.");
}
// The service created the article but the table does not hold it.
QString MsgFamilleCreeeIntrouvable() { return QStringLiteral("L'article créé est introuvable."); }

} // namespace

// On success the family cursor is left on the new family, so the caller can go on with the current
// article. If the cursor can't reach the number given by the service, the result is a failure even
// though the service call itself went through.
TStatut CreerFamille(TBaseXiOV& ABase, TypeGenreFamilles AGenre, const QString& ANom)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        uint32_t numero = 0;
        ServiceFamilleOuvert(ABase)->Creer(TypeGenresFamilles{AGenre}, ANom, numero);
        return TableFamilles(ABase)->_Courant()->Acceder(numero) ? TStatut::Succes()
                                                            : TStatut::Echec(MsgFamilleCreeeIntrouvable());
    });
}

// Ties the sub-family to the element and leaves the relation cursor on the new relation. A caller
// that walks the relations with that cursor must guard it, as the copy onto the parts does at the
// end.
TStatut FamilleAjouterSousFamilleAElement(TBaseXiOV& ABase, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                                          TypeGenreFamilles AGenre)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        uint32_t numero = 0;
        ServiceFamilleOuvert(ABase)->AjouterSousFamilleAElement(ANumeroSousFamille, AGenre, ANumeroElement, numero);
        return TableRelationsFamille(ABase)->_Courant()->Acceder(numero) ? TStatut::Succes()
                                                                    : TStatut::Echec(MsgFamilleCreeeIntrouvable());
    });
}

TStatut FamilleAffecterSousFamillesElements(TBaseXiOV& ABase, const TNumerosFamille& AElements,
                                            const TNumerosFamille& AVertes,
                                            const TNumerosFamille& AGrises, TypeGenreFamilles AGenre)
{
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        // The option asks the service to go on after an error, so a failed status does not mean
        // that nothing was assigned.
        const IPtr<IResultat> r = ServiceFamilleOuvert(ABase)->AffecterSousFamillesElements(
            AGenre, AElements, AVertes, AGrises, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgServiceFamillesSansRaison());
    });
}

TStatut FamilleSupprimerRelations(TBaseXiOV& ABase, const TNumerosFamille& ARelations)
{
    // Nothing to delete is a success, and the service is not opened for it.
    if (ARelations.empty())
        return TStatut::Succes();
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        const IPtr<IResultat> r = ServiceFamilleOuvert(ABase)->SupprimerTableauRelationsFamille(
            ARelations, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        return StatutDeResultat(r.get(), MsgServiceFamillesSansRaison());
    });
}

TStatut ModifierPublicationFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, bool AValeur)
{
    // There is no result object to read here: reaching the end of the call is the success.
    return StatutDeAppel(MsgServiceFamillesSansRaison(), [&] {
        ServiceFamilleOuvert(ABase)->ModifierPublication(ANumeroFamille, AValeur);
        return TStatut::Succes();
    });
}

// Deletes what can be deleted and reports the rest. ANonSupprimees may be null. It is written only
// when the service returns an error result that carries a list of failures; in the other cases, an
// empty request included, it keeps what the caller had in it, so it should be passed in empty.
TStatut SupprimerFamilles(TBaseXiOV& ABase, const TNumerosFamille& AFamilles, TNumerosFamille* ANonSupprimees)
{
    if (AFamilles.empty())
        return TStatut::Succes();
    const QString sansRaison = MsgServiceFamillesSansRaison();
    return StatutDeAppel(sansRaison, [&] {
        const IPtr<IResultat> r =
            ServiceFamilleOuvert(ABase)->SupprimerTableau(AFamilles, TypeOptionOperationTableau::OOT_ContinuerSiErreur);
        // The list of failures is an extra: a result without that interface still gives its error
        // through the status below.
        if (ANonSupprimees && r && r->GetEstUneErreur())
            if (IPtr<IResultatOperationTableau> t = Supports<IResultatOperationTableau>(r.get()))
                *ANonSupprimees = t->Echecs();
        return StatutDeResultat(r.get(), sansRaison);
    });
}

// ---- families

bool AccederFamilleParNom(TBaseXiOV& ABase, const QString& ANom, TypeGenreFamilles AGenre)
{
    // The name is looked up first and the kind is tested on the family found. The cursor moves
    // only when both agree, so a false from these tests leaves it where it was.
    const uint32_t n = FamilleDeNomExact(ABase, ANom);
    if (n == 0 || !TableFamilles(ABase)->EstUneFamilleDuGenre(n, AGenre))
        return false;
    return TableFamilles(ABase)->_Courant()->Acceder(n);
}

uint32_t NumeroFamilleParNom(TBaseXiOV& ABase, const QString& ANom)
{
    return FamilleDeNomExact(ABase, ANom);
}

// Unlike AccederFamilleParNom, this leaves the family cursor alone and hands back the number, or 0
// when the family found is not of the kind.
uint32_t NumeroFamilleParNomEtGenre(TBaseXiOV& ABase, const QString& ANom, TypeGenreFamilles AGenre)
{
    const uint32_t n = FamilleDeNomExact(ABase, ANom);
    return n != 0 && TableFamilles(ABase)->EstUneFamilleDuGenre(n, AGenre) ? n : 0;
}

bool ExisteFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    return PremiereFamilleDeGenre(ABase, AGenre) != 0;
}

uint32_t PremiereFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(ABase, AGenre);
    return f.empty() ? 0 : f.front();
}

void PositionnerSurFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(ABase, AGenre);
    if (f.empty())
        return;
    // Lenient rank: 0 is taken as the first and a rank past the end as the last. With 3 families,
    // rank 0 gives index 0, rank 2 index 1 and rank 9 index 2. With no family of the kind, the
    // cursor stays put.
    const size_t i = ARang == 0 ? 0 : std::min<size_t>(ARang, f.size()) - 1;
    TableFamilles(ABase)->_Courant()->Acceder(f[i]);
}

// Strict counterpart of PositionnerSurFamilleDeRang: a rank of 0 or past the end is refused and
// moves nothing. A family with an empty name also gives false, but by then the cursor is already
// on it.
bool AccederFamilleDeRangPourGenre(TBaseXiOV& ABase, uint32_t ARang, TypeGenreFamilles AGenre)
{
    const std::vector<uint32_t> f = FamillesDuGenreParNom(ABase, AGenre);
    if (ARang == 0 || ARang > f.size())
        return false;
    TGestionCourant<TypeFamille>* c = TableFamilles(ABase)->_Courant();
    return c->Acceder(f[ARang - 1]) && !c->Contenu.Nom.isEmpty();
}

uint32_t RangFamilleCouranteDansGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    const uint32_t courante = TableFamilles(ABase)->_Courant()->Numero();
    const std::vector<uint32_t> f = FamillesDuGenreParNom(ABase, AGenre);
    const auto it = std::find(f.begin(), f.end(), courante);
    // Turns the 0-based position into a rank: the third family gives 3. The result is 0 when there
    // is no current family or when it is of another kind.
    return courante == 0 || it == f.end() ? 0 : uint32_t(it - f.begin()) + 1;
}

bool ParcourirFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, const TMethodeParcours& AMethode,
                              void* AParametre,
                              bool AbSauver)
{
    TGestionCourant_* c = TableFamilles(ABase)->_Courant();
    const std::vector<uint32_t> f = FamillesDuGenreParNom(ABase, AGenre);
    // Without AbSauver the family cursor stays where the walk leaves it, so a caller can find the
    // article on which its method stopped.
    if (!AbSauver)
        return ParcourirNumeros(c, f, AMethode, AParametre);
    // The guard must be built before the first move and live until the walk has returned; built
    // any later, it would see a cursor already moved.
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, f, AMethode, AParametre);
}

uint32_t ListerFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, TNumerosFamille& AFamilles)
{
    // The list is emptied first, so earlier contents never mix with the result. The order is that
    // of the creation index, not the name order used for ranks: a position in this list is not a
    // rank for the functions above.
    AFamilles.clear();
    TXiFamille* t = TableFamilles(ABase);
    for (uint32_t n : t->IndexCreation()->NumerosArticles())
        if (t->EstUneFamilleDuGenre(n, AGenre))
            AFamilles.push_back(n);
    return NombreDePositifs(AFamilles);
}

QString NomFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    TypeFamille f;
    // Reads into a local record instead of going through the cursor. Number 0 and an unknown
    // number both give an empty name.
    return ANumeroFamille != 0 && TableFamilles(ABase)->TryGet(ANumeroFamille, f) ? f.Nom : QString();
}

std::vector<std::pair<uint32_t, QString>> IdentsEtNomsFamillesDuGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    std::vector<std::pair<uint32_t, QString>> r;
    for (uint32_t f : TableFamilles(ABase)->NumerosArticlesDuGenre(AGenre))
        r.emplace_back(TableFamilles(ABase)->Get(f).Ident, NomFamille(ABase, f));
    return r;
}

QString NomFamilleCourante(TBaseXiOV& ABase)
{
    TGestionCourant<TypeFamille>* c = TableFamilles(ABase)->_Courant();
    // The cursor's record is read only when there is a current article.
    return c->Numero() != 0 ? c->Contenu.Nom : QString();
}

QString NomFamilleDeNumero(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    TGestionCourant<TypeFamille>* c = TableFamilles(ABase)->_Courant();
    // The name is read through the cursor here, unlike in NomFamille, hence the guard. The
    // returned string is built before the guard is destroyed.
    TGardeCurseur garde(c);
    return ANumeroFamille != 0 && c->Acceder(ANumeroFamille) ? c->Contenu.Nom : QString();
}

TypeGenresFamilles GenresFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    // A family can belong to several kinds, so the answer is a set; it is empty for 0 or an
    // unknown family.
    TypeFamille f;
    return ANumeroFamille != 0 && TableFamilles(ABase)->TryGet(ANumeroFamille, f) ? f.Genres : TypeGenresFamilles{};
}

// ---- relations

uint32_t NumeroRelationFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille, uint32_t ANumeroElement,
                               TypeGenreFamilles AGenre)
{
    // The caller gives only the sub-family; its family is looked up because the search in the
    // relations needs both. An unknown sub-family gives 0 without searching.
    const uint32_t famille = NumeroFamilleDeSousFamille(ABase, ANumeroSousFamille);
    if (famille == 0)
        return 0;
    return TableRelationsFamille(ABase)->NumeroArticleDElementFamilleGenreEtSousFamille(ANumeroElement, famille, AGenre,
                                                                                  ANumeroSousFamille);
}

void ListerRelationsFamilleDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre, TNumerosFamille& ARelations)
{
    ARelations.clear();
    TXiRelationFamille* t = TableRelationsFamille(ABase);
    TXiFamille* familles = TableFamilles(ABase);
    for (uint32_t n : t->IndexCreation()->NumerosArticles()) {
        TypeRelationFamille r;
        // The kind is tested on the family, not on the relation's own GenreFamille. A relation is
        // thus listed when its family belongs to the kind, even if the relation was made for
        // another kind of the same family.
        if (t->TryGet(n, r) && familles->EstUneFamilleDuGenre(r.NumeroFamille, AGenre))
            ARelations.push_back(n);
    }
}

bool ParcourirRelationsDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, const TMethodeParcours& AMethode,
                                 void* AParametre)
{
    TGestionCourant_* c = TableRelationsFamille(ABase)->_Courant();
    // The relation cursor is always guarded here; the caller has no choice, unlike in the walk
    // over the families of a kind.
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, RelationsDeFamille(ABase, ANumeroFamille), AMethode, AParametre);
}

bool ParcourirRelationsDeFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    // The current family is read once, before the walk. The method may then move the family cursor
    // without changing which relations are visited.
    return ParcourirRelationsDeFamille(ABase, TableFamilles(ABase)->_Courant()->Numero(), AMethode, AParametre);
}

bool ParcourirRelationsDeSousFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    const uint32_t sf = TableSousFamilles(ABase)->_Courant()->Numero();
    // With no current sub-family there is nothing to walk, and the method is not called.
    if (sf == 0)
        return false;
    TGestionCourant_* c = TableRelationsFamille(ABase)->_Courant();
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, TableRelationsFamille(ABase)->NumerosArticlesDeSousFamilleNumero(sf), AMethode,
                            AParametre);
}

// ---- sub-families

uint32_t NumeroSousFamilleParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroFamille)
{
    // A sub-family's name is searched only within its family, so two families may use the same
    // one. Without a family there is no match.
    if (ANumeroFamille == 0)
        return 0;
    TXiSousFamille* t = TableSousFamilles(ABase);
    for (uint32_t n : t->NumerosArticlesDeFamilleNumero(ANumeroFamille)) {
        TypeSousFamille s;
        if (t->TryGet(n, s) && s.Nom == ANom)
            return n;
    }
    return 0;
}

bool AccederSousFamilleParNom(TBaseXiOV& ABase, const QString& ANom, uint32_t ANumeroFamille)
{
    const uint32_t n = NumeroSousFamilleParNom(ABase, ANom, ANumeroFamille);
    return n != 0 && TableSousFamilles(ABase)->_Courant()->Acceder(n);
}

bool PositionnerSurSousFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, uint32_t ANumeroFamille)
{
    const std::vector<uint32_t> s = TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    // Strict rank, as in AccederFamilleDeRangPourGenre: on a refusal the cursor does not move.
    if (ARang == 0 || ARang > s.size())
        return false;
    return TableSousFamilles(ABase)->_Courant()->Acceder(s[ARang - 1]);
}

uint32_t SousFamilleDeRang(TBaseXiOV& ABase, uint32_t ARang, uint32_t ANumeroFamille)
{
    const std::vector<uint32_t> s = TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    if (s.empty())
        return 0;
    // Here any rank outside the list, 0 included, gives the last sub-family: with 3 of them, ranks
    // 0 and 7 both give the third. This differs from PositionnerSurFamilleDeRang, where 0 gives
    // the first. The cursor is not used.
    if (ARang == 0 || ARang > s.size())
        return s.back();
    return s[ARang - 1];
}

bool ParcourirSousFamillesDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille, const TMethodeParcours& AMethode,
                                    void* AParametre,
                                    bool AbSauver)
{
    TGestionCourant_* c = TableSousFamilles(ABase)->_Courant();
    const std::vector<uint32_t> s = TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille);
    // Same choice as for families: unguarded, the sub-family cursor stays where the walk ended.
    if (!AbSauver)
        return ParcourirNumeros(c, s, AMethode, AParametre);
    TGardeCurseur garde(c);
    return ParcourirNumeros(c, s, AMethode, AParametre);
}

bool ParcourirSousFamillesDeFamilleCourante(TBaseXiOV& ABase, const TMethodeParcours& AMethode, void* AParametre)
{
    return ParcourirSousFamillesDeFamille(ABase, TableFamilles(ABase)->_Courant()->Numero(), AMethode, AParametre,
                                          true);
}

uint32_t NombreSousFamillesDeFamille(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    // Counts only for a family that exists; 0 also answers an unknown number, so it doesn't tell
    // an empty family from a missing one.
    if (ANumeroFamille == 0 || !TableFamilles(ABase)->Existe(ANumeroFamille))
        return 0;
    return uint32_t(TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille).size());
}

uint32_t NombreSousFamillesDeFamilleCourante(TBaseXiOV& ABase)
{
    return NombreSousFamillesDeFamille(ABase, TableFamilles(ABase)->_Courant()->Numero());
}

uint32_t NombreTotalSousFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    // Families holding 2, 5 and 3 sub-families give 10 here and 5 in NombreMaxSousFamillesDeGenre.
    // Both give 0 when the kind has no family.
    uint32_t total = 0;
    for (uint32_t f : FamillesDuGenreParNom(ABase, AGenre))
        total += NombreSousFamillesDeFamille(ABase, f);
    return total;
}

uint32_t NombreMaxSousFamillesDeGenre(TBaseXiOV& ABase, TypeGenreFamilles AGenre)
{
    uint32_t m = 0;
    for (uint32_t f : FamillesDuGenreParNom(ABase, AGenre))
        m = std::max(m, NombreSousFamillesDeFamille(ABase, f));
    return m;
}

uint32_t RangSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    // Finds the family by itself, then the 1-based place of the sub-family in it. This is the rank
    // that PositionnerSurSousFamilleDeRang takes for the same family.
    const uint32_t famille = NumeroFamilleDeSousFamille(ABase, ANumeroSousFamille);
    if (famille == 0)
        return 0;
    const std::vector<uint32_t> s = TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(famille);
    const auto it = std::find(s.begin(), s.end(), ANumeroSousFamille);
    return it == s.end() ? 0 : uint32_t(it - s.begin()) + 1;
}

uint32_t NumeroFamilleDeSousFamille(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && TableSousFamilles(ABase)->TryGet(ANumeroSousFamille, s) ? s.NumeroFamille : 0;
}

QString NomSousFamilleDeNumero(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    TypeSousFamille s;
    return ANumeroSousFamille != 0 && TableSousFamilles(ABase)->TryGet(ANumeroSousFamille, s) ? s.Nom : QString();
}

bool SousFamillesCorrespondent(const TNumerosFamille& ADetenues, const TNumerosFamille& AVoulues, bool AbToutes)
{
    // No wish is met by everyone, even by an element that holds nothing. This test must stay ahead
    // of the next one, or two empty lists would give false.
    if (AVoulues.empty())
        return true;
    if (ADetenues.empty())
        return false;
    const auto detenue = [&](uint32_t s) { return std::find(ADetenues.begin(), ADetenues.end(), s) != ADetenues.end(); };
    // With 3 and 5 held and 5 and 8 wanted, the answer is true for any of them and false for all
    // of them.
    return AbToutes ? std::all_of(AVoulues.begin(), AVoulues.end(), detenue)
                    : std::any_of(AVoulues.begin(), AVoulues.end(), detenue);
}

bool RessourceCorrespondAuxSousFamilles(TBaseXiOV& ABase, uint32_t ANumeroRessource, const TNumerosFamille& AVoulues,
                                        bool AbToutes)
{
    // Answers before the resource is read, so an empty wish is met even by a resource number that
    // does not exist.
    if (AVoulues.empty())
        return true;
    TypeRessource r;
    if (!ABase.XiRessource()->TryGet(ANumeroRessource, r))
        return false;
    // The kind of the relations follows from the resource's own genre, so a teacher is compared
    // through teacher families and a room through room families.
    const std::vector<uint32_t> detenues = TableRelationsFamille(ABase)->NumerosSousFamillesDElementNumeroEtGenre(
        ANumeroRessource, GenreFamillesDeGenreRessource(r.Genre));
    return SousFamillesCorrespondent(detenues, AVoulues, AbToutes);
}

// ---- usage

bool SousFamilleEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    // Used means refused by the table, tied to at least one element, or named by a reservation
    // request. The tests stop at the first that holds.
    return SousFamilleNonSupprimableParTable(ABase, ANumeroSousFamille)
           || !TableRelationsFamille(ABase)->NumerosArticlesDeSousFamilleNumero(ANumeroSousFamille).empty()
           || SousFamilleRefereeParDemande(ABase, ANumeroSousFamille);
}

bool SousFamilleCouranteEstUtilisee(TBaseXiOV& ABase)
{
    return SousFamilleEstUtilisee(ABase, TableSousFamilles(ABase)->_Courant()->Numero());
}

bool SousFamilleNonSupprimable(TBaseXiOV& ABase, uint32_t ANumeroSousFamille)
{
    // Relations to elements are left out on purpose of this narrower test: a sub-family tied only
    // to elements is used, yet may be deleted. MessageSuppressionFamilles relies on that
    // difference to ask for a confirmation.
    return SousFamilleNonSupprimableParTable(ABase, ANumeroSousFamille)
           || SousFamilleRefereeParDemande(ABase, ANumeroSousFamille);
}

bool FamilleEstUtilisee(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    if (FamilleNonSupprimableParTable(ABase, ANumeroFamille))
        return true;
    // One used sub-family is enough. The relations of the family itself are looked at last, when
    // no sub-family has settled the matter.
    for (uint32_t s : TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille))
        if (SousFamilleEstUtilisee(ABase, s))
            return true;
    return !RelationsDeFamille(ABase, ANumeroFamille).empty();
}

bool FamilleNonSupprimable(TBaseXiOV& ABase, uint32_t ANumeroFamille)
{
    if (FamilleNonSupprimableParTable(ABase, ANumeroFamille))
        return true;
    // A family can't go if one of its sub-families can't. Whatever makes this function true also
    // makes FamilleEstUtilisee true, so a non-deletable family is always a used one.
    for (uint32_t s : TableSousFamilles(ABase)->NumerosArticlesDeFamilleNumero(ANumeroFamille))
        if (SousFamilleNonSupprimable(ABase, s))
            return true;
    return false;
}

bool FamilleCouranteEstUtilisee(TBaseXiOV& ABase)
{
    return FamilleEstUtilisee(ABase, TableFamilles(ABase)->_Courant()->Numero());
}

bool FamilleCouranteNonSupprimable(TBaseXiOV& ABase)
{
    return FamilleNonSupprimable(ABase, TableFamilles(ABase)->_Courant()->Numero());
}

// ---- operations

TypeMessageSuppressionFamilles MessageSuppressionFamilles(TBaseXiOV& ABase, const TNumerosFamille& AFamilles)
{
    TypeMessageSuppressionFamilles m;
    uint32_t nonSupprimables = 0, utilisees = 0;
    for (uint32_t f : AFamilles) {
        // Non-deletable families are counted and set aside before the usage test. The count of
        // used ones therefore covers only the families kept in ASupprimer and never exceeds its
        // size.
        if (FamilleNonSupprimable(ABase, f)) {
            ++nonSupprimables;
            continue;
        }
        m.ASupprimer.push_back(f);
        if (FamilleEstUtilisee(ABase, f))
            ++utilisees;
    }
    const QString ligne = QStringLiteral("\r\n");
    if (nonSupprimables == 1)
        m.Texte = LoadResString(SupFamille_RS_UneFamilleNonSupprimable) + ligne;
    else if (nonSupprimables > 1)
        m.Texte = QString::number(nonSupprimables) + LoadResString(SupFamille_RS_FamillesNonSupprimables) + ligne;
    const size_t d = m.ASupprimer.size();
    if (utilisees == 0) {
        // Nothing left to delete: the text holds at most the refusal, and Question is not set.
        if (d == 0)
            return m;
        m.Texte += Txt_(u"SupConstVoulez-vous_supprimer3") + QLatin1Char(' ')
                   + (d == 1 ? Txt_(u"SupAffFamilleLaFamilleSelectionnee")
                             : Txt_(u"SupAffFamilleLesFamillesSelectionnees"));
    } else {
        // Three wordings: no family used, all of them, or some. From 5 families with 1 refused and
        // 2 used among the other 4, the text starts with the refusal, then says 2 out of 4.
        if (utilisees == d) {
            m.Texte += (d == 1 ? Txt_(u"SupAffFamilleCetteFamilleEstUtilisee")
                               : Txt_(u"SupAffFamilleCesFamillesSontUtilisees"));
        } else {
            m.Texte += (utilisees == 1 ? Txt_(u"SupAffFamilleUneFamilleSur")
                                       : QString::number(utilisees) + QLatin1Char(' ') + Txt_(u"SupAffFamilleFamillesSur"));
            m.Texte += QLatin1Char(' ') + QString::number(d) + QLatin1Char(' ')
                       + (utilisees == 1 ? Txt_(u"SupConstEst_utilisée_!4") : Txt_(u"SupConstSont_utilisées_!4"));
        }
        // As soon as one family is used, the question asked is about deleting the references too;
        // singular or plural follows the number of used families, not the number to delete.
        m.Texte += ligne
                   + (utilisees == 1 ? Txt_(u"SupAffFamilleSupprimerReference") : Txt_(u"SupAffFamilleSupprimerReferences"));
    }
    m.Question = true;
    return m;
}

bool VersionAvantRecopieFamillesParties(const TypeVersion& AVersion)
{
    return AVersion.EstInferieureANumeros(6, 0, 6, 0, 3);
}

TStatut RecopierFamillesDesClassesSurLeursParties(TBaseXiOV& ABase)
{
    int32_t refusees = 0;
    TStatut premierRefus;
    TBaseXiOV& b = ABase;
    TXiRelationFamille* relations = b.XiRelationFamille();
    TXiRessource* ressources = b.XiRessource();
    // Each successful copy moves the relation cursor onto the relation it created, so the cursor
    // is guarded for the whole run.
    TGardeCurseur garde{relations->_Courant()};
    for (uint32_t n : relations->IndexCreation()->NumerosArticles()) {
        TypeRelationFamille r;
        TypeRessource classe;
        // The kind is checked on the relation and on its family, and the element must really be a
        // class: the class kind also serves other resources, the parts themselves for one.
        if (!relations->TryGet(n, r) || r.GenreFamille != TypeGenreFamilles::GF_Classes
            || !b.XiFamille()->EstUneFamilleDuGenre(r.NumeroFamille, TypeGenreFamilles::GF_Classes)
            || !ressources->TryGet(r.NumeroElement, classe) || classe.Genre != TypeGenreRessource::Classe)
            continue;
        // A part that already has this sub-family is passed over, so running the copy again adds
        // only what is missing.
        for (uint32_t partie : b.RequetesClasses()->ListeTdsOptionsDeClasseNumero(r.NumeroElement))
            if (relations->NumeroArticleDElementFamilleGenreEtSousFamille(partie, r.NumeroFamille,
                                                                           TypeGenreFamilles::GF_Classes,
                                                                           r.NumeroSousFamille)
                == 0)
                if (TStatut s = FamilleAjouterSousFamilleAElement(ABase, r.NumeroSousFamille, partie,
                                                                  TypeGenreFamilles::GF_Classes);
                    !s) {
                    // The copy goes on for the other parts; the refusals are told once at the end.
                    if (refusees++ == 0)
                        premierRefus = std::move(s);
                }
    }
    // The failure gives the number of refusals and the text of the first one only. The relations
    // already copied stay in place.
    if (refusees == 0)
        return TStatut::Succes();
    return TStatut::Echec(QStringLiteral("%1 relation(s) de famille non recopiée(s) sur les parties des classes.\n%2")
                              .arg(refusees)
                              .arg(premierRefus.Message()));
}

} // namespace orv
