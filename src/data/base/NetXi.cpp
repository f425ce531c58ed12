/*
 * Turns changes to the articles of an in-memory Xi table into commands, applies received commands
 * to that table, and reads and writes its articles in stored form. Local changes enter through the
 * persistence link, which the constructor sets on the Xi, and run between a before hook and an
 * after hook. Received commands go through TraiterArticleCommande, which makes no new command.
 * Reading and writing share FNbArticles and a single container, ConteneurNetArticle, that is
 * refilled for each article, so the count must be right before the contents are read or written.
 * Errors on one article are mostly collected and the loop goes on, while stream failures are
 * raised and stop the table.
 */
#include "data/base/NetXi.h"

#include "core/serialisation/NetException.h"
#include "core/serialisation/Stream.h"
#include "core/trace/Tracable.h"
#include "data/base/AvertissementEcriture.h"
#include "data/base/Messages.h"
#include "data/base/NetBase.h"
#include "data/base/OutilsErreurs.h"
#include "data/basexi/BaseXi.h"
#include "data/sql/TranslateurCle.h"
#include "data/xi/IndexXi.h"
#include "platform/rtl/Format.h"

#include <cstring>
#include <optional>

namespace orv {

namespace {

// The name of the index that refused a change: its key fields, or its class.
QString NomIndexRefusant(THookXi* AHook)
{
    // An index is named by its key fields, such as "[A, B]" for two fields; a null field leaves an
    // empty place between the commas, so positions still match the key. Another kind of hook gives
    // its class name, and a null hook an empty string.
    if (auto* index = dynamic_cast<TIndexComparaison_*>(AHook)) {
        QStringList noms;
        for (const TInfoChamp* c : index->Champs())
            noms.append(c ? c->FNomChamp : QString());
        return QStringLiteral("[") + noms.join(QStringLiteral(", ")) + QStringLiteral("]");
    }
    return AHook ? AHook->ClassType().Nom() : QString();
}

// Raises the error of a failed stored-article transfer as E, with the exception's message.
template <class E>
[[noreturn]] void LeverTransfertArticle(std::exception_ptr AException)
{
    // The exception is rethrown only to sort it by type. One that is already an E, or derives from
    // it, leaves unchanged with its own type and contents; another one is replaced by an E that
    // carries its message.
    try {
        std::rethrow_exception(AException);
    } catch (const E&) {
        throw;
    } catch (...) {
        base::LeverAvecErreur<E>(base::MessageDeException(std::current_exception()));
    }
}

// The most articles listed one by one in the report of broken references.
constexpr int32_t MaxArticlesReferencesRompues = 100;

} // namespace

// AXi and ANetBase may both be null. Without a Xi, local changes return an error, received
// commands are ignored, and stored articles are still read through so that the stream moves on.
TNetXi::TNetXi(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease, uint32_t ANoSousVersion,
               uint32_t ANoVersion, const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi)
    : TCustomNetTable(ANetBase, ANom, ANoVersion, ANoSousVersion, ANoRelease, ANoSousRelease), FXi(AXi),
      FBaseXi(ABaseXi), FNetBaseXi(ANetBase)
{
    // The Xi has a single persistence link. A base that is a copy without ownership must not take
    // it, or changes to the Xi would be sent to the copy instead of to the owner.
    if (FXi && !EstCopieNonProprietaire())
        FXi->SetPersistance(IPtr<IPersistanceXi>(static_cast<IPersistanceXi*>(this)));
    // The result is empty when the base offers no work session, which is why the change methods
    // test FSessionDeTravail before each notice.
    if (ANetBase)
        FSessionDeTravail = Supports<ISessionDeTravail>(static_cast<IInterface*>(static_cast<IControleBase*>(ANetBase)));
}

TNetXi::~TNetXi()
{
    // The link is cleared only if it is still this object. If another object has taken it since,
    // clearing it would cut that one off from the Xi.
    if (FXi && !EstCopieNonProprietaire() && FXi->GetPersistance().get() == static_cast<IPersistanceXi*>(this))
        FXi->SetPersistance(nullptr);
    FSessionDeTravail.reset();
}

// Without a base the answer is false, so such a table behaves as the owner and takes the Xi's
// link.
bool TNetXi::EstCopieNonProprietaire() const
{
    return FNetBaseXi && FNetBaseXi->EtatActif(TypeEtatBase::ebCopieNonProprietaire);
}

// ---------------------------------------------------------------------------------------------
// Changes through the persistence link

uint32_t TNetXi::Creer(void* AContenu)
{
    // The methods of the link report failure by exception, while the ...Article methods return an
    // error object. Creer, Modifier and Detruire only convert one form into the other, so the
    // rules of a change belong in the ...Article methods.
    uint32_t numero = 0;
    if (IPtr<IErreur> e = CreerArticle(AContenu, numero))
        e->DeclencherException();
    return numero;
}

void TNetXi::Modifier(uint32_t ANumero, void* AContenu)
{
    if (IPtr<IErreur> e = ModifierArticle(ANumero, AContenu))
        e->DeclencherException();
}

void TNetXi::Detruire(uint32_t ANumero)
{
    if (IPtr<IErreur> e = DetruireArticle(ANumero))
        e->DeclencherException();
}

// Gives the new article its identifier, runs the before hook, stores it, then makes the command,
// notifies the session and runs the after hook. ANumero stays 0 unless the article was stored. An
// exception from the before hook leaves this method with nothing stored and no command made.
IPtr<IErreur> TNetXi::CreerArticle(void* AContenu, uint32_t& ANumero)
{
    ANumero = 0;
    if (!FXi)
        return CreerPartage<TResultatBaseCreationImpossible>(static_cast<TCustomNetDonnee*>(this), nullptr);
    // The identifier is put in the contents before the hook and the creation, but the counter
    // moves only once the creation has succeeded. With a counter at 41 the article gets 42; if an
    // index refuses it the counter stays at 41, and the next attempt uses 42 again.
    const uint32_t ident = FXi->CompteurIdent() + 1;
    FXi->SetIdent_(AContenu, ident);
    FaireAvantNetModificationArticle(TypeNetCommande::C, 0, AContenu);
    const uint32_t numero = FXi->CreerArticle_Untyped(AContenu);
    if (numero == 0) {
        IPtr<TResultatBaseCreationImpossible> r =
            CreerPartage<TResultatBaseCreationImpossible>(static_cast<TCustomNetDonnee*>(this), FXi);
        // Only this result code, together with an index recorded by the Xi, lets the error name
        // the index; otherwise the field keeps its initial value.
        if (FXi->Resultat() == -2 && FXi->IndexErreur())
            r->FIdentifiantIndexErreur = NomIndexRefusant(FXi->IndexErreur());
        return IPtr<IErreur>(r);
    }
    FXi->DefinirCompteurIdent(ident);
    ANumero = numero;
    // The command can only be made here, because the article's number is not known until the Xi
    // has created it.
    NetModifier(TypeNetCommande::C, numero);
    if (FSessionDeTravail)
        FSessionDeTravail->DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::C, numero);
    // The caller's buffer is filled again from the table, so it shows the article as it stands
    // after the creation and the after hook.
    FXi->TryGet_Untyped(numero, AContenu);
    return {};
}

// Follows the order of CreerArticle, but the number is already known and the identifier counter is
// not touched. On refusal no command is made, the session is not notified and the after hook does
// not run.
IPtr<IErreur> TNetXi::ModifierArticle(uint32_t ANumero, void* AContenu)
{
    if (!FXi)
        return CreerPartage<TResultatBaseModificationImpossible>(static_cast<TCustomNetDonnee*>(this), nullptr);
    FaireAvantNetModificationArticle(TypeNetCommande::M, ANumero, AContenu);
    if (!FXi->ModifierArticle_Untyped(ANumero, AContenu)) {
        IPtr<TResultatBaseModificationImpossible> r =
            CreerPartage<TResultatBaseModificationImpossible>(static_cast<TCustomNetDonnee*>(this), FXi);
        if (FXi->Resultat() == -5 && FXi->IndexErreur())
            r->FIdentifiantIndexErreur = NomIndexRefusant(FXi->IndexErreur());
        return IPtr<IErreur>(r);
    }
    NetModifier(TypeNetCommande::M, ANumero);
    if (FSessionDeTravail)
        FSessionDeTravail->DeclencherSessionModifiee();
    FaireApresNetModificationArticle(TypeNetCommande::M, ANumero);
    FXi->TryGet_Untyped(ANumero, AContenu);
    return {};
}

IPtr<IErreur> TNetXi::DetruireArticle(uint32_t ANumero)
{
    if (!FXi)
        return CreerPartage<TResultatBaseSuppressionImpossible>(static_cast<TCustomNetDonnee*>(this), nullptr);
    // The article may be missing: the before hook then receives null contents and no command is
    // made, but the deletion is still tried so that the Xi gives its own result.
    TArticleXi_* article = FXi->GetArticle_Untyped(ANumero);
    std::exception_ptr exceptionAvant;
    // An exception from the before hook does not stop the deletion. It is held until the deletion
    // and its notices are done, then rethrown at the end, where it takes precedence over the
    // returned error.
    try {
        FaireAvantNetModificationArticle(TypeNetCommande::S, ANumero, article ? FXi->Contenu(article) : nullptr);
    } catch (...) {
        exceptionAvant = std::current_exception();
    }
    // The command is made before the deletion, while its carrier can still read the article.
    if (article)
        NetModifier(TypeNetCommande::S, ANumero);
    IPtr<IErreur> resultat;
    if (FXi->DetruireArticle(ANumero)) {
        if (FSessionDeTravail)
            FSessionDeTravail->DeclencherSessionModifiee();
        FaireApresNetModificationArticle(TypeNetCommande::S, ANumero);
    } else {
        resultat = CreerPartage<TResultatBaseSuppressionImpossible>(static_cast<TCustomNetDonnee*>(this), FXi);
    }
    if (exceptionAvant)
        std::rethrow_exception(exceptionAvant);
    return resultat;
}

// Applies a received command. Articles are designated by identifier, which is turned here into the
// number used by this Xi. While the base is loading, the before and after hooks of a change are
// not run; FaireApresChargementArticle takes their place for creations and modifications.
IPtr<IErreur> TNetXi::TraiterArticleCommande(TConteneurParametre* AConteneur, TypeNetCommande ACommande,
                                             uint32_t AIdent)
{
    IPtr<IErreur> erreur;
    if (!FXi)
        return erreur;
    const bool chargement = FNetBaseXi && FNetBaseXi->EtatActif(TypeEtatBase::ebEnChargement);
    uint32_t numero = 0;
    if (ACommande != TypeNetCommande::C) {
        numero = FXi->IdentEnNumero(AIdent);
        // A modification or deletion whose identifier is unknown here is ignored without an error.
        if (numero == 0)
            return erreur;
    }
    // The command is prepared in a temporary copy, so the table is untouched until the Xi accepts
    // the change. A modification starts from the stored contents, so whatever the conversion does
    // not set keeps its present value; a creation starts from an initialised article.
    TBufferTemporaireXi tampon(FXi);
    void* article = tampon.get();
    if (ACommande == TypeNetCommande::C)
        FXi->InitialiserArticle_Untyped(article);
    else
        FXi->TryGet_Untyped(numero, article);
    if (ACommande != TypeNetCommande::S) {
        IPtr<IErreur> conversion = DeserialiserArticle_(AConteneur, article, ACommande);
        // What the reader reported is kept whole (its own lines are below its first one).
        CollecterErreur(conversion.get(), erreur,
                        Format(base::MsgErreurConversionDeserialisation, {TCustomNetDonnee::NomDonnee(), NomDeClasse(this)}));
    }
    if (!chargement) {
        try {
            FaireAvantNetModificationArticle(ACommande, numero, article);
        } catch (...) {
            // A hook of a received command does not stop it.
        }
    }
    const QString nom = TCustomNetDonnee::NomDonnee();
    switch (ACommande) {
    case TypeNetCommande::C: {
        const uint32_t nouveau = FXi->CreerArticle_Untyped(article);
        if (nouveau == 0) {
            AbandonnerArticle(article);
            erreur = base::NouvelleErreur(Format(base::MsgImpossibleCreerArticle, {nom, -FXi->Resultat()}));
            return erreur;
        }
        // The counter follows received identifiers upward and never goes down, so a later local
        // creation cannot reuse one. With a counter at 10, receiving 15 moves it to 15 and the
        // next local article gets 16; receiving 7 leaves it at 10.
        if (FXi->GetIdent_(article) > FXi->CompteurIdent())
            FXi->DefinirCompteurIdent(FXi->GetIdent_(article));
        if (chargement) {
            IPtr<IErreur> e = FaireApresChargementArticle(AConteneur->FAdresseValeur, nouveau, article);
            if (e)
                erreur = e;
        } else {
            FaireApresNetModificationArticle(TypeNetCommande::C, nouveau);
        }
        break;
    }
    case TypeNetCommande::M: {
        if (FXi->GetIdent_(article) > FXi->CompteurIdent())
            FXi->DefinirCompteurIdent(FXi->GetIdent_(article));
        if (!FXi->ModifierArticle_Untyped(numero, article)) {
            erreur = base::NouvelleErreur(Format(base::MsgImpossibleModifierArticle, {nom, -FXi->Resultat()}));
            return erreur;
        }
        if (chargement) {
            IPtr<IErreur> e = FaireApresChargementArticle(AConteneur->FAdresseValeur, numero, article);
            if (e)
                erreur = e;
        } else {
            FaireApresNetModificationArticle(TypeNetCommande::M, numero);
        }
        break;
    }
    case TypeNetCommande::S:
        if (chargement)
            AbandonnerArticle(article);
        if (!FXi->DetruireArticle(numero)) {
            erreur = base::NouvelleErreur(Format(base::MsgImpossibleSupprimerArticle, {nom, -FXi->Resultat()}));
            return erreur;
        }
        // The hook gets 0 because the number no longer designates an article once the deletion is
        // done.
        if (!chargement)
            FaireApresNetModificationArticle(TypeNetCommande::S, 0);
        break;
    }
    return erreur;
}

// ---------------------------------------------------------------------------------------------
// Stored form

IPtr<IErreur> TNetXi::SerialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat)
{
    // The count must be final before the base class serialises, since EcrireContenuDonnee checks
    // it against what was really written. For a full write of 10 articles of which 2 are kept out
    // of the stored form, it becomes 8.
    FNbArticles = GetEnvoiPartiel() ? NombreElementsAEnvoyer() : int32_t(GetNombreArticles());
    // The articles kept out of the stored form are not counted.
    if (GetEnvoiPartiel()) {
        if (FXi)
            for (uint32_t ident : FTableauArticles)
                if (const uint32_t numero = FXi->IdentEnNumero(ident); numero != 0 && !ArticleStocke(numero))
                    --FNbArticles;
    } else {
        FNbArticles -= NombreNonStockes();
    }
    return TCustomNetTable::SerialiserDonnee(AFormatter, AFormat);
}

bool TNetXi::ArticleStocke(uint32_t ANumero) const
{
    // A number without an article counts as stored. It therefore reaches EcrireUnArticle, which
    // reports it, instead of being skipped silently.
    const TArticleXi_* article = FXi ? FXi->GetArticle_Untyped(ANumero) : nullptr;
    return !article || EstArticleStocke(FXi->Contenu(article));
}

int32_t TNetXi::NombreNonStockes() const
{
    int32_t n = 0;
    if (FXi)
        for (const uint32_t numero : FXi->NumerosArticles())
            if (!ArticleStocke(numero))
                ++n;
    return n;
}

QString TNetXi::NomClasseStructureMemoireAssociee()
{
    return FXi ? FXi->ClassType().Nom() : QString();
}

// A hole is a stored article whose bytes are all 0xFF; one different byte makes it a real article.
// The test applies only to tables that declare that they may have holes.
bool TNetXi::EstUnTrou(const void* ANetArticle)
{
    if (!InfosArticle().PeutEtreUnTrou || !ANetArticle)
        return false;
    const auto* octets = static_cast<const uint8_t*>(ANetArticle);
    const int32_t taille = TailleNetArticle();
    // Without this test an empty article would go through the loop with nothing to compare and be
    // taken for a hole.
    if (taille <= 0)
        return false;
    for (int32_t i = 0; i < taille; ++i)
        if (octets[i] != 0xFF)
            return false;
    return true;
}

// Whatever goes wrong here leaves as EExceptionLectureFichier, which LireUnArticle lets through. A
// transfer stopped midway leaves the stream at an unknown place, so the next article could not be
// read.
void TNetXi::LireNetArticle(IFormatter* AFormatter, TConteneurParametre* AConteneur)
{
    try {
        if (InfosArticle().SerialisationManuelle) {
            // The container still holds the previous article, so it is reset before the
            // hand-written reader fills it; otherwise a field that reader leaves alone would keep
            // an old value.
            Serialisateur()->ReinitialiserMemoire(AConteneur->FAdresseValeur, false);
            LireNetArticleALaMain(AFormatter, AConteneur->FAdresseValeur);
        } else {
            Serialisateur()->FormateurVersConteneur(AConteneur, AFormatter, false);
        }
    } catch (...) {
        LeverTransfertArticle<EExceptionLectureFichier>(std::current_exception());
    }
}

void TNetXi::EcrireNetArticle(IFormatter* AFormatter, TConteneurParametre* AConteneur)
{
    try {
        if (InfosArticle().SerialisationManuelle)
            EcrireNetArticleALaMain(AFormatter, AConteneur->FAdresseValeur);
        else
            Serialisateur()->ConteneurVersFormateur(AConteneur, AFormatter, false);
    } catch (...) {
        LeverTransfertArticle<EExceptionEcritureFichier>(std::current_exception());
    }
}

// Checks the announced count against the bytes left before anything loops on it. An article takes
// at least 4 bytes when it has a check value, otherwise at least 1: with check values, 1000
// articles need 4000 bytes, so 3999 left is refused. The product is made in 64 bits so that a huge
// count cannot overflow. Without a stream nothing is checked.
void TNetXi::VerifierNombreArticles(IFormatter* AFormatter)
{
    TStream* flux = AFormatter ? AFormatter->GetStream() : nullptr;
    if (!flux)
        return;
    const int64_t parArticle = InfosArticle().GestionCanaryArticle ? 4 : 1;
    if (FNbArticles < 0 || int64_t(FNbArticles) * parArticle > flux->TailleRestante()) {
        const int32_t annonce = FNbArticles;
        // The count is cleared before raising, so that a later pass over the contents finds no
        // article to read; the message keeps the announced value.
        FNbArticles = 0;
        base::LeverAvecErreur<EExceptionLectureStream>(
            Format(base::MsgNombreArticlesIncoherent, {TCustomNetDonnee::NomDonnee(), annonce}));
    }
}

IPtr<IErreur> TNetXi::LireContenuDonnee(IFormatter* AFormatter)
{
    IPtr<IErreur> erreur;
    if (!AFormatter)
        return erreur;
    const QString contexte = Format(base::MsgLireDonneeErreurChargement, {TCustomNetDonnee::NomDonnee()});
    // The stored form has no end mark here: exactly FNbArticles articles are read, and an article
    // in error still counts as one.
    for (int32_t i = 0; i < FNbArticles; ++i) {
        IPtr<IErreur> e = LireUnArticle(AFormatter);
        CollecterErreur(e.get(), erreur, contexte);
    }
    return erreur;
}

// Reads one article and creates it in the Xi. Errors found once its bytes are read, such as a
// failed conversion, a null identifier or an index refusal, are returned and the next article can
// follow. File and stream reading exceptions are passed on, because the position in the stream is
// then no longer reliable.
IPtr<IErreur> TNetXi::LireUnArticle(IFormatter* AFormatter)
{
    IPtr<IErreur> erreur;
    const QString nom = TCustomNetDonnee::NomDonnee();
    const QString contexteConversion = Format(base::MsgLireArticleConvertion, {nom});
    // The buffer can only be built from a Xi. Without one the article is still read below, to move
    // the stream past it, and then dropped.
    std::optional<TBufferTemporaireXi> tampon;
    if (FXi)
        tampon.emplace(FXi);
    try {
        TStream* flux = AFormatter->GetStream();
        // Taken before the check value, so the position given later to
        // FGestionCleEtrangereALaPosition is that of the start of the record, not of its fields.
        const int64_t position = flux ? flux->GetPosition() : 0;
        if (InfosArticle().GestionCanaryArticle) {
            uint32_t canary = 0;
            bool lu = true;
            // A failed read may show as an exception or as a negative result; both end in the same
            // error as a wrong check value.
            try {
                lu = AFormatter->ReadCardinal(canary) >= 0;
            } catch (...) {
                lu = false;
            }
            if (!lu || (canary != CanaryArticleEcrit && canary != CanaryArticleNonEcrit))
                base::LeverAvecErreur<EExceptionLectureFichier>(Format(base::MsgCanaryArticle, {nom}));
            // This mark stands alone: no article body is read after it, and the next read starts
            // at the following record.
            if (canary == CanaryArticleNonEcrit) {
                erreur = base::NouvelleErreur(Format(base::MsgArticleNonEcrit, {nom}));
                return erreur;
            }
        }
        LireNetArticle(AFormatter, ConteneurNetArticle());
        if (EstUnTrou(ConteneurNetArticle()->FAdresseValeur) || !FXi)
            return erreur;
        void* article = tampon->get();
        FXi->InitialiserArticle_Untyped(article);
        try {
            IPtr<IErreur> conversion = DeserialiserArticle_(ConteneurNetArticle(), article, TypeNetCommande::C);
            if (conversion) {
                // The conversion can ask for the article to be dropped. That is not an error:
                // nothing is created and nothing is reported.
                if (Supports<IAbandonLectureArticle>(conversion.get()))
                    return erreur;
                CollecterErreur(conversion.get(), erreur, contexteConversion);
            }
            const uint32_t ident = FXi->GetIdent_(article);
            if (ident == 0) {
                CollecterErreur(base::NouvelleErreur(Format(base::MsgLireArticleIdentNul, {nom})).get(), erreur,
                                contexteConversion);
                AbandonnerArticle(article);
                return erreur;
            }
            // An identifier above the counter does not reject the article. With a counter at 20
            // and an article at 25, the counter moves to 25, a warning is added if the table asks
            // for it, and the article is created.
            if (ident > FXi->CompteurIdent()) {
                FXi->DefinirCompteurIdent(ident);
                if (AvertirDesynchronisationIdent())
                    CollecterErreur(base::NouvelleErreur(Format(base::MsgLireArticleDesynchronisation, {nom})).get(),
                                    erreur, Format(base::MsgLireArticleWarning, {nom}));
            }
            const uint32_t numero = FXi->CreerArticle_Untyped(article);
            if (numero != 0) {
                // The position is notified before FaireApresChargementArticle, so it is already
                // known when the work that follows the loading of the article runs.
                if (FGestionCleEtrangereALaPosition)
                    FGestionCleEtrangereALaPosition->NotifierCreationArticle(FXi, numero, uint32_t(position));
                IPtr<IErreur> apres = FaireApresChargementArticle(ConteneurNetArticle()->FAdresseValeur, numero,
                                                                  article);
                CollecterErreur(apres.get(), erreur, contexteConversion);
            } else {
                const QString texte = Format(base::MsgLireArticleCreation, {nom, NomIndexRefusant(FXi->IndexErreur())});
                CollecterErreur(base::NouvelleErreur(texte).get(), erreur, texte);
                AbandonnerArticle(article);
            }
        } catch (const EExceptionDeserialisationArticle& e) {
            CollecterErreur(base::NouvelleErreur(base::ErreurDeException(e)->GetStrMessage()).get(), erreur,
                            contexteConversion);
        }
    } catch (const EExceptionLectureFichier&) {
        // These two types must be caught before the general case, which would turn them into an
        // ordinary error and let the loop read on from a wrong position.
        throw;
    } catch (const EExceptionLectureStream&) {
        throw;
    } catch (...) {
        erreur = base::NouvelleErreur(base::MessageDeException(std::current_exception()));
    }
    return erreur;
}

IPtr<IErreur> TNetXi::FaireApresLectureDonnee()
{
    IPtr<IErreur> erreur = TCustomNetTable::FaireApresLectureDonnee();
    if (!FXi || !FBaseXi)
        return erreur;
    const bool depuisStream = FNetBaseXi && FNetBaseXi->EtatActif(TypeEtatBase::ebEnChargementDepuisStream);
    // Runs after the base class's own step, once the stored articles are in the Xi, and is told
    // whether the base is being loaded from a stream.
    if (IPtr<IErreur> e = FBaseXi->GererArticlesInitiaux(&FXi->ClassType(), depuisStream))
        erreur = e;
    return erreur;
}

// Writes the listed articles for a partial send, otherwise every stored article in the order given
// by ListeArticlesParIdent. Conversion warnings are returned, but an article left out makes the
// whole write fail.
IPtr<IErreur> TNetXi::EcrireContenuDonnee(IFormatter* AFormatter)
{
    IPtr<IErreur> erreur;
    if (!AFormatter || !FXi)
        return erreur;
    const QString nom = TCustomNetDonnee::NomDonnee();
    const QString contexte = Format(base::MsgErreurEcritureTable, {nom});
    IPtr<IErreur> oublis;
    // Counts the articles really put in the stream, to be compared with the announced count at the
    // end.
    int32_t ecrits = 0;
    const auto ecrire = [&](uint32_t ANumero) {
        if (!ArticleStocke(ANumero))
            return;
        const TypeArticleEcrit article = EcrireUnArticle(ANumero, AFormatter, oublis);
        if (article.Ecrit)
            ++ecrits;
        CollecterErreur(article.Erreur.get(), erreur, contexte);
    };
    if (GetEnvoiPartiel()) {
        for (uint32_t ident : FTableauArticles)
            if (const uint32_t numero = FXi->IdentEnNumero(ident))
                ecrire(numero);
    } else {
        for (uint32_t numero : FXi->ListeArticlesParIdent())
            ecrire(numero);
    }
    // A table written without some of its articles must never replace the file.
    if (oublis)
        base::LeverAvecResultat<EExceptionEcritureFichier>(oublis.get());
    // A reader relies on the announced count to know where the table ends: if 8 were announced and
    // 7 written, it would take the bytes that follow for an eighth article.
    if (!GetEnvoiPartiel() && ecrits != FNbArticles)
        base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgNombreArticlesEcrits, {nom, ecrits, FNbArticles}));
    return erreur;
}

// Converts the article completely into the container before writing anything, so a failed
// conversion leaves no bytes in the stream. Such a failure goes to AOublis and gives an empty
// result; a failure of the stream itself is raised.
TNetXi::TypeArticleEcrit TNetXi::EcrireUnArticle(uint32_t ANumero, IFormatter* AFormatter, IPtr<IErreur>& AOublis)
{
    const TArticleXi_* article = FXi->GetArticle_Untyped(ANumero);
    if (!article)
        return {false, base::NouvelleErreur(base::MsgEcritureArticleInexistant)};
    const void* contenu = FXi->Contenu(article);
    QString echec;
    bool echoue = false;
    IPtr<IErreur> conversion;
    try {
        conversion = SerialiserArticle_(contenu, ConteneurNetArticle(), TypeNetCommande::M, ANumero);
    } catch (const EExceptionSerialisationArticle& e) {
        echoue = true;
        echec = base::ErreurDeException(e)->GetStrMessage();
    } catch (...) {
        echoue = true;
        echec = base::MsgExceptionEgale + base::MessageDeException(std::current_exception());
    }
    if (echoue) {
        const QString nom = TCustomNetDonnee::NomDonnee();
        CollecterErreur(base::NouvelleErreur(Format(base::MsgArticleNonConvertible,
                                                    {ANumero, FXi->GetIdent_(contenu), echec}))
                            .get(),
                        AOublis, Format(base::MsgArticlesNonEcrits, {nom}));
        return {};
    }
    // The article is written: what its conversion reported is a warning, kept whole (the
    // reader's own lines are below its first one); it does not hold the file back.
    TypeArticleEcrit resultat{true, {}};
    if (conversion) {
        resultat.Erreur = CreerPartage<TAvertissementEcriture>(
            Format(base::MsgErreurConversionSerialisation, {TCustomNetDonnee::NomDonnee()}));
        resultat.Erreur->Add(conversion.get());
    }
    // As on reading, an exception and a negative result are treated alike. The error is raised
    // rather than returned, because nothing more can be written reliably after a lost check value.
    bool ecrit = false;
    try {
        ecrit = AFormatter->WriteCardinal(CanaryArticleEcrit) >= 0;
    } catch (...) {
        ecrit = false;
    }
    if (!ecrit)
        base::LeverAvecErreur<EExceptionEcritureFichier>(Format(base::MsgErreurEcritureTable, {TCustomNetDonnee::NomDonnee()}));
    EcrireNetArticle(AFormatter, ConteneurNetArticle());
    return resultat;
}

// ---------------------------------------------------------------------------------------------
// Queries and helpers

QString TNetXi::StrTexteErreurArticleInexistant() const
{
    return Format(base::MsgArticleInexistantTable, {TCustomNetDonnee::NomDonnee(), NomDeClasse(this)});
}

// The size comes from the Xi's own type description when there is one, otherwise from the size of
// the stored article.
int32_t TNetXi::TailleArticleStockee() const
{
    if (FXi && FXi->GestionContenu().FTypeInfo)
        return FXi->GestionContenu().FTypeInfo->Taille;
    return TailleNetArticle();
}

std::vector<uint32_t> TNetXi::GetTableauDArticles() const
{
    return FXi ? FXi->NumerosArticles() : std::vector<uint32_t>();
}

void TNetXi::AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte)
{
    CollecterErreur(base::NouvelleErreur(ATexte).get(), AErreur,
                    Format(base::MsgErreurConversionDeserialisation, {TCustomNetDonnee::NomDonnee(), NomDeClasse(this)}));
}

void TNetXi::AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const QString& ATexte)
{
    CollecterErreur(base::NouvelleErreur(ATexte).get(), AErreur,
                    Format(base::MsgErreurConversionSerialisation, {TCustomNetDonnee::NomDonnee()}));
}

// An index out of range gives 0, which LireUnArticle refuses as an identifier. The list is walked
// from its start up to the index asked for.
uint32_t TNetXi::GetIdentAEnvoyer(int32_t AIndice) const
{
    if (AIndice < 0 || AIndice >= NombreElementsAEnvoyer())
        return 0;
    auto it = FTableauArticles.begin();
    std::advance(it, AIndice);
    return *it;
}

void TNetXi::SerialisationXiArticle(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur)
{
    // AIdent is set to 0 first, so a caller can tell that there was no article; in that case the
    // container is not touched.
    AIdent = 0;
    const TArticleXi_* article = FXi ? FXi->GetArticle_Untyped(ANumero) : nullptr;
    if (!article)
        return;
    const void* contenu = FXi->Contenu(article);
    AIdent = FXi->GetIdent_(contenu);
    IPtr<IErreur> e = SerialiserArticle_(contenu, AConteneur, TypeNetCommande::M, ANumero);
}

// Looks for articles whose references no longer lead anywhere and returns them in one error, or
// nothing when all is in order. The table is only read. A Xi without declared references is not
// walked at all.
IPtr<IErreur> TNetXi::VerifierReferences() const
{
    IPtr<IErreur> erreur;
    if (!FXi || FXi->Referencements().isEmpty())
        return erreur;
    const QString contexte = Format(base::MsgReferencesRompues, {TCustomNetDonnee::NomDonnee()});
    int32_t rompus = 0;
    for (auto it = FXi->Numeros(); it.Suivant();) {
        const void* contenu = FXi->Contenu(FXi->GetArticle_Untyped(it.Courant()));
        const QList<TReferencement*> invalides = FXi->ListeReferencesInvalides_Untyped(contenu);
        if (invalides.isEmpty())
            continue;
        // The counter goes on past the limit while the details stop. With 250 broken articles, the
        // first 100 are listed and a last line gives the 150 others.
        if (++rompus <= MaxArticlesReferencesRompues)
            CollecterErreur(base::NouvelleErreur(Format(base::MsgReferenceRompueArticle,
                                                        {it.Courant(), FXi->GetIdent_(contenu),
                                                         TSetupXiCS::MessageReferencementsInvalides(invalides, false)}))
                                .get(),
                            erreur, contexte);
    }
    if (rompus > MaxArticlesReferencesRompues)
        CollecterErreur(base::NouvelleErreur(Format(base::MsgReferencesRompuesSuite, {rompus - MaxArticlesReferencesRompues}))
                            .get(),
                        erreur, contexte);
    return erreur;
}

// Must be set before the contents are read, since LireUnArticle notifies it as each article is
// created; a null value turns these notices off.
void TNetXi::SetGestionCleEtrangereALaPosition(const IPtr<IGestionCleEtrangereALaPosition>& AGestion)
{
    FGestionCleEtrangereALaPosition = AGestion;
}

// The meta-classes of the classes of NetXi.h, made here once.
ORV_META_CLASSE_DEFINIE(TNetXi, TCustomNetTable)

} // namespace orv
