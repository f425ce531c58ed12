/*
 * Compares one table of a base with its counterpart in another and returns the differences as
 * nested errors. For each source article, LancerComparaison reads it, translates the references in
 * a copy, looks for an equal destination article, records the pair and compares the two. The pairs
 * go to the translator, which later tables read, so a table must be compared after those it refers
 * to. FTableVerifAutoRef and FAvecAutoReferencement steer the two passes: while the first is set,
 * a reference to the table itself becomes 0 and raises the second, which puts off the comparing.
 * The fields shown outlive a run, because other comparers describe articles through them.
 */
#include "selftest/comparaison/ComparateurTableXi.h"

#include "data/xi/ExceptionsXi.h"
#include "data/xi/IndexXi.h"
#include "data/xi/Referencement.h"
#include "data/xi/Xi.h"
#include "data/xi/XiClientServeur.h"
#include "selftest/comparaison/IndexComparaisonChamps.h"
#include "selftest/comparaison/Messages.h"
#include "selftest/comparaison/internal/OutilsComparaison.h"
#include "selftest/comparaison/TranslateurReference.h"
#include "values/types/ComparateurChamps.h"
#include "values/types/InfosChamps.h"

#include <QSet>

#include <algorithm>

#include <cstring>
#include <exception>

namespace orv {

namespace {

namespace M = MessagesComparaison;
using comparaison::Texte;
using comparaison::NouvelleErreur;
using comparaison::AjouterSousErreur;

// Copied bytewise because a field's offset in the record need not be aligned. Four bytes are
// taken, so the field must be a 32-bit one, as a reference's number or ident is.
uint32_t LireCardinal(const void* AContenu, const TInfoChamp& AChamp)
{
    uint32_t valeur = 0;
    std::memcpy(&valeur, static_cast<const char*>(AContenu) + AChamp.FOffset, sizeof valeur);
    return valeur;
}

void EcrireCardinal(void* AContenu, const TInfoChamp& AChamp, uint32_t AValeur)
{
    std::memcpy(static_cast<char*>(AContenu) + AChamp.FOffset, &AValeur, sizeof AValeur);
}

// A reference that is not a TImplReferencement counts as holding an article number.
bool EstParIdent(const TReferencement& AReference)
{
    const auto* r = dynamic_cast<const TImplReferencement*>(&AReference);
    return r && r->ParIdent();
}

// Matches by descriptor address, so AChamp must be one of ATable's own descriptors.
// TranslaterParIdent, which crosses from one base to the other, matches by field name instead.
const TReferencement* ReferenceDuChamp(const TXiClientServeur_* ATable, const TInfoChamp* AChamp)
{
    for (const TReferencement* r : ATable->Referencements())
        if (r->Champ() == AChamp)
            return r;
    return nullptr;
}

// The articles a field refers to are described that deep at most: a chain of references that
// comes back on itself ends there.
constexpr int KProfondeurTexteMax = 4;

// The temporary contents of one article's comparison, given back on every path.
class TContenusArticle
{
public:
    explicit TContenusArticle(TXi* ATable) : Brut(ATable), Traduit(ATable) {}
    TBufferTemporaireXi Brut;
    TBufferTemporaireXi Traduit;
};

} // namespace

// ---------------------------------------------------------------------------------------------

TComparateurTableXi* TAssociationClasseComparateur::Ajouter(TClasse AClass, Possede<TComparateurTableXi> AComparateur)
{
    // The address is taken before the move empties AComparateur. Replacing a comparer destroys the
    // earlier one, so pointers handed out for it end there.
    TComparateurTableXi* c = AComparateur.get();
    FComparateurs[AClass] = std::move(AComparateur);
    return c;
}

TComparateurTableXi* TAssociationClasseComparateur::Donner(TClasse AClass) const
{
    const auto it = FComparateurs.find(AClass);
    return it == FComparateurs.end() ? nullptr : it->second.get();
}

// ---------------------------------------------------------------------------------------------

TComparateurTableXi::~TComparateurTableXi()
{
    TerminerComparaison();
}

IPtr<IErreur> TComparateurTableXi::LancerComparaison(TXiClientServeur_* ASource, TXiClientServeur_* ADest,
                                                     const QStringList& ANonCompares, const QStringList& AAffiches)
{
    // The index made for this comparison goes, whichever way it ends.
    struct TFin
    {
        TComparateurTableXi* C;
        ~TFin() { C->TerminerComparaison(); }
    } fin{this};

    IPtr<IErreur> resultat;
    // The guard above already exists here, so an exception while the indexes are being made still
    // releases them.
    PreparerComparaison(ASource, ADest, ANonCompares);
    FNumerosArticlesTrouves.clear();
    InitialiserChampsAAfficher(ASource, AAffiches);
    const QString titre = Texte(M::EnteteTable).arg(ASource->ClassTypeXiCS().Nom());

    // A different count is reported and the pass goes on. The loop below walks the source alone,
    // so a surplus in the destination shows through this count.
    IPtr<IErreur> derniere = ComparerNombreArticles(ASource, ADest);
    AjouterSousErreur(derniere, resultat, titre);
    for (auto it = ASource->Numeros(); it.Suivant();) {
        derniere = ComparerArticle(it.Courant(), ASource, ADest);
        AjouterSousErreur(derniere, resultat, titre);
    }
    // The articles that refer to their own table were only paired: compared now, with those
    // references translated through the pairs.
    if (FAvecAutoReferencement && !derniere) {
        // With the class cleared, TranslaterReference looks this table's own references up in the
        // pairs like any other, instead of answering 0 and raising the mark again. With the mark
        // down, ComparerArticlesAssocies goes on to compare instead of returning at once.
        FTableVerifAutoRef = nullptr;
        FAvecAutoReferencement = false;
        const std::vector<uint32_t> numeros = FNumerosArticlesTrouves;
        for (const uint32_t n : numeros)
            AjouterSousErreur(ComparerArticleAutoReference(n, ASource, ADest), resultat, titre);
    }
    return resultat;
}

void TComparateurTableXi::PreparerComparaison(TXiClientServeur_* ASource, TXiClientServeur_* ADest,
                                              const QStringList& ANonCompares)
{
    // The mark starts down and rises at the first reference to this class that is translated.
    // Articles handled before that are compared at once and are not kept for the second pass.
    FTableVerifAutoRef = &ASource->ClassTypeXiCS();
    FAvecAutoReferencement = false;
    FTableDest = ADest;
    FIndexComparaisonChamps = TIndexComparaisonChamps::Creer(ADest, DonnerChampsCompares(ADest, ANonCompares));
    if (const QList<TInfoChamp*> autoReferences = DonnerAutoReferencesComparees(ADest, ANonCompares);
        !autoReferences.isEmpty()) {
        FComparateurAutoReferences = FairePossede<TComparateurChamps>();
        FComparateurAutoReferences->CreerDepuisInfosChamps(autoReferences);
    }
    // Comes last, because it falls back on the index over the compared fields made above.
    FIndexTrouverArticle = IndexTrouverArticle(ADest);
}

// Runs at the end of each comparison and again from the destructor, hence the pointers set back to
// null. FChampsAAfficher and FMoinsDeChampsAAfficher are left as they are: comparers of other
// tables still call TexteArticle and MoinsDeChampsAAfficher on this one afterwards.
void TComparateurTableXi::TerminerComparaison()
{
    // The index that finds the articles may be one of the destination's own: only forgotten.
    FIndexTrouverArticle = nullptr;
    TIndexComparaisonChamps::Detruire(FIndexComparaisonChamps);
    FIndexComparaisonChamps = nullptr;
    FComparateurAutoReferences.reset();
    FTableDest = nullptr;
}

QList<TInfoChamp*> TComparateurTableXi::DonnerChampsCompares(TXiClientServeur_* ADest,
                                                             const QStringList& ANonCompares) const
{
    QList<TInfoChamp*> champs;
    const TInfosChamps* infos = TSetupXiCS::GetInfosChamps(ADest);
    if (!infos)
        return champs;
    const QList<TInfoChamp*> autoReferences = TSetupXiCS::TrouverAutoReferencesPotentielles(ADest);
    for (TInfoChamp* champ : infos->GetListeChamps()) {
        if (ANonCompares.contains(champ->FNomChamp, Qt::CaseSensitive) || autoReferences.contains(champ) ||
            !champ->FComparateur)
            continue;
        // A field inside a parent already taken is covered by it and would be reported twice. Only
        // parents already in the list count, so this relies on parents coming before their inner
        // fields. A parent that was left out covers nothing: its inner fields are then judged one
        // by one.
        bool dansUnParent = false;
        for (const TInfoChamp* p = champ->FParent; p && !dansUnParent; p = p->FParent)
            dansUnParent = champs.contains(p);
        if (!dansUnParent)
            champs.append(champ);
    }
    return champs;
}

// The references that may lead to the table itself: left out of the index that pairs the articles
// (they are not translated yet then), they are compared once translated, so that another parent or
// another following article is a difference like any other field's.
QList<TInfoChamp*> TComparateurTableXi::DonnerAutoReferencesComparees(TXiClientServeur_* ADest,
                                                                      const QStringList& ANonCompares) const
{
    QList<TInfoChamp*> champs;
    // A field is taken once even if it is listed twice, or its difference would be told twice.
    for (TInfoChamp* champ : TSetupXiCS::TrouverAutoReferencesPotentielles(ADest))
        if (champ->FComparateur && !ANonCompares.contains(champ->FNomChamp, Qt::CaseSensitive) && !champs.contains(champ))
            champs.append(champ);
    return champs;
}

// The destination's first unique index beside the ident's whose key holds no reference to the
// table itself (such a reference is not translated yet when the articles are paired), else the
// index over the compared fields.
TIndexComparaison_* TComparateurTableXi::IndexTrouverArticle(TXiClientServeur_* ADest) const
{
    const QList<TInfoChamp*> autoReferences = TSetupXiCS::TrouverAutoReferencesPotentielles(ADest);
    for (TIndexComparaison_* index : TAuxIndexXi::ListeIndexesUniquesUniformes(ADest)) {
        // Pairing by ident would assume that both bases gave an article the same ident.
        if (index == ADest->IndexParIdent_())
            continue;
        bool avecAutoReference = false;
        for (TInfoChamp* champ : index->Champs())
            avecAutoReference = avecAutoReference || autoReferences.contains(champ);
        if (!avecAutoReference)
            return index;
    }
    return FIndexComparaisonChamps;
}

void TComparateurTableXi::InitialiserChampsAAfficher(TXiClientServeur_* ASource, const QStringList& AAffiches)
{
    FChampsAAfficher.clear();
    FMoinsDeChampsAAfficher = false;
    // One name counts as none: it cannot tell two articles apart.
    if (AAffiches.size() < 2) {
        AfficherTousLesChamps(ASource);
        return;
    }
    FMoinsDeChampsAAfficher = true;
    const TInfosChamps* infos = TSetupXiCS::GetInfosChamps(ASource);
    if (!infos)
        return;
    // With the table's fields in the outer loop, the list follows the table's order, not that of
    // AAffiches. Case is ignored here, whereas the names in ANonCompares must match exactly.
    for (TInfoChamp* champ : infos->GetListeChamps())
        for (const QString& nom : AAffiches)
            if (champ->FNomChamp.compare(nom, Qt::CaseInsensitive) == 0)
                FChampsAAfficher.append(champ);
}

void TComparateurTableXi::AfficherTousLesChamps(TXiClientServeur_* ASource)
{
    // A field that has its own text (a week set) is shown by it, once: its inner fields would
    // only repeat it, and have no text of their own. A record or an array without a text of its
    // own is shown by its inner fields.
    const TInfosChamps* infos = TSetupXiCS::GetInfosChamps(ASource);
    if (!infos)
        return;
    const QList<TInfoChamp*> champs = infos->GetListeChamps();
    QSet<const TInfoChamp*> parents;
    for (const TInfoChamp* champ : champs)
        if (champ->FParent)
            parents.insert(champ->FParent);
    // Example: a record without a text of its own and with two inner fields is in parents, so it
    // is passed over and the two fields are shown. Had the record a FStringRepr, it would be shown
    // alone and the two inner fields dropped.
    for (TInfoChamp* champ : champs)
        if (!champ->Parent_Has_Repr() && (champ->FStringRepr || !parents.contains(champ)))
            FChampsAAfficher.append(champ);
}

IPtr<IErreur> TComparateurTableXi::ComparerNombreArticles(TXiClientServeur_* ASource, TXiClientServeur_* ADest) const
{
    const uint32_t source = TXi::GetNombreArticles(ASource);
    const uint32_t dest = TXi::GetNombreArticles(ADest);
    if (source == dest)
        return {};
    return NouvelleErreur(Texte(M::NombreArticlesDifferent).arg(source).arg(dest));
}

// The callback handed to Translater, with the comparer passed through AData. The call it makes is
// virtual, so a derived class's translation applies here too.
uint32_t TComparateurTableXi::TranslationReference(void* AData, TXiClientServeur_* ATable, uint32_t ANumero)
{
    return static_cast<TComparateurTableXi*>(AData)->TranslaterReference(ATable, ANumero);
}

// Example: once article 7 of another table is paired with 12, 7 gives 12, and 0 gives 0 without a
// lookup. A number without a pair throws, as does any number but 0 when no translator is set. For
// the table itself in the first pass, the mark rises whatever the number, 0 included.
uint32_t TComparateurTableXi::TranslaterReference(TXiClientServeur_* ATable, uint32_t ANumero)
{
    // A reference whose table this content does not name cannot be translated: it stays.
    if (!ATable)
        return ANumero;
    const TClasse classe = &ATable->ClassTypeXiCS();
    if (classe == FTableVerifAutoRef) {
        FAvecAutoReferencement = true;
        return 0;
    }
    uint32_t dest = 0;
    if (ANumero != 0 && !(FTranslateurReferences && FTranslateurReferences->GetReference(classe, ANumero, dest)))
        throw ExceptionTranslationNumero(Texte(M::AucuneCorrespondance).arg(classe->Nom()).arg(ANumero));
    return dest;
}

// A reference by ident holds the ident of its article: the article's number is translated, and
// the ident of its counterpart, in the destination's table of that reference, written back.
void TComparateurTableXi::TranslaterParIdent(const TReferencement& AReference, void* AContenu,
                                             TXiClientServeur_* ASource)
{
    TXiClientServeur_* cible = AReference.TableCible(AContenu);
    const TInfoChamp& champ = *AReference.Champ();
    // Example: the field holds ident 40, which is article 7 of cible; 7 is paired with 12, whose
    // ident in cibleDest is 55, and 55 is written. An ident of 0 stays 0, and a reference to the
    // table itself is written as 0 in the first pass.
    const uint32_t ident = LireCardinal(AContenu, champ);
    const uint32_t numero = ident != 0 && cible ? cible->IdentEnNumero(ident) : 0;
    const uint32_t dest = TranslaterReference(cible, numero);
    TXiClientServeur_* cibleDest = nullptr;
    // The new ident must come from the destination's table. For a reference to the table itself
    // that is FTableDest; for another, it is the target of the destination's reference whose field
    // has the same name, since the two tables need not share descriptors.
    if (cible == ASource)
        cibleDest = FTableDest;
    else if (FTableDest)
        for (const TReferencement* r : FTableDest->Referencements())
            if (r->Champ()->FNomChamp == champ.FNomChamp) {
                cibleDest = r->TableCible(AContenu);
                break;
            }
    EcrireCardinal(AContenu, champ, dest != 0 && cibleDest ? cibleDest->NumeroEnIdent(dest) : 0);
}

// Turns exceptions into errors, so that one bad article does not end the whole table's comparison.
// The first failing reference stops the loop, so after an error AContenu may be translated only in
// part and must not be compared.
IPtr<IErreur> TComparateurTableXi::TranslaterContenu(void* AContenu, TXiClientServeur_* ASource, bool AVerifier)
{
    try {
        // Must come before the loop: the check is made by the source table, while the content
        // still holds the source's own numbers.
        if (AVerifier)
            ASource->ExceptionSurReferencesInvalides_Untyped(AContenu);
        for (TReferencement* r : ASource->Referencements()) {
            if (EstParIdent(*r))
                TranslaterParIdent(*r, AContenu, ASource);
            else
                r->Translater(AContenu, &TComparateurTableXi::TranslationReference, this);
        }
    } catch (const EExceptionReferencementInvalide& e) {
        QString texte;
        for (const TReferencement* r : e.FReferencements)
            texte += Texte(M::SautLigne) + r->ToString();
        return NouvelleErreur(texte);
    } catch (const ExceptionTranslationNumero& e) {
        // ExceptionTranslationNumero derives from Exception, so this handler has to stay ahead of
        // the general one, or a missing pair would be told as a failure of the translation.
        return NouvelleErreur(Texte(M::ReferenceNonTrouvee) + e.Message());
    } catch (const Exception& e) {
        return NouvelleErreur(Texte(M::ExceptionTranslation) + e.Message());
    } catch (const std::exception& e) {
        return NouvelleErreur(Texte(M::ExceptionTranslation) + QString::fromLocal8Bit(e.what()));
    }
    return {};
}

IPtr<IErreur> TComparateurTableXi::LireArticleSource(uint32_t ANumero, TXiClientServeur_* ASource, bool AVerifier,
                                                     uint32_t& AIdent, void* ABrut, void* AContenu)
{
    if (!ASource->TryGet_Untyped(ANumero, ABrut))
        return NouvelleErreur(Texte(M::ArticleSourceInexistant).arg(ANumero));
    // Only the copy is translated. ABrut keeps the source's numbering, which TexteArticle needs to
    // follow references into the source's tables.
    ASource->GestionContenu().FProcCopie(ABrut, AContenu);
    AIdent = ASource->NumeroEnIdent(ANumero);
    const IPtr<IErreur> traduction = TranslaterContenu(AContenu, ASource, AVerifier);
    if (!traduction)
        return {};
    IPtr<IErreur> erreur;
    AjouterSousErreur(traduction, erreur,
                      Texte(M::ErreurSurArticle) +
                          TexteArticle(ABrut, Texte(M::SautLigne) + QStringLiteral("    "), ASource));
    return erreur;
}

// False when the translator refuses the pair, as for a destination article already taken, or when
// no translator is set; in that case every source article ends up without a counterpart. The
// article's references must be translated before this call, since that is what raises the mark
// that decides whether its number is kept for the second pass.
bool TComparateurTableXi::AssocierArticles(TXiClientServeur_* ASource, uint32_t ANumeroSrc, uint32_t ANumeroDest)
{
    if (!FTranslateurReferences ||
        !FTranslateurReferences->AjouterReference(&ASource->ClassTypeXiCS(), ANumeroSrc, ANumeroDest))
        return false;
    if (FAvecAutoReferencement)
        FNumerosArticlesTrouves.push_back(ANumeroSrc);
    return true;
}

IPtr<IErreur> TComparateurTableXi::ComparerArticle(uint32_t ANumero, TXiClientServeur_* ASource,
                                                   TXiClientServeur_* ADest)
{
    TContenusArticle contenus(ASource);
    uint32_t ident = 0;
    if (IPtr<IErreur> e = LireArticleSource(ANumero, ASource, true, ident, contenus.Brut.get(), contenus.Traduit.get()))
        return e;
    uint32_t trouve = 0;
    // Equal articles give several candidates, and one already paired is refused. Example: source
    // articles 1 and 2 are equal and both find 5 and 6; article 1 takes 5, then article 2 is
    // refused 5 and takes 6.
    for (const uint32_t d : FIndexTrouverArticle->TrouverNumeros_(contenus.Traduit.get(), 0))
        if (AssocierArticles(ASource, ANumero, d)) {
            trouve = d;
            break;
        }
    if (trouve == 0)
        return NouvelleErreur(Texte(M::AucunArticleCorrespondant) +
                      TexteArticle(contenus.Brut.get(), Texte(M::SautLigne) + QStringLiteral("    "), ASource));
    return ComparerArticlesAssocies(contenus.Traduit.get(), contenus.Brut.get(), ident, trouve, ADest, ASource);
}

IPtr<IErreur> TComparateurTableXi::ComparerArticleAutoReference(uint32_t ANumero, TXiClientServeur_* ASource,
                                                                TXiClientServeur_* ADest)
{
    TContenusArticle contenus(ASource);
    uint32_t ident = 0;
    // Read and translated afresh, because the first pass put 0 in the references to the table
    // itself. The validity check is not repeated: an article that failed it was never paired, so
    // it is not in the list.
    if (IPtr<IErreur> e = LireArticleSource(ANumero, ASource, false, ident, contenus.Brut.get(), contenus.Traduit.get()))
        return e;
    // AssocierArticles keeps a number only after recording its pair, so the lookup finds one. This
    // matters because the call stands outside the handlers of TranslaterContenu.
    const uint32_t d = TranslaterReference(ASource, ANumero);
    return ComparerArticlesAssocies(contenus.Traduit.get(), contenus.Brut.get(), ident, d, ADest, ASource);
}

IPtr<IErreur> TComparateurTableXi::ComparerArticlesAssocies(const void* AContenu, const void* ABrut, uint32_t AIdent,
                                                            uint32_t ANumeroDest, TXiClientServeur_* ADest,
                                                            TXiClientServeur_* ASource) const
{
    // A pair of a table that refers to itself waits for the second pass.
    if (FAvecAutoReferencement)
        return {};
    TBufferTemporaireXi dest(ADest);
    if (!ADest->TryGet_Untyped(ANumeroDest, dest.get()))
        return {};
    // This index covers neither the fields left out nor the references to the table itself; the
    // latter are added by the second comparer, when there is one.
    QList<TInfoChamp*> differents = FIndexComparaisonChamps->CompareContenus_(AContenu, dest.get());
    // Example: differences at offsets 4 and 20 from the index and a reference at 12 from the
    // second comparer are listed as 4, 12, 20. The sort is stable, so fields sharing an offset, as
    // a record and its first inner field can, keep the order they were found in.
    if (FComparateurAutoReferences) {
        differents += FComparateurAutoReferences->CompareContenus_(AContenu, dest.get());
        // In the record's order, as the article is shown.
        std::stable_sort(differents.begin(), differents.end(),
                         [](const TInfoChamp* A, const TInfoChamp* B) { return A->FOffset < B->FOffset; });
    }
    if (differents.isEmpty())
        return {};
    IPtr<IErreur> erreur;
    // The field values come from the translated content, so both sides are in the destination's
    // numbering. The description of the article takes ABrut instead, whose references lead into
    // the source's tables.
    AjouterSousErreur(NouvelleErreur(TexteChampsDifferents(AContenu, dest.get(), differents)), erreur,
                      Texte(M::ArticlesDifferents)
                          .arg(AIdent)
                          .arg(ADest->NumeroEnIdent(ANumeroDest))
                          .arg(TexteArticle(ABrut, QStringLiteral(", "), ASource)));
    return erreur;
}

QString TComparateurTableXi::TexteChampsDifferents(const void* ASource, const void* ADest,
                                                   const QList<TInfoChamp*>& AChamps)
{
    // Each line has the source value first, for example "Duree : 4 => 6".
    QString texte = Texte(M::ChampsDifferents);
    for (const TInfoChamp* champ : AChamps)
        texte += Texte(M::SautLigne) + champ->FNomChamp + QStringLiteral(" : ") + champ->StrContenuChamp(ASource) +
                 QStringLiteral(" => ") + champ->StrContenuChamp(ADest);
    return texte;
}

QString TComparateurTableXi::TexteArticle(const void* AContenu, const QString& ASeparateur,
                                          TXiClientServeur_* ATable) const
{
    return TexteArticle(AContenu, ASeparateur, ATable, 0);
}

// Example with a comma as separator: "Code : A, Salle : 3 (Code : S1, Etage : 2)", where the part
// in brackets is written by the comparer of the table that Salle refers to, from its own list of
// fields.
QString TComparateurTableXi::TexteArticle(const void* AContenu, const QString& ASeparateur, TXiClientServeur_* ATable,
                                          int AProfondeur) const
{
    QString texte;
    for (qsizetype i = 0; i < FChampsAAfficher.size(); ++i) {
        const TInfoChamp* champ = FChampsAAfficher[i];
        if (i > 0)
            texte += ASeparateur;
        texte += champ->FNomChamp + QStringLiteral(" : ") + champ->StrContenuChamp(AContenu);
        // The article asked for is at depth 0 and brackets open at depths 0 to 3, so at most four
        // levels nest; at depth 4 references are shown by their bare values.
        if (i == 0 || AProfondeur >= KProfondeurTexteMax || !FAssociationClasseComparateur)
            continue;
        TXiClientServeur_* referencee = nullptr;
        if (!TSetupXiCS::TableReferenceeParChamp(ATable, champ, AContenu, referencee) || !referencee)
            continue;
        const TComparateurTableXi* comparateur = FAssociationClasseComparateur->Donner(&referencee->ClassTypeXiCS());
        // A comparer that has not started a comparison yet has no explicit list, so a reference to
        // its table is shown by its value alone.
        if (!comparateur || !comparateur->MoinsDeChampsAAfficher())
            continue;
        const TReferencement* reference = ReferenceDuChamp(ATable, champ);
        const uint32_t valeur = LireCardinal(AContenu, *champ);
        // Existe and TryGet_Untyped take article numbers, so a value held as an ident is converted
        // first; any other reference is taken as holding the number already.
        const uint32_t numero = reference && EstParIdent(*reference) ? referencee->IdentEnNumero(valeur) : valeur;
        if (numero == 0 || !referencee->Existe(numero))
            continue;
        TBufferTemporaireXi article(referencee);
        referencee->TryGet_Untyped(numero, article.get());
        // The separator inside the brackets is a comma whatever ASeparateur is, so a referenced
        // article stays on its field's line even when the outer fields are split over several.
        texte += QStringLiteral(" (") +
                 comparateur->TexteArticle(article.get(), QStringLiteral(", "), referencee, AProfondeur + 1) +
                 QLatin1Char(')');
    }
    return texte;
}

} // namespace orv
