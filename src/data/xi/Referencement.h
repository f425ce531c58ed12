#pragma once
// References between client-server tables: a field of a table's records holds the number (or
// the ident) of an article of a target table. A reference tells whether a content's link is
// acceptable (0 only when allowed, the target article must exist, forbidden values excluded)
// and finds the articles that point to a given target article, through an index of the
// declaring table over the guarded field.
//
// TReferencementSimple points to one table; TReferencementParGenre to the table that a genre
// field of the same record selects (the base associates the genre enumeration's values with
// tables). A reference belongs to its declaring table and is listed among the inverse
// references of each of its targets.

#include <QString>

#include <cstdint>
#include <vector>

namespace orv {

class TXiClientServeur_;
class TIndexComparaison_;
class TInfoChamp;
struct TTypeInfo;

// A rewriting of links: (data, target table, number) -> new number.
using TProcTranslationReference = uint32_t (*)(void* AData, TXiClientServeur_* ATableCible, uint32_t ANumero);

class TReferencement
{
public:
    TReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp) : FChamp(AChamp), FOwner(AOwner) {}
    virtual ~TReferencement() = default;
    TReferencement(const TReferencement&) = delete;
    TReferencement& operator=(const TReferencement&) = delete;

    // The link in that content is acceptable.
    virtual bool EstValide(const void* AContenu) const = 0;
    // The target table for that content (none when there is none).
    virtual TXiClientServeur_* TableCible(const void* AContenu) const = 0;
    // Rewrites the guarded field through a routine.
    virtual void Translater(void* AContenu, TProcTranslationReference AProc, void* AData) const = 0;
    // The reference may point into its own table.
    virtual bool EstAutoReference() const = 0;
    // Adds the reference to the inverse references of each of its targets.
    virtual void Enregistrer() = 0;
    // Both contents hold the same link.
    virtual bool MemeValeur(const void* AContenuA, const void* AContenuB) const = 0;
    // The declaring table's articles that point to article ANumero of ACible (an article
    // pointing to itself is skipped when AIgnorerAutoReference).
    virtual void ListeNumerosReferencant(TXiClientServeur_* ACible, uint32_t ANumero, std::vector<uint32_t>& AListe,
                                         bool AIgnorerAutoReference) const = 0;
    // The forbidden values that apply to that content.
    virtual const std::vector<uint32_t>& ValeursInterdites(const void* AContenu) const = 0;
    virtual QString TexteCible() const = 0;

    // Used when tables go: removes the reference from its targets' inverse lists; forgets a
    // target table being destroyed.
    virtual void Desenregistrer() = 0;
    virtual void OublierCible(TXiClientServeur_* ATable) = 0;

    // "<declaring class> : <flags><field> -> <target>".
    virtual QString ToString() const = 0;
    // The text form followed by "[n1, n2]".
    QString ToStringAvecNumeros(const std::vector<uint32_t>& ANumeros) const;

    TInfoChamp* Champ() const { return FChamp; }
    TXiClientServeur_* Owner() const { return FOwner; }

protected:
    TInfoChamp* FChamp;
    TXiClientServeur_* FOwner;
};

class TImplReferencement : public TReferencement
{
public:
    TImplReferencement(TXiClientServeur_* AOwner, TInfoChamp* AChamp, bool ANullAutorise, bool AParIdent);

    bool EstValide(const void* AContenu) const override;
    void Translater(void* AContenu, TProcTranslationReference AProc, void* AData) const override;
    QString ToString() const override;

    bool NullAutorise() const { return FNullAutorise; }
    bool ParIdent() const { return FParIdent; }
    TIndexComparaison_* IndexDesReferencants() const { return FIndexDesReferencants; }
    // Sets the declaring table's index used to find referencing articles (search level
    // ANbChamps).
    void DefinirIndexDesReferencants(TIndexComparaison_* AIndex, int32_t ANbChamps)
    {
        FIndexDesReferencants = AIndex;
        FNbChamps = ANbChamps;
    }
    // Prepends a forbidden value.
    virtual void Interdire(uint32_t AValeur) = 0;

protected:
    uint32_t Valeur(const void* AContenu) const;
    // The value searched in the guarded field of the declaring table for target article n.
    bool ValeurRecherchee(TXiClientServeur_* ACible, uint32_t ANumero, uint32_t& AValeur) const;
    // Lists the articles of the search index equal to the mask, but ASauf.
    void ListerEgaux(void* AMasque, uint32_t ASauf, std::vector<uint32_t>& AListe) const;

    bool FNullAutorise;
    bool FParIdent;
    TIndexComparaison_* FIndexDesReferencants = nullptr;
    int32_t FNbChamps = 1;
};

class TReferencementSimple : public TImplReferencement
{
public:
    TReferencementSimple(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TXiClientServeur_* ATableDest,
                         bool ANullAutorise, bool AParIdent);

    TXiClientServeur_* TableCible(const void* AContenu) const override { return FTableDest; }
    bool EstAutoReference() const override;
    void Enregistrer() override;
    bool MemeValeur(const void* AContenuA, const void* AContenuB) const override;
    void ListeNumerosReferencant(TXiClientServeur_* ACible, uint32_t ANumero, std::vector<uint32_t>& AListe,
                                 bool AIgnorerAutoReference) const override;
    const std::vector<uint32_t>& ValeursInterdites(const void* AContenu) const override { return FValsInterdites; }
    QString TexteCible() const override;
    void Desenregistrer() override;
    void OublierCible(TXiClientServeur_* ATable) override;
    void Interdire(uint32_t AValeur) override;

private:
    TXiClientServeur_* FTableDest;
    std::vector<uint32_t> FValsInterdites;
};

class TReferencementParGenre : public TImplReferencement
{
public:
    // ATables: the tables of the genre values, by ordinal (entries may be none).
    TReferencementParGenre(TXiClientServeur_* AOwner, TInfoChamp* AChamp, TInfoChamp* AChampGenre,
                           const std::vector<TXiClientServeur_*>& ATables, bool ANullAutorise, bool AParIdent);

    TXiClientServeur_* TableCible(const void* AContenu) const override;
    bool EstAutoReference() const override;
    void Enregistrer() override;
    bool MemeValeur(const void* AContenuA, const void* AContenuB) const override;
    void ListeNumerosReferencant(TXiClientServeur_* ACible, uint32_t ANumero, std::vector<uint32_t>& AListe,
                                 bool AIgnorerAutoReference) const override;
    const std::vector<uint32_t>& ValeursInterdites(const void* AContenu) const override;
    QString TexteCible() const override;
    void Desenregistrer() override;
    void OublierCible(TXiClientServeur_* ATable) override;
    // Forbids the value for every genre.
    void Interdire(uint32_t AValeur) override;
    // Forbids the value for one genre value.
    void InterdireDuGenre(uint32_t AGenre, uint32_t AValeur);

    TInfoChamp* ChampGenre() const { return FChampGenre; }

private:
    uint32_t Genre(const void* AContenu) const;

    int32_t FMaxValGenre;
    TInfoChamp* FChampGenre;
    std::vector<TXiClientServeur_*> FTables;
    std::vector<std::vector<uint32_t>> FValsInterdites;
};

} // namespace orv
