#pragma once
// TXiClientServeur_: the in-memory table of a persistent entity. Beyond a table with a cursor
// it has
//   - idents: a record field "ident" (unsigned 32-bit) gets, at creation, the next value of the
//     table's counter through the persistence link, and never changes afterwards; idents are
//     what stored commands and references by ident carry, numbers are positions in memory;
//   - references: the table declares which of its fields point to which tables
//     (InitialiserReferencement), and its checked operations refuse creations, modifications
//     and deletions that would break those links, before anything changes;
//   - a persistence link (IPersistanceXi) through which the checked operations reach the
//     stored table, when the table has one.
//
// The typed tables over a record type (XiClientServeurType.h) are what code uses.

#include "core/objet/MetaClasseHorsLigne.h"
#include "data/xi/Referencement.h"
#include "data/xi/XiCourant.h"
#include "platform/rtl/Possede.h"
#include "values/conteneurs/TableArticlesXi.h"

#include <QHash>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

namespace orv {

class TIndexComparaison_;

// The stored table as seen from its in-memory table.
struct IPersistanceXi : virtual IInterface
{
    ORV_INTERFACE("{138BD8AB-C48E-4CFB-A310-A11BED962A40}")
    // Gives the ident, creates the article and records the change; the new number.
    virtual uint32_t Creer(void* AContenu) = 0;
    virtual void Modifier(uint32_t ANumero, void* AContenu) = 0;
    virtual void Detruire(uint32_t ANumero) = 0;
    // The name of the stored data.
    virtual QString NomDonnee() = 0;
};

struct IXiClientServeur : virtual IInterface
{
    ORV_INTERFACE("{A2413BD6-3364-4962-806E-9F975AB2BE78}")
    virtual IPtr<IPersistanceXi> GetPersistance() = 0;
    virtual void SetPersistance(const IPtr<IPersistanceXi>& APersistance) = 0;
};

// The base's association of genre enumerations (by their description) with tables, one per
// value of the enumeration (by ordinal; entries may be none).
class TAssocParGenreValeurEtTable
{
public:
    void Declarer(const TTypeInfo* ATypeGenre, uint32_t AValeurGenre, TXiClientServeur_* ATable);
    std::vector<TXiClientServeur_*> TablesDeGenre(const TTypeInfo* ATypeGenre) const;
    TXiClientServeur_* TableDuGenre(const TTypeInfo* ATypeGenre, uint32_t AValeurGenre) const;

private:
    QHash<const TTypeInfo*, std::vector<TXiClientServeur_*>> FAssoc;
};

class TXiClientServeur_ : public TXiCourant, public virtual IXiClientServeur, public ITableArticlesXi
{
public:
    ORV_META_CLASSE_DECLAREE(TXiClientServeur_, TXiCourant)
    ORV_INTERFACES(TXiCourant, IXiClientServeur)

    TXiClientServeur_(const TypeGestionContenuArticle& AGestion, TFabriqueIndexCreation AFabriqueIndex);
    // Frees the declared references and lets the tables still pointing here forget it.
    ~TXiClientServeur_() override;

    // Declares the table's references (nothing here).
    virtual void InitialiserReferencement() {}
    // Second declaration pass (nothing here).
    virtual void CompleterReferencement() {}
    // The ident index (the typed table builds it).
    virtual TIndexComparaison_* CreerIndexParIdent(bool AUnique) { return nullptr; }
    // 0 no ident index, 1 unique, 2 non-unique.
    virtual int32_t ModeIndexParIdent() { return 1; }
    // A new empty table of the same class (none when the class cannot be made alone).
    virtual Possede<TXiClientServeur_> CreerTableVide() const { return nullptr; }

    void Assign(TEnteteXi& AEntete) override;
    void SauverEntete(TEnteteXi& AEntete) override;

    // IXiClientServeur
    IPtr<IPersistanceXi> GetPersistance() override { return FPersistance; }
    void SetPersistance(const IPtr<IPersistanceXi>& APersistance) override { FPersistance = APersistance; }

    // Idents.
    uint32_t CompteurIdent() const { return FCompteurIdent; }
    void DefinirCompteurIdent(uint32_t AValeur) { FCompteurIdent = AValeur; }
    bool AIdent() const { return FIndexParIdent_ != nullptr; }
    uint32_t GetIdent_(const void* AContenu) const;
    void SetIdent_(void* AContenu, uint32_t AIdent) const;
    // The counter + 1, which becomes the counter.
    uint32_t GetIdentValide() { return ++FCompteurIdent; }
    uint32_t IdentEnNumero(uint32_t AIdent) const;
    uint32_t NumeroEnIdent(uint32_t ANumero) const;
    std::vector<uint32_t> NumerosEnIdent(const std::vector<uint32_t>& ANumeros) const;
    // 0 for 0; EExceptionArticleInexistant for an unknown ident / number.
    uint32_t NumeroEnIdentEx(uint32_t ANumero) const override;
    uint32_t IdentEnNumeroEx(uint32_t AIdent) const override;
    std::vector<uint32_t> ListeArticlesParIdent() const;
    const TMetaClasse& ClassTypeXiCS() const { return ClassType(); }
    TIndexComparaison_* IndexParIdent_() const { return FIndexParIdent_; }

    // ITableArticlesXi: the stored data's name (empty without persistence).
    QString NomDonnees() const override;

    // Declaring references (normally inside InitialiserReferencement). A name with "[*]"
    // declares one reference per element; an unknown name declares nothing.
    void DeclarerReference(const QString& ANomChamp, TXiClientServeur_* ATableCible, bool ANullAutorise);
    void DeclarerReferenceParIdent(const QString& ANomChamp, TXiClientServeur_* ATableCible, bool ANullAutorise);
    // The target is the table the base associates with the genre field's value.
    void DeclarerReferenceDuGenre(const QString& ANomChamp, const QString& ANomChampGenre, bool ANullAutorise);
    // The same when the genre field keeps the ordinal of the enumeration ATypeGenre in a wider
    // integer: the tables are those the base associates with that enumeration.
    void DeclarerReferenceDuGenre(const QString& ANomChamp, const QString& ANomChampGenre, const TTypeInfo* ATypeGenre,
                                  bool ANullAutorise);
    void DeclarerReferenceParIdentDuGenre(const QString& ANomChamp, const QString& ANomChampGenre,
                                          bool ANullAutorise);
    // Forbids a value in a declared reference; raises EArgumentException for an unknown field or
    // a field no reference guards.
    void InterdireReference(const QString& ANomChamp, uint32_t AValeur);
    void InterdireReferenceDuGenre(const QString& ANomChamp, uint32_t AGenre, uint32_t AValeur);

    // Checks and queries.
    QList<TReferencement*> ListeReferencesInvalides_Untyped(const void* AContenu) const;
    void ExceptionSurReferencesInvalides_Untyped(const void* AContenu) const;
    bool ReferencesExternesValides(uint32_t ANumero) const;
    bool ArticleEstReference(uint32_t ANumero) const;
    bool ArticleEstReferencePar(uint32_t ANumero, const TXiClientServeur_* ATableReferencante) const;
    bool ArticleEstReferenceSaufPourTables(uint32_t ANumero, const QList<const TXiClientServeur_*>& ATables) const;
    uint32_t NombreReferencantsPourArticle(uint32_t ANumero) const;
    std::vector<uint32_t> NumerosReferencantsPourArticle(uint32_t ANumero,
                                                         const TXiClientServeur_* ATableReferencante) const;

    // Checked operations: every check first, then through the persistence link when there is
    // one, else in memory; refusals raise.
    uint32_t CreerCS_Untyped(void* AContenu);
    void ModifierCS_Untyped(uint32_t ANumero, void* AContenu);
    void DetruireCS(uint32_t ANumero);

    const QList<TReferencement*>& Referencements() const { return FReferencementsVue; }
    const QList<TReferencement*>& ReferencementsInverses() const { return FReferencementsInverses; }
    TAssocParGenreValeurEtTable* InfoParGenre() const { return FInfoParGenre; }
    void DefinirInfoParGenre(TAssocParGenreValeurEtTable* AInfo) { FInfoParGenre = AInfo; }
    bool AutoriserTousReferencementsNuls() const { return FAutoriserTousReferencementsNuls; }

protected:
    // Looks the ident field up and builds the ident index; called by the typed table's
    // constructor once its CreerIndexParIdent can run.
    void InitialiserIdent();

private:
    friend class TReferencementSimple;
    friend class TReferencementParGenre;
    friend class TSetupXiCS;

    void Declarer(const QString& ANomChamp, TXiClientServeur_* ATableCible, bool ANullAutorise, bool AParIdent);
    void DeclarerDuGenre(const QString& ANomChamp, const QString& ANomChampGenre, bool ANullAutorise,
                         bool AParIdent, const TTypeInfo* ATypeGenre = nullptr);
    // Registers a new reference with its search index.
    void AjouterReferencement(Possede<TImplReferencement> AReference, const QList<TInfoChamp*>& AChamps);
    TImplReferencement* ReferencementDuChamp(const QString& ANomChamp) const;
    bool EstReferencePar(uint32_t ANumero, const std::function<bool(const TXiClientServeur_*)>& AFiltre) const;

    int32_t FOffsetIdent = -1;
    uint32_t FCompteurIdent = 0;
    TIndexComparaison_* FIndexParIdent_ = nullptr;
    TAssocParGenreValeurEtTable* FInfoParGenre = nullptr;
    bool FAutoriserTousReferencementsNuls = false;
    std::vector<Possede<TImplReferencement>> FReferencements;
    QList<TReferencement*> FReferencementsVue;
    QList<TReferencement*> FReferencementsInverses;
    IPtr<IPersistanceXi> FPersistance;
    TInfoChamp* FInfochampIdent = nullptr;
};

// Class operations of the framework over client-server tables.
class TSetupXiCS
{
public:
    TSetupXiCS() = delete;

    static void InitialiserReferencement(TXiClientServeur_* ATable) { ATable->InitialiserReferencement(); }
    static void CompleterReferencement(TXiClientServeur_* ATable) { ATable->CompleterReferencement(); }
    static TInfosChamps* GetInfosChamps(TXiClientServeur_* ATable) { return ATable->GetInfosChamps(); }
    static QList<TReferencement*> ListeReferencesInvalides(TXiClientServeur_* ATable, const void* AContenu)
    {
        return ATable->ListeReferencesInvalides_Untyped(AContenu);
    }
    // "Erreur de référencement :" (with title) then each reference's text, the first after a
    // blank, the others after ", "; empty for no reference.
    static QString MessageReferencementsInvalides(const QList<TReferencement*>& AReferences, bool AAvecTitre);
    // Whether a reference guards the field, and its target for that content.
    static bool TableReferenceeParChamp(TXiClientServeur_* ATable, const TInfoChamp* AChamp, const void* AContenu,
                                        TXiClientServeur_*& ACible);
    // Rewrites every guarded field through the routine (references checked first when asked).
    static void TranslaterReferencements(TXiClientServeur_* ATable, void* AContenu, bool AVerifierAvant,
                                         TProcTranslationReference AProc, void* AData);
    static QList<TInfoChamp*> TrouverAutoReferencesPotentielles(TXiClientServeur_* ATable);
    static TIndexComparaison_* TrouverIndexCleUniqueSansAutoReference(TXiClientServeur_* ATable);
    // Lets every reference of the table accept 0 (true) or not; switching back checks every
    // article and raises EExceptionReferencementInvalide (the switch staying on) at the first
    // that breaks a reference.
    static void AutoriserRerefencementsNuls(TXiClientServeur_* ATable, bool AAutoriser);
    static Possede<TXiClientServeur_> CreerTableBackup(const TXiClientServeur_* ATable)
    {
        return ATable->CreerTableVide();
    }
};

} // namespace orv
