#pragma once
// The serialisers of parameters that hold article numbers. Numbers are local to a copy of a base;
// what travels is the article's ident, so a bound parameter is written as the ident of its number
// in its table and read back as the number of that ident in the reader's copy.
//
//   info->SetSerialisateur(CreerPartage<TSerialisateurNumeroArticle>(base->XiCours()).get());
//
// A number-and-genre parameter (a resource of some kind) travels as its genre byte then its
// number, converted by the table of that genre value; a genre without table travels raw.
// On the wire a serialiser is the name of its table(s); a reader finds each table by that name
// among the objects its serialisation context knows.
// Threads: as every serialiser, immutable once bound.

#include "core/objet/MetaClasseHorsLigne.h"
#include "platform/rtl/Possede.h"
#include "values/types/SerialisateurParametre.h"

#include <cstdint>
#include <vector>

namespace orv {

class TXiClientServeur_;

// A 4-byte value: copied, reset to 0; subclasses write and read it.
class TSerialisateurParametreCardinal : public TSerialisateurParametreRaw
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurParametreCardinal, TSerialisateurParametreRaw)
    TSerialisateurParametreCardinal() : TSerialisateurParametreRaw(4) {}
    void SerialiserTout(IFormatter*, TypeClasseFormatSerialisation) override {}
    void DeserialiserTout(IFormatter*, TypeClasseFormatSerialisation) override {}
};

class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurNumeroArticle, TSerialisateurParametreCardinal)
    TSerialisateurNumeroArticle() = default;
    explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable) : FXiClientServeur(ATable) {}

    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    TXiClientServeur_* Table() const { return FXiClientServeur; }

private:
    TXiClientServeur_* FXiClientServeur = nullptr; // not owned
};

// The holder of a number-and-genre parameter: the number, and the genre parameter's holder it
// shares with that parameter.
class TConteneurNumeroEtGenreArticle : public TConteneurParametre
{
public:
    using TConteneurParametre::TConteneurParametre;
    TConteneurParametre* ConteneurGenreArticle = nullptr; // not owned
};

class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal
{
public:
    ORV_META_CLASSE_DECLAREE(TSerialisateurNumeroEtGenreArticle, TSerialisateurParametreCardinal)
    TSerialisateurNumeroEtGenreArticle() = default;
    // ATables: one table per genre value (index = value), none for some values.
    TSerialisateurNumeroEtGenreArticle(std::vector<TXiClientServeur_*> ATables, const QString& ANomCompletParametreGenre)
        : FNomCompletParametreGenre(ANomCompletParametreGenre), FTables(std::move(ATables))
    {
    }

    void LierParametres(TInfosParametresParNomComplet& ADictionnaire) override;
    Possede<TConteneurParametre> CreerConteneur(TGestionnaireConteneurs& AGestionnaire,
                                                const QString& ANom) override;
    void LireAutresParametresSurPile(void* APile, int32_t ATaillePile, TConteneurParametre* AConteneur) override;
    void ConteneurVersFormateur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
    void FormateurVersConteneur(TConteneurParametre* AConteneur, IFormatter* AFormatter, bool ASurPlace) override;
    void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;
    void TracerInfoInvocation(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override;

    // The table of a genre value; none when the value has none.
    TXiClientServeur_* TableDuGenre(uint8_t AGenre) const;

private:
    TInfoParametreServiceInvocable* FInfoParametreGenre = nullptr; // not owned
    QString FNomCompletParametreGenre;
    std::vector<TXiClientServeur_*> FTables; // not owned
};

// Registers the classes by name (the module initialiser calls it).
void InitialiserUnite_SerialisateurNumeroArticle();

} // namespace orv
