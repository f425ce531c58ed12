/*
 * Adds to an in-memory table the conversion between its numbers and persistent idents, declared
 * references to other tables, and creation, modification and deletion checked against those
 * references. Each declared reference gets an index over its fields, and the table keeps both its
 * own references and the inverse ones, those that point at it. Checked operations validate first,
 * then hand the work to the persistence link when there is one, or change the table directly; a
 * refusal becomes an exception. InitialiserIdent has to run before the conversions are useful:
 * without an ident index they answer 0 or raise.
 */
#include "data/xi/XiClientServeur.h"

#include "data/xi/ExceptionsXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/Messages.h"
#include "platform/rtl/Possede.h"

#include <cstring>

namespace orv {

// ---------------------------------------------------------------------------------------------
// TAssocParGenreValeurEtTable

void TAssocParGenreValeurEtTable::Declarer(const TTypeInfo* ATypeGenre, uint32_t AValeurGenre,
                                           TXiClientServeur_* ATable)
{
    // The vector is indexed by genre value and grows on demand, with null for values not declared:
    // declaring value 3 first gives four slots, 0 to 2 being null. A second declaration of the
    // same value replaces the table.
    std::vector<TXiClientServeur_*>& tables = FAssoc[ATypeGenre];
    if (tables.size() <= AValeurGenre)
        tables.resize(size_t(AValeurGenre) + 1, nullptr);
    tables[AValeurGenre] = ATable;
}

std::vector<TXiClientServeur_*> TAssocParGenreValeurEtTable::TablesDeGenre(const TTypeInfo* ATypeGenre) const
{
    // The answer is a copy, empty for an unknown type, so a Declarer made later does not show in a
    // list already taken.
    return FAssoc.value(ATypeGenre);
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const TTypeInfo* ATypeGenre, uint32_t AValeurGenre) const
{
    // constFind leaves the map as it is, where operator[] would insert an empty entry. An unknown
    // type, a value past the end and a gap in the vector all answer null.
    const auto it = FAssoc.constFind(ATypeGenre);
    if (it == FAssoc.constEnd() || AValeurGenre >= it->size())
        return nullptr;
    return (*it)[AValeurGenre];
}

// ---------------------------------------------------------------------------------------------
// TXiClientServeur_

TXiClientServeur_::TXiClientServeur_(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex)
    : TXiCourant(AGestion, AFabriqueIndex)
{
}

TXiClientServeur_::~TXiClientServeur_()
{
    // Every reference is unregistered while all of them still exist, and only then are they freed.
    // FReferencementsVue holds bare pointers to the same objects, so it is emptied with them.
    for (const auto& r : FReferencements)
        r->Desenregistrer();
    FReferencements.clear();
    FReferencementsVue.clear();
    // The references of other tables that still point here forget this table.
    const QList<TReferencement*> inverses = FReferencementsInverses;
    // The loop runs over a copy of the list, so it stays valid even if a reference takes itself
    // out of FReferencementsInverses while forgetting this table.
    for (TReferencement* r : inverses)
        r->OublierCible(this);
    FReferencementsInverses.clear();
}

void TXiClientServeur_::InitialiserIdent()
{
    // The field counts as an ident only if it has the cardinal type, because GetIdent_ and
    // SetIdent_ move exactly four raw bytes at its offset. With another type, or no such field, no
    // ident index is created.
    TInfoChamp* c = TInfosChamps::GetInfoChamp(GetInfosChamps(), QStringLiteral("ident"));
    if (c && c->FTypeInfo == TypeInfoCardinal()) {
        FInfochampIdent = c;
        FOffsetIdent = c->FOffset;
    }
    FCompteurIdent = 0;
    // Mode 0 asks for no index; mode 1 passes true to CreerIndexParIdent and any other value
    // passes false.
    const int32_t mode = ModeIndexParIdent();
    if (mode != 0 && FInfochampIdent)
        FIndexParIdent_ = CreerIndexParIdent(mode == 1);
}

void TXiClientServeur_::Assign(TEnteteXi& AEntete)
{
    TXiCourant::Assign(AEntete);
    // The counter is restored here and saved in SauverEntete; the two must stay paired, or a
    // rollback would leave the counter at its later value.
    FCompteurIdent = AEntete.FCompteurIdent;
}

void TXiClientServeur_::SauverEntete(TEnteteXi& AEntete)
{
    TXiCourant::SauverEntete(AEntete);
    AEntete.FCompteurIdent = FCompteurIdent;
}

uint32_t TXiClientServeur_::GetIdent_(const void* AContenu) const
{
    // The presence of the index stands for a valid FOffsetIdent. Without it the answer is 0, which
    // callers read as "no ident".
    if (!FIndexParIdent_)
        return 0;
    uint32_t v;
    // Copying bytes reads the field from an untyped content without assuming its alignment.
    std::memcpy(&v, static_cast<const char*>(AContenu) + FOffsetIdent, sizeof(v));
    return v;
}

void TXiClientServeur_::SetIdent_(void* AContenu, uint32_t AIdent) const
{
    if (FIndexParIdent_)
        std::memcpy(static_cast<char*>(AContenu) + FOffsetIdent, &AIdent, sizeof(AIdent));
}

uint32_t TXiClientServeur_::IdentEnNumero(uint32_t AIdent) const
{
    if (!FIndexParIdent_ || AIdent == 0)
        return 0;
    // The search uses a mask: a zeroed temporary content in which only the ident is filled in. The
    // cast is needed because borrowing the buffer is not a const operation; the articles are not
    // touched.
    auto* soi = const_cast<TXiClientServeur_*>(this);
    TBufferTemporaireXi masque(soi);
    SetIdent_(masque.get(), AIdent);
    return FIndexParIdent_->TrouverNumero_(masque.get(), 0);
}

uint32_t TXiClientServeur_::NumeroEnIdent(uint32_t ANumero) const
{
    const TArticleXi_* a = GetArticle_Untyped(ANumero);
    return a ? GetIdent_(Contenu(a)) : 0;
}

std::vector<uint32_t> TXiClientServeur_::NumerosEnIdent(const std::vector<uint32_t>& ANumeros) const
{
    std::vector<uint32_t> r;
    r.reserve(ANumeros.size());
    // A number without an article gives 0 instead of being dropped, so result i always answers
    // ANumeros[i].
    for (uint32_t n : ANumeros)
        r.push_back(NumeroEnIdent(n));
    return r;
}

uint32_t TXiClientServeur_::IdentEnNumeroEx(uint32_t AIdent) const
{
    if (AIdent == 0)
        return 0;
    // Ident 0 passes as "none", but any other ident that finds nothing raises. In a table without
    // an ident index that means every non-zero ident. The exception then carries the ident, not a
    // number.
    const uint32_t n = IdentEnNumero(AIdent);
    if (n == 0)
        throw EExceptionArticleInexistant(this, AIdent);
    return n;
}

uint32_t TXiClientServeur_::NumeroEnIdentEx(uint32_t ANumero) const
{
    if (ANumero == 0)
        return 0;
    // Only a missing article raises; an existing article of a table without an ident index still
    // answers 0.
    const TArticleXi_* a = GetArticle_Untyped(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    return GetIdent_(Contenu(a));
}

std::vector<uint32_t> TXiClientServeur_::ListeArticlesParIdent() const
{
    // The order is that of the ident index when there is one, otherwise increasing numbers.
    return FIndexParIdent_ ? FIndexParIdent_->NumerosArticles() : NumerosArticles();
}

QString TXiClientServeur_::NomDonnees() const
{
    return FPersistance ? FPersistance->NomDonnee() : QString();
}

void TXiClientServeur_::AjouterReferencement(Possede<TImplReferencement> AReference,
                                             const QList<TInfoChamp*>& AChamps)
{
    // An index already covering these fields is reused, so several references can share one; a new
    // one is created only when none is found.
    TIndexComparaison_* index = TAuxIndexXi::TrouverIndexPourChamps(this, AChamps);
    if (!index) {
        auto comparateur = FairePossede<TComparateurChamps>();
        comparateur->CreerDepuisInfosChamps(AChamps);
        index = TAuxIndexXi::CreerIndexPourChamps(this, std::move(comparateur));
    }
    AReference->DefinirIndexDesReferencants(index, static_cast<int32_t>(AChamps.size()));
    // The bare pointer is taken before the move, which leaves AReference empty. FReferencements
    // owns the object, and registration comes last, once the reference has its index and its
    // owner.
    TImplReferencement* r = AReference.get();
    FReferencements.push_back(std::move(AReference));
    FReferencementsVue.append(r);
    r->Enregistrer();
}

void TXiClientServeur_::Declarer(const QString& ANomChamp, TXiClientServeur_* ATableCible, bool ANullAutorise,
                                 bool AParIdent)
{
    TInfosChamps* infos = GetInfosChamps();
    if (!infos)
        return;
    // One name can yield several fields, and each gets its own reference and its own index lookup.
    // A table without a field description declares nothing, silently.
    for (TInfoChamp* champ : infos->GetChamps(ANomChamp)) {
        if (!champ)
            continue;
        AjouterReferencement(FairePossede<TReferencementSimple>(this, champ, ATableCible, ANullAutorise, AParIdent),
                             {champ});
    }
}

void TXiClientServeur_::DeclarerDuGenre(const QString& ANomChamp, const QString& ANomChampGenre, bool ANullAutorise,
                                        bool AParIdent, const TTypeInfo* ATypeGenre)
{
    TInfosChamps* infos = GetInfosChamps();
    TInfoChamp* genre = TInfosChamps::GetInfoChamp(infos, ANomChampGenre);
    // An unknown genre field ends the declaration without an error.
    if (!infos || !genre)
        return;
    // The tables come from the type given by the caller, or from the genre field's own type by
    // default. The list is read now, so genres must be associated before references are declared;
    // with no association it is empty.
    const std::vector<TXiClientServeur_*> tables =
        FInfoParGenre ? FInfoParGenre->TablesDeGenre(ATypeGenre ? ATypeGenre : genre->FTypeInfo)
                      : std::vector<TXiClientServeur_*>();
    for (TInfoChamp* champ : infos->GetChamps(ANomChamp)) {
        if (!champ)
            continue;
        // The genre comes before the value in the index, so the referrers of one pair, say genre 2
        // and value 7, lie side by side.
        AjouterReferencement(
            FairePossede<TReferencementParGenre>(this, champ, genre, tables, ANullAutorise, AParIdent),
            {genre, champ});
    }
}

void TXiClientServeur_::DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableCible, bool ANullAutorise)
{
    Declarer(ANomChamp, ATableCible, ANullAutorise, false);
}

void TXiClientServeur_::DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableCible,
                                                  bool ANullAutorise)
{
    Declarer(ANomChamp, ATableCible, ANullAutorise, true);
}

void TXiClientServeur_::DeclarerReferenceDuGenre(const QString& ANomChamp, const QString& ANomChampGenre,
                                                 bool ANullAutorise)
{
    DeclarerDuGenre(ANomChamp, ANomChampGenre, ANullAutorise, false);
}

void TXiClientServeur_::DeclarerReferenceDuGenre(const QString& ANomChamp, const QString& ANomChampGenre,
                                                 const TTypeInfo* ATypeGenre, bool ANullAutorise)
{
    DeclarerDuGenre(ANomChamp, ANomChampGenre, ANullAutorise, false, ATypeGenre);
}

void TXiClientServeur_::DeclarerReferenceParIdentDuGenre(const QString& ANomChamp, const QString& ANomChampGenre,
                                                         bool ANullAutorise)
{
    DeclarerDuGenre(ANomChamp, ANomChampGenre, ANullAutorise, true);
}

TImplReferencement* TXiClientServeur_::ReferencementDuChamp(const QString& ANomChamp) const
{
    TInfoChamp* champ = TInfosChamps::GetInfoChamp(GetInfosChamps(), ANomChamp);
    if (!champ)
        throw EArgumentException(MsgReferenceChampInvalide + ANomChamp);
    // Fields are compared by descriptor address, and the first reference declared on the field is
    // the answer. An unknown field and a field without a reference raise with different messages.
    for (const auto& r : FReferencements)
        if (r->Champ() == champ)
            return r.get();
    throw EArgumentException(MsgReferencementNonDeclare + ANomChamp);
}

void TXiClientServeur_::InterdireReference(const QString& ANomChamp, uint32_t AValeur)
{
    ReferencementDuChamp(ANomChamp)->Interdire(AValeur);
}

void TXiClientServeur_::InterdireReferenceDuGenre(const QString& ANomChamp, uint32_t AGenre, uint32_t AValeur)
{
    TImplReferencement* r = ReferencementDuChamp(ANomChamp);
    // A plain reference has no genre, so AGenre is ignored and the value is forbidden outright.
    if (auto* parGenre = dynamic_cast<TReferencementParGenre*>(r))
        parGenre->InterdireDuGenre(AGenre, AValeur);
    else
        r->Interdire(AValeur);
}

QList<TReferencement*> TXiClientServeur_::ListeReferencesInvalides_Untyped(const void* AContenu) const
{
    QList<TReferencement*> invalides;
    // The walk does not stop at the first failure, so the exception built from this list can name
    // every invalid reference.
    for (const auto& r : FReferencements)
        if (!r->EstValide(AContenu))
            invalides.append(r.get());
    return invalides;
}

void TXiClientServeur_::ExceptionSurReferencesInvalides_Untyped(const void* AContenu) const
{
    const QList<TReferencement*> invalides = ListeReferencesInvalides_Untyped(AContenu);
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
}

bool TXiClientServeur_::ReferencesExternesValides(uint32_t ANumero) const
{
    const TArticleXi_* a = GetArticle_Untyped(ANumero);
    return a && ListeReferencesInvalides_Untyped(Contenu(a)).isEmpty();
}

bool TXiClientServeur_::EstReferencePar(uint32_t ANumero,
                                        const std::function<bool(const TXiClientServeur_*)>& AFiltre) const
{
    auto* soi = const_cast<TXiClientServeur_*>(this);
    // The filter is applied to the referencing table before its index is searched, and the walk
    // ends at the first reference that has a referrer. The cast only serves the parameter type of
    // ListeNumerosReferencant.
    for (TReferencement* r : FReferencementsInverses) {
        if (!AFiltre(r->Owner()))
            continue;
        std::vector<uint32_t> l;
        r->ListeNumerosReferencant(soi, ANumero, l, true);
        if (!l.empty())
            return true;
    }
    return false;
}

bool TXiClientServeur_::ArticleEstReference(uint32_t ANumero) const
{
    return EstReferencePar(ANumero, [](const TXiClientServeur_*) { return true; });
}

bool TXiClientServeur_::ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATableReferencante) const
{
    return EstReferencePar(ANumero, [&](const TXiClientServeur_* t) { return t == ATableReferencante; });
}

bool TXiClientServeur_::ArticleEstReferenceSaufPourTables(uint32_t ANumero,
                                                          const QList<const TXiClientServeur_*>& ATables) const
{
    return EstReferencePar(ANumero, [&](const TXiClientServeur_* t) { return !ATables.contains(t); });
}

uint32_t TXiClientServeur_::NombreReferencantsPourArticle(uint32_t ANumero) const
{
    auto* soi = const_cast<TXiClientServeur_*>(this);
    size_t total = 0;
    for (TReferencement* r : FReferencementsInverses) {
        std::vector<uint32_t> l;
        r->ListeNumerosReferencant(soi, ANumero, l, true);
        // The sum is over references, not distinct articles: an article that points here through
        // two references counts twice.
        total += l.size();
    }
    return uint32_t(total);
}

std::vector<uint32_t> TXiClientServeur_::NumerosReferencantsPourArticle(uint32_t ANumero,
                                                                        const TXiClientServeur_* ATableReferencante) const
{
    auto* soi = const_cast<TXiClientServeur_*>(this);
    std::vector<uint32_t> l;
    for (TReferencement* r : FReferencementsInverses)
        if (r->Owner() == ATableReferencante)
            r->ListeNumerosReferencant(soi, ANumero, l, true);
    return l;
}

uint32_t TXiClientServeur_::CreerCS_Untyped(void* AContenu)
{
    // The check comes before any change, so a content with an invalid reference reaches neither
    // the persistence link nor the table.
    ExceptionSurReferencesInvalides_Untyped(AContenu);
    if (FPersistance)
        return FPersistance->Creer(AContenu);
    const uint32_t n = CreerArticle_Untyped(AContenu);
    // The table answers 0 when a hook refuses the content, and this turns it into an exception.
    if (n == 0)
        throw EExceptionCreationImpossible(this);
    return n;
}

void TXiClientServeur_::ModifierCS_Untyped(uint32_t ANumero, void* AContenu)
{
    const TArticleXi_* a = GetArticle_Untyped(ANumero);
    if (!a)
        throw EExceptionArticleInexistant(this, ANumero);
    const void* actuel = Contenu(a);
    // Only the links that change are checked again.
    QList<TReferencement*> invalides;
    // A link that was already invalid but keeps its value does not block a change to another
    // field.
    for (const auto& r : FReferencements)
        if (!r->MemeValeur(AContenu, actuel) && !r->EstValide(AContenu))
            invalides.append(r.get());
    if (!invalides.isEmpty())
        throw EExceptionReferencementInvalide(invalides);
    // An article's ident cannot change through this path. Without an ident index both sides read 0
    // and the test passes.
    if (GetIdent_(AContenu) != GetIdent_(actuel))
        throw EExceptionModificationIdent();
    if (FPersistance) {
        FPersistance->Modifier(ANumero, AContenu);
        return;
    }
    if (!ModifierArticle_Untyped(ANumero, AContenu))
        throw EExceptionModificationImpossible();
}

void TXiClientServeur_::DetruireCS(uint32_t ANumero)
{
    // Number 0 stands for "no target" in a link, so it skips the search for referrers; without
    // persistence it ends in the missing-article exception below.
    if (ANumero != 0 && ArticleEstReference(ANumero))
        throw EExceptionReferencementArticleSurSuppression(this, ANumero);
    if (FPersistance) {
        FPersistance->Detruire(ANumero);
        return;
    }
    if (!DetruireArticle(ANumero))
        throw EExceptionArticleInexistant(this, ANumero);
}

// ---------------------------------------------------------------------------------------------
// TSetupXiCS

QString TSetupXiCS::MessageReferencementsInvalides(const QList<TReferencement*>& AReferences, bool AAvecTitre)
{
    if (AReferences.isEmpty())
        return QString();
    QString texte = AAvecTitre ? MsgErreurReferencement + QStringLiteral(" :") : QString();
    // Two references A and B give "title : A, B" with the title; without it the text starts with
    // the space placed before the first item.
    for (qsizetype i = 0; i < AReferences.size(); ++i)
        texte += (i == 0 ? QStringLiteral(" ") : QStringLiteral(", ")) + AReferences.at(i)->ToString();
    return texte;
}

bool TSetupXiCS::TableReferenceeParChamp(TXiClientServeur_* ATable, const TInfoChamp* AChamp, const void* AContenu,
                                         TXiClientServeur_*& ACible)
{
    // The result tells whether the field carries a reference; the target is worked out from the
    // content, since a reference by genre depends on it.
    for (TReferencement* r : ATable->Referencements()) {
        if (r->Champ() == AChamp) {
            ACible = r->TableCible(AContenu);
            return true;
        }
    }
    ACible = nullptr;
    return false;
}

void TSetupXiCS::TranslaterReferencements(TXiClientServeur_* ATable, void* AContenu, bool AVerifierAvant,
                                          TProcTranslationReference AProc, void* AData)
{
    // Checking everything first means an invalid reference raises before any field has been
    // translated; a check made halfway would leave the content partly converted.
    if (AVerifierAvant)
        ATable->ExceptionSurReferencesInvalides_Untyped(AContenu);
    for (TReferencement* r : ATable->Referencements())
        r->Translater(AContenu, AProc, AData);
}

QList<TInfoChamp*> TSetupXiCS::TrouverAutoReferencesPotentielles(TXiClientServeur_* ATable)
{
    QList<TInfoChamp*> champs;
    for (TReferencement* r : ATable->Referencements())
        if (r->EstAutoReference())
            champs.append(r->Champ());
    return champs;
}

TIndexComparaison_* TSetupXiCS::TrouverIndexCleUniqueSansAutoReference(TXiClientServeur_* ATable)
{
    // The ident index is passed over, so the answer is the first other index in the list, or null
    // when there is none.
    for (TIndexComparaison_* index : TAuxIndexXi::ListeIndexesUniquesUniformes(ATable))
        if (index != ATable->IndexParIdent_())
            return index;
    return nullptr;
}

void TSetupXiCS::AutoriserRerefencementsNuls(TXiClientServeur_* ATable, bool AAutoriser)
{
    if (ATable->FAutoriserTousReferencementsNuls == AAutoriser)
        return;
    // The flag is set before the walk so that the articles are judged under the new setting.
    // Allowing null references needs no check, since it only loosens the rule.
    ATable->FAutoriserTousReferencementsNuls = AAutoriser;
    if (AAutoriser)
        return;
    for (auto it = ATable->Numeros(); it.Suivant();) {
        const QList<TReferencement*> invalides =
            ATable->ListeReferencesInvalides_Untyped(ATable->Contenu(ATable->GetArticle_Untyped(it.Courant())));
        if (!invalides.isEmpty()) {
            // At the first article that fails, the permissive setting is put back before raising,
            // so a refused call leaves the table as it was.
            ATable->FAutoriserTousReferencementsNuls = true;
            throw EExceptionReferencementInvalide(invalides);
        }
    }
}

// The meta-classes of the classes of XiClientServeur.h, made here once.
ORV_META_CLASSE_DEFINIE(TXiClientServeur_, TXiCourant)

} // namespace orv
