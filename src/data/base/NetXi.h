#pragma once
// TNetXi: the stored side of one client-server table. As a data item of the base file it writes
// the table's articles into its "DATA" section and reads them back; as the table's persistence
// link (IPersistanceXi) it gives each created article its ident, applies the change in memory
// and turns it into a modification command (NetModifier, given by the transactional stored
// tables); and it applies a received or replayed command by ident (TraiterArticleCommande).
//
// Each stored article is preceded by a 32-bit canary: "ArTi" (0x69547241) before an article,
// "AnEc" (0x63456E41) where an article could not be written. Reading an "AnEc" reports
// "<table> - Article non écrit" and goes on with the next article; any other value means the
// stream lost its place: the reading stops with "<table> - Canary article non vérifié
// (décalage ?)". Writing never leaves an article out: an article that cannot be converted makes
// the whole write fail, so that the file is not replaced by an incomplete one.
//
// A table described for the stored form only (no in-memory table) reads its articles and keeps
// none.
//
// Once the table is loaded (articles and replayed commands) every article's references are
// checked (VerifierReferences): replay applies commands without the checked operations.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/base/ResultatsBase.h"
#include "data/donnees/NetTable.h"
#include "data/reseau/SessionDeTravail.h"
#include "data/xi/XiClientServeur.h"

#include <set>
#include <vector>

namespace orv {

class TBaseXi;
class TDictionnaireConvertisseurs;
class TNetBase;
struct IGestionCleEtrangereALaPosition;

// The canaries written before each stored article.
inline constexpr uint32_t CanaryArticleEcrit = 0x69547241u;    // "ArTi"
inline constexpr uint32_t CanaryArticleNonEcrit = 0x63456E41u; // "AnEc"

// An error of conversion that means: drop this article silently while reading.
struct IAbandonLectureArticle : virtual IInterface
{
    ORV_INTERFACE("{B78A9E64-CEE2-469B-A9EB-29A72BBD62A1}")
};

class TNetXi : public TCustomNetTable, public virtual IPersistanceXi
{
public:
    ORV_META_CLASSE_DECLAREE(TNetXi, TCustomNetTable)
    // The version numbers are those from which the table exists in the stored layouts. Becomes
    // the persistence link of AXi unless the base is a copy that does not own its tables.
    TNetXi(TNetBase* ANetBase, uint32_t ANoSousRelease, uint32_t ANoRelease, uint32_t ANoSousVersion,
           uint32_t ANoVersion, const QString& ANom, TXiClientServeur_* AXi, TBaseXi* ABaseXi);
    ~TNetXi() override;
    ORV_INTERFACES(TCustomNetTable, IPersistanceXi)

    // IPersistanceXi: the operations below; a refusal raises its result.
    uint32_t Creer(void* AContenu) override;
    void Modifier(uint32_t ANumero, void* AContenu) override;
    void Detruire(uint32_t ANumero) override;
    QString NomDonnee() override { return TCustomNetDonnee::NomDonnee(); }
    using TCustomNetDonnee::NomDonnee;

    // The changes of the in-memory table through this table (the stored-form operations of the
    // checked operations). Each answers its refusal, none on success.
    [[nodiscard]] IPtr<IErreur> CreerArticle(void* AContenu, uint32_t& ANumero);
    [[nodiscard]] IPtr<IErreur> ModifierArticle(uint32_t ANumero, void* AContenu);
    [[nodiscard]] IPtr<IErreur> DetruireArticle(uint32_t ANumero);
    // Applies one article command by ident (no command is made while applying it).
    [[nodiscard]] IPtr<IErreur> TraiterArticleCommande(TConteneurParametre* AConteneur, TypeNetCommande ACommande,
                                                       uint32_t AIdent);

    // Data item steps.
    // Counts the articles written, then writes the data item.
    [[nodiscard]] IPtr<IErreur> SerialiserDonnee(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void ActiverEnvoiPartiel() override { FTableauArticles.clear(); }
    void DesactiverEnvoiPartiel() override { FTableauArticles.clear(); }
    [[nodiscard]] IPtr<IErreur> LireContenuDonnee(IFormatter* AFormatter) override;
    [[nodiscard]] IPtr<IErreur> FaireApresLectureDonnee() override;
    [[nodiscard]] IPtr<IErreur> EcrireContenuDonnee(IFormatter* AFormatter) override;
    QString NomClasseStructureMemoireAssociee() override;
    uint32_t GetNombreArticles() override { return TXi::GetNombreArticles(FXi); }
    [[nodiscard]] IPtr<IErreur> OuvrirTable() override { return {}; }
    [[nodiscard]] IPtr<IErreur> FermerTable() override { return {}; }
    // An article made of 0xFF bytes only, in a layout that may hold holes.
    virtual bool EstUnTrou(const void* ANetArticle);
    // An article record that will not be kept; nothing here.
    virtual void AbandonnerArticle(void* AContenu) {}
    // Whether the in-memory article belongs in the stored form: an article kept only in this
    // process (a local course) is left out of the write and of the table's count, without
    // error. Every article by default.
    virtual bool EstArticleStocke(const void* AContenu) const { return true; }
    virtual void FaireAvantNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero, void* AContenu) {}
    virtual void FaireApresNetModificationArticle(TypeNetCommande ACommande, uint32_t ANumero) {}
    // Whether an ident read above the table's counter is reported as a warning.
    virtual bool AvertirDesynchronisationIdent() { return false; }
    // Reads / writes one stored article into / from the container.
    virtual void LireNetArticle(IFormatter* AFormatter, TConteneurParametre* AConteneur);
    virtual void EcrireNetArticle(IFormatter* AFormatter, TConteneurParametre* AConteneur);
    virtual void LireNetArticleALaMain(IFormatter*, void*) {}
    virtual void EcrireNetArticleALaMain(IFormatter*, const void*) {}
    // Turns a change into a command; the transactional stored tables give it.
    virtual void NetModifier(TypeNetCommande ACommande, uint32_t ANumero) = 0;
    QString StrTexteErreurArticleInexistant() const;
    // The stored size of one article, as command carriers write it (ignored on reading): the
    // stored size of the table's record description.
    virtual int32_t TailleArticleStockee() const;
    std::vector<uint32_t> GetTableauDArticles() const;

    // "Erreur conversion déserialisation <table> (<class>)" / "Erreur conversion sérialisation
    // <table>" with the text under it.
    void AjouterErreurDeserialisation(IPtr<IErreur>& AErreur, const QString& ATexte);
    void AjouterErreurSerialisation(IPtr<IErreur>& AErreur, const QString& ATexte);

    // Idents to send in partial-send mode.
    void AjouterIdentAEnvoyer(uint32_t AIdent) { FTableauArticles.insert(AIdent); }
    bool IdentAEnvoyerExiste(uint32_t AIdent) const { return FTableauArticles.count(AIdent) != 0; }
    uint32_t GetIdentAEnvoyer(int32_t AIndice) const;
    int32_t NombreElementsAEnvoyer() const { return static_cast<int32_t>(FTableauArticles.size()); }

    bool VerifierReferencementNumero(uint32_t ANumero) const { return FXi && FXi->Existe(ANumero); }
    // The article of that number into the container (mode M) with its ident; ident 0 when the
    // number names no article.
    void SerialisationXiArticle(uint32_t ANumero, uint32_t& AIdent, TConteneurParametre* AConteneur);
    // Reads a stored article into the table's container, then converts it into the record held
    // by AConteneur (mode C); a conversion error is raised.
    void LireArticleEx(TConteneurParametre* AConteneur, IFormatter* AFormatter);
    void EcrireArticleEx(TConteneurParametre* AConteneur, IFormatter* AFormatter);

    // Every article whose references are broken, in one error (none when all hold).
    [[nodiscard]] IPtr<IErreur> VerifierReferences() const;

    void SetGestionCleEtrangereALaPosition(const IPtr<IGestionCleEtrangereALaPosition>& AGestion);
    void SetConvertisseurs(TDictionnaireConvertisseurs* AConvertisseurs) { FConvertisseurs = AConvertisseurs; }
    TDictionnaireConvertisseurs* Convertisseurs() const { return FConvertisseurs; }
    TXiClientServeur_* TableXi() const { return FXi; }
    TBaseXi* BaseXi() const { return FBaseXi; }
    TNetBase* NetBaseXi() const { return FNetBaseXi; }
    int32_t NbArticles() const { return FNbArticles; }
    void SetNbArticles(int32_t ANombre) { FNbArticles = ANombre; }

protected:
    // Raises EExceptionLectureStream when FNbArticles cannot fit in the bytes left of the
    // section (each article takes at least its canary, or one byte).
    void VerifierNombreArticles(IFormatter* AFormatter);

    IGestionCleEtrangereALaPosition* GestionCleEtrangereALaPosition() const { return FGestionCleEtrangereALaPosition.get(); }

private:
    // Whether the article of that number is written (a missing one is: its writing reports it).
    bool ArticleStocke(uint32_t ANumero) const;
    // The number of articles that EstArticleStocke leaves out.
    int32_t NombreNonStockes() const;
    [[nodiscard]] IPtr<IErreur> LireUnArticle(IFormatter* AFormatter);
    // Writes one article; false when it could not be converted (it is then left out).
    // What writing one article gives: whether it was written, and the warnings of its conversion
    // or why it was not (none when clean). An article that cannot be converted is not written and
    // is added to AOublis, the table's list of left-out articles.
    struct TypeArticleEcrit
    {
        bool Ecrit = false;
        IPtr<IErreur> Erreur;
    };
    [[nodiscard]] TypeArticleEcrit EcrireUnArticle(uint32_t ANumero, IFormatter* AFormatter, IPtr<IErreur>& AOublis);
    bool EstCopieNonProprietaire() const;

    std::set<uint32_t> FTableauArticles;
    int32_t FNbArticles = 0;
    TXiClientServeur_* FXi;
    TBaseXi* FBaseXi;
    TNetBase* FNetBaseXi;
    IPtr<ISessionDeTravail> FSessionDeTravail;
    TDictionnaireConvertisseurs* FConvertisseurs = nullptr;
    IPtr<IGestionCleEtrangereALaPosition> FGestionCleEtrangereALaPosition;
};

} // namespace orv
